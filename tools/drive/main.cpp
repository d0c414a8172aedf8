/*
 * Turns the command line into Options and has a Driver carry out a script from a file or from
 * standard input. The exit code is 0 when the script ends without an error and 1 when something in
 * it throws; option errors are answered separately. The folders and the size are settled before
 * the Driver is built, because its Device creates and locks the data folder at once.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "drive/temp_dir.h"
#include "engine/storage/date_time.h"
#include "platform/command_line.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    drive::Options options;
    std::string size = "540x960", script;

    CLI::App app("Plays Tarnvoss from a script, on virtual time and without a display.", "tarnvoss-drive");
    platform::AddDataDirOption(app, options.dataDir,
                               "Where saves are kept (default: a folder that is deleted afterwards)");
    platform::AddAssetsOption(app, options.assetsDir, "The assets folder (default: the one beside the game)");
    platform::AddSeedOption(app, options.seed, "The seed for all chance")->capture_default_str();
    app.add_option("--now", options.now, "The device clock at the start")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) {
                // CLI11 takes an empty result as approval and other text as the error message.
                return engine::DateTime::FromIso(text) ? std::string()
                                                       : '"' + text + "\" is not a time like 2027-01-04T09:00:00";
            },
            "TIME"));
    platform::AddSizeOption(app, size, "The screen's size in pixels")->capture_default_str();
    app.add_option("SCRIPT", script, "The commands, one a line (default: standard input)");

    try {
        app.parse(argc, argv);
        // Declared before the driver so that it is destroyed after it, when the device has let go
        // of the folder.
        const drive::TempDir scratch;
        options.size = platform::ParseSize(size);
        options.assetsDir = platform::FindAssetsDir(options.assetsDir);
        // The device itself holds the folder while it runs.
        options.dataDir = platform::PrepareDataDir(options.dataDir.empty() ? scratch.path() : options.dataDir).path;

        drive::Driver driver(options, std::cout);
        if (script.empty()) {
            driver.Run(std::cin, "stdin");
        } else {
            driver.RunFile(script);
        }
        return 0;
    } catch (const CLI::Success& answered) {
        // Success, which --help throws, derives from ParseError and so has to be caught first.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        return platform::RefuseOption("tarnvoss-drive", error);
    } catch (const std::exception& error) {
        std::cerr << "tarnvoss-drive: " << error.what() << '\n';
        return 1;
    }
}
