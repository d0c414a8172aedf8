#pragma once

#include <optional>
#include <string>

namespace engine {

/// Keeps a folder for one process: an advisory lock on a file in it, which the system lets go when the process ends,
/// however it ends. Two runs on one data folder would each write over what the other earned.
class FolderLock final {
public:
    /// The name of the file that holds the lock.
    static constexpr const char* kFile = ".lock";

    /// Nothing when another process holds the folder. Throws when the folder cannot be opened; it must exist.
    static std::optional<FolderLock> TryTake(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace engine
