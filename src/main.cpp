/*
 * Reads the options, sets up the platform and runs the game in its window. Play creates the data
 * folder, font, window, audio and engine as locals in that order, so they are torn down in reverse
 * and the engine goes before what it borrows. Failures travel as exceptions to main, which turns
 * each kind into a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/engine.h"
#include "platform/audio/audio.h"
#include "platform/command_line.h"
#include "platform/font.h"
#include "platform/system.h"
#include "platform/window.h"
#include "scenes/launch.h"

namespace {

constexpr int kFailure = 1;

struct Options {
    std::string dataDir, assetsDir, size;
    // Read from the clock as the options are built, so --seed only has to overwrite it to make a
    // run's chance repeatable.
    std::uint64_t seed = static_cast<std::uint64_t>(platform::SystemClock());
    bool log = false;
};

void Play(const Options& options) {
    // No size given stays nullopt, which leaves the choice to the window and skips the comparison
    // below.
    const auto size = options.size.empty() ? std::nullopt : std::optional(platform::ParseSize(options.size));
    const std::string assetsDir = platform::FindAssetsDir(options.assetsDir);
    // Held to the end: another copy of the game on this folder would write over what this one earns.
    const platform::DataDir dataDir = platform::PrepareDataDir(options.dataDir);
    const auto font = platform::LoadFont();
    platform::Window window(size);
    if (size && window.Size() != *size) {
        std::fprintf(stderr, "tarnvoss: %s does not fit the desktop, so the window is %.0fx%.0f\n",
                     options.size.c_str(), window.Size().x, window.Size().y);
    }
    const auto audio = platform::OpenAudioDevice();

    // The font and the audio device are lent as plain pointers and stay owned here. The audio
    // pointer is null on a machine without sound output. Without --log the engine gets a function
    // that drops each line; with it, it gets an empty one.
    engine::Engine engine({.assetsDir = assetsDir,
                           .dataDir = dataDir.path,
                           .seed = options.seed,
                           .clock = platform::SystemClock,
                           .font = font.get(),
                           .audio = audio.get(),
                           .language = platform::SystemLanguage(),
                           .dotsPerInch = window.DotsPerInch(),
                           .log = options.log ? nullptr : std::function([](std::string_view) {})});
    // The engine learns its size in pixels before the launch, so that the game does not start on
    // an unsized screen.
    engine.Resize(window.PixelSize());
    game::Launch();
    if (options.log) window.onFirstPicture = [] { std::fputs("The first picture is on screen\n", stderr); };
    window.Run(engine);
}

/// What stops the launch may befall a player who started the game from a desktop and never sees standard error, so it
/// is shown in a message box too. A bad option is told on standard error alone, to whoever typed it.
int Fail(const std::exception& error) {
    std::fprintf(stderr, "tarnvoss: %s\n", error.what());
    platform::ShowFailure(std::string("Tarnvoss cannot start: ") + error.what() + ".");
    return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Tarnvoss, a merge tower-defence game.", "tarnvoss");
    platform::AddDataDirOption(app, options.dataDir, "Where saves are kept (default: your own data folder)");
    platform::AddAssetsOption(app, options.assetsDir, "The assets folder (default: the one beside the game)");
    platform::AddSeedOption(app, options.seed, "The seed for all chance (default: the time)");
    platform::AddSizeOption(app, options.size,
                            "The window's size, such as 540x960, within the desktop (default: to suit the desktop)");
    app.add_flag("--log", options.log, "Print the start-up log; faults are always printed");
    app.set_version_flag("--version", "Tarnvoss " TARNVOSS_VERSION);

    // The handlers run from the narrowest type to the widest, and the first match wins.
    // CLI::Success, thrown for --help and --version, is itself a ParseError, so it has to be
    // caught first or a request for help would be refused as a bad option.
    try {
        app.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        return platform::RefuseOption("tarnvoss", error);
    } catch (const platform::AlreadyRunning& error) {
        // The message stands alone here, without the "cannot start" wording that Fail puts before
        // other errors.
        std::fprintf(stderr, "%s\n", error.what());
        platform::ShowFailure(std::string(error.what()) + ".");
        return kFailure;
    } catch (const std::exception& error) {
        return Fail(error);
    }
}
