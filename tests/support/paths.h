#pragma once

#include <string>

namespace test {

/// The path of a file or folder of the source tree, such as "assets".
std::string SourcePath(const std::string& relativePath);

/// A new, empty folder that is deleted with this object.
class TempDir final {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace test
