#pragma once

#include <string>

#include "drive/temp_dir.h"

namespace test {

/// The path of a file or folder of the source tree, such as "assets".
std::string SourcePath(const std::string& relativePath);

using drive::TempDir;

/// The game's assets in a temporary folder, where the tables and the texts may be changed.
class EditableAssets final {
public:
    EditableAssets();

    const std::string& path() const { return folder_.path(); }

private:
    TempDir folder_;
};

}  // namespace test
