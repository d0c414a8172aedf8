#pragma once

#include <string>

#include "drive/temp_dir.h"

namespace test {

/// The path of a file or folder of the source tree, such as "assets".
std::string SourcePath(const std::string& relativePath);

using drive::TempDir;

}  // namespace test
