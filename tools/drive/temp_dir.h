#pragma once

#include <string>

namespace drive {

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

}  // namespace drive
