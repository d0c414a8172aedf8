/*
 * Opens the lock file and asks for an exclusive lock without waiting; the open descriptor then
 * stands for the lock, and closing it gives the lock up. A moved-from object holds -1 and closes
 * nothing.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/storage/files.h"

namespace engine {

std::optional<FolderLock> FolderLock::TryTake(const std::string& folder) {
    const std::string path = folder + '/' + kFile;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) detail::ThrowSystemError(errno, "cannot lock " + folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    // Kept before close, which may change errno.
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) return std::nullopt;
    detail::ThrowSystemError(error, "cannot lock " + folder);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // The lock held before passes to `other` and lasts until that is destroyed.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
