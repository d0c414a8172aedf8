#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it, so that a kill at any moment leaves the old file or the new one.
/// Makes the folder when needed. Throws on failure, and the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// Keeps a file that could not be understood beside the others, with the ending ".damaged". One that was
/// kept earlier stays, and the new one is numbered: "PLAYER.2.damaged".
void SetAsideDamaged(const std::string& path);

/// The path of a file in the player's data folder.
std::string DataPath(std::string_view relativePath);

}  // namespace engine
