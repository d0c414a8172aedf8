/*
 * Asks the machine for folders, the time and the language, and reads a window size from text.
 * PrepareDataDir makes the folder, locks it and then tries a file in it, in that order, so that a
 * second process stops before the trial file is written. A folder that will not do ends in an
 * exception, while an unknown language falls back to English.
 */
#include "platform/system.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "platform/sdl.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// With the error code, a folder that is missing or cannot be read counts as having no assets
// instead of throwing.
bool HoldsAssets(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder / "art", ignored);
}

}  // namespace

std::string FindAssetsDir(const std::string& asked) {
    if (!asked.empty()) {
        if (!HoldsAssets(asked)) throw std::runtime_error("the game's assets are not in " + asked);
        return asked;
    }
    // The path copies the string before SDL's memory is freed at the end of the statement.
    const fs::path base = Own(SDL_GetBasePath(), "cannot tell where the game is").get();
    for (const fs::path& folder : {base / "assets", base / "../assets"}) {
        if (HoldsAssets(folder)) return folder.lexically_normal();
    }
    throw std::runtime_error("there is no assets folder in or beside " + base.string() + "; name one with --assets");
}

DataDir PrepareDataDir(const std::string& asked) {
    const std::string folder =
        asked.empty() ? Own(SDL_GetPrefPath("", "Tarnvoss"), "cannot make a data folder").get() : asked;
    const auto cannotWrite = [&](const std::exception& error) {
        return std::runtime_error("the data folder " + folder + " cannot be written to (" + error.what() + ")");
    };
    std::optional<engine::FolderLock> lock;
    try {
        // This error is not looked at, since the lock and the trial file below decide whether the
        // folder will do.
        std::error_code exists;
        fs::create_directories(folder, exists);
        lock = engine::FolderLock::TryTake(folder);
    } catch (const std::exception& error) {
        throw cannotWrite(error);
    }
    // Has its own type so that a caller can tell a second copy from a folder that fails.
    if (!lock) throw AlreadyRunning("Tarnvoss is already running on " + folder);

    const fs::path probe = fs::path(folder) / "write-test";
    try {
        engine::WriteFileAtomically(probe, "");
    } catch (const std::exception& error) {
        throw cannotWrite(error);
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
    return {folder, std::move(*lock)};
}

std::int64_t SystemClock() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::string SystemLanguage() {
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
    const std::string language = locales && locales->language ? locales->language : "";
    // SDL ends its list with an entry that has no language, so an empty list also comes to "en",
    // as does a three-letter code such as "fil".
    return language.size() == 2 ? language : "en";
}

engine::Vec2 ParseSize(std::string_view text) {
    int width = 0, height = 0;
    const char *const end = text.data() + text.size(), *x = std::find(text.data(), end, 'x');
    const auto [widthEnd, widthError] = std::from_chars(text.data(), x, width);
    const auto [heightEnd, heightError] =
        x == end ? std::from_chars_result{x, std::errc::invalid_argument} : std::from_chars(x + 1, end, height);
    // Each number must use up its text, so "540x", "540x960px" and " 540x960" are refused here.
    // "-540x960" parses, but is then refused as too small.
    if (widthError != std::errc{} || widthEnd != x || heightError != std::errc{} || heightEnd != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960", text));
    }
    if (width < kLeastWidth || height < kLeastHeight) {
        throw std::invalid_argument(
            fmt::format("{}x{} is smaller than the smallest window, {}x{}", width, height, kLeastWidth, kLeastHeight));
    }
    if (std::max(width, height) > kLargestSide) {
        throw std::invalid_argument(fmt::format("{}x{} is larger than {} on a side", width, height, kLargestSide));
    }
    return engine::Vec2(width, height);
}

}  // namespace platform
