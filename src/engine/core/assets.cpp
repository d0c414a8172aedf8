/*
 * Turns paths below the host's assets folder into full paths, and checks or reads the files there.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/host.h"
#include "engine/storage/files.h"

namespace engine {

std::string Assets::PathOf(std::string_view relativePath) {
    return GetHost().assetsDir + '/' + std::string(relativePath);
}

bool Assets::Exists(std::string_view relativePath) {
    // Taking the error here makes a failed lookup count as false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(relativePath), ignored);
}

std::string Assets::Read(std::string_view relativePath) {
    auto content = ReadFile(PathOf(relativePath));
    if (!content) throw std::runtime_error(PathOf(relativePath) + " is missing");
    return std::move(*content);
}

}  // namespace engine
