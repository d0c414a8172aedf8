#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/storage/folder_lock.h"

/// What the game and its tools take from the machine and the command line. Whatever cannot be had throws, with one
/// line for the user.
namespace platform {

/// The folder that was asked for or, when that is empty, "assets" beside the executable or beside its folder.
std::string FindAssetsDir(const std::string& asked = {});
/// The data folder, kept for this process for as long as it is held.
struct DataDir {
    std::string path;
    engine::FolderLock lock;
};

/// Another copy of the game holds the data folder.
class AlreadyRunning final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that was asked for or, when that is empty, the user's own. It is made, locked before anything in it is
/// read (AlreadyRunning when another process holds it), and must take a file.
DataDir PrepareDataDir(const std::string& asked = {});

/// Microseconds since 1970-01-01 00:00 UTC.
std::int64_t SystemClock();
/// The user's first language, as a two-letter code.
std::string SystemLanguage();

/// The smallest window that the game can be played in, and the largest side of a screen that it is drawn on.
inline constexpr int kLeastWidth = 180, kLeastHeight = 320, kLargestSide = 8192;

/// Reads "540x960": a size from kLeastWidth x kLeastHeight to kLargestSide on a side.
engine::Vec2 ParseSize(std::string_view text);

/// Puts a failure before a user who may have started the game from a desktop, and so never sees its standard error: in
/// a message box that waits for OK, as wide as the screen allows at most. The box goes if the game is ended while it
/// waits. False when there is no display to show it on.
bool ShowFailure(const std::string& message);

/// Breaks text into lines of at most `columns` characters: at spaces, or after a slash or anywhere in a word that has
/// no room on a line of its own. The lines that the text holds already are kept.
std::string WrapText(std::string_view text, std::size_t columns);

}  // namespace platform
