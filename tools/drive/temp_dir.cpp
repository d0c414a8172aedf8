/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, contents
 * included, on destruction.
 */
#include "drive/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace drive {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tarnvoss-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
