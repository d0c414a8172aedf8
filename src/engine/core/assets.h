#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game, by their path below the assets folder.
namespace engine::Assets {

std::string PathOf(std::string_view relativePath);
bool Exists(std::string_view relativePath);
/// Throws when the file cannot be read.
std::string Read(std::string_view relativePath);

}  // namespace engine::Assets
