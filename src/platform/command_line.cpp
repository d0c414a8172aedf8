/*
 * Declares the shared options on a CLI11 parser and words the refusal of a bad command line. Each
 * option ties the caller's variable to a validator, which answers with an empty string to accept a
 * value or with the reason to refuse it. CLI11 turns a reason into a ParseError, which the caller
 * can pass to RefuseOption.
 */
#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/system.h"

namespace platform {

namespace {

/// An empty name would quietly stand for the usual folder.
const CLI::Validator kNamed(
    [](std::string& name) { return name.empty() ? std::string("an empty name names no folder") : std::string(); },
    "FOLDER");

/// The parse of an unsigned number would take "-1" for the largest one, and cut what is larger than that.
const CLI::Validator kWholeNumber(
    [](std::string& text) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed: "12x" parses as 12 but stops before the x, while a number beyond
        // 64 bits is read to its end and reported as out of range. Empty text and a sign fail as
        // well.
        if (error == std::errc{} && end == text.data() + text.size()) return std::string();
        return "\"" + text + "\" is not a whole number from 0 to " +
               std::to_string(std::numeric_limits<std::uint64_t>::max());
    },
    "N");

const CLI::Validator kSize(
    [](std::string& text) {
        try {
            ParseSize(text);
            return std::string();
        } catch (const std::invalid_argument& error) {
            // The parser's own message becomes the reason. The parsed size is dropped, as the
            // option keeps the text.
            return std::string(error.what());
        }
    },
    "WIDTHxHEIGHT");

}  // namespace

CLI::Option* AddDataDirOption(CLI::App& app, std::string& folder, const std::string& help) {
    return app.add_option("--data-dir", folder, help)->check(kNamed);
}

CLI::Option* AddAssetsOption(CLI::App& app, std::string& folder, const std::string& help) {
    return app.add_option("--assets", folder, help)->check(kNamed);
}

CLI::Option* AddSeedOption(CLI::App& app, std::uint64_t& seed, const std::string& help) {
    return app.add_option("--seed", seed, help)->check(kWholeNumber);
}

CLI::Option* AddSizeOption(CLI::App& app, std::string& size, const std::string& help) {
    return app.add_option("--size", size, help)->check(kSize);
}

int RefuseOption(std::string_view program, const CLI::ParseError& error) {
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%.*s: %s\nRun %.*s --help to see the options.\n", static_cast<int>(program.size()),
                 program.data(), error.what(), static_cast<int>(program.size()), program.data());
    return kBadOption;
}

}  // namespace platform
