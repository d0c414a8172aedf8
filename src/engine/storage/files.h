#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

/// A file that is there and cannot be read: the system refuses it, it is no regular file (a folder, a pipe, a device),
/// or it is far larger than any the game writes. Unlike damage, this says nothing of what the file holds.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The same, for a file of the player's data folder: it stops the run, since going on would take the save for new.
class UnreadableSave final : public FatalError {
public:
    using FatalError::FatalError;
};

/// More than any file of the data folder holds.
inline constexpr std::size_t kLargestDataFile = 16 << 20;

/// Whether a symbolic link in the file's place is followed or refused as unreadable.
enum class Links { Followed, Refused };

/// Nothing when there is no such file; throws UnreadableFile when there is one that cannot be read. It never waits on
/// a pipe or a device.
std::optional<std::string> ReadFile(const std::string& path, std::size_t largest = std::size_t{1} << 30,
                                    Links links = Links::Followed);
/// A file of the data folder, read as ReadFile does, but one that cannot be read throws UnreadableSave. The game writes
/// no links there, and its saves replace a file rather than write through a link, so a link is refused too.
std::optional<std::string> ReadDataFile(std::string_view relativePath);

/// Writes a temporary file, syncs it and renames it, so that a kill at any moment leaves the old file or the new one.
/// Makes the folder when needed. Throws on failure, and the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// Keeps a file that could not be understood beside the others, with the ending ".damaged". One that was
/// kept earlier stays, and the new one is numbered: "PLAYER.2.damaged".
void SetAsideDamaged(const std::string& path);
/// Keeps a copy in the same way, for a file that was understood only in part and is still in use.
void CopyAsideDamaged(const std::string& path);

/// The path of a file in the player's data folder.
std::string DataPath(std::string_view relativePath);

namespace detail {

/// One open file, closed with its owner.
class File final {
public:
    File(const std::string& path, int flags);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool IsOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    bool Sync() const;
    bool ReadAll(std::string& content, std::size_t largest) const;
    bool WriteAll(std::string_view content) const;

private:
    int descriptor_;
};

/// A system call's failure as an exception that names the path.
[[noreturn]] void ThrowSystemError(int error, const std::string& what);
/// Syncs the folder, so that names made or moved in it outlast a power cut.
void SyncFolder(const std::string& folder);

}  // namespace detail

}  // namespace engine
