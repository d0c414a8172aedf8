/*
 * Reads whole files within a size limit and replaces them by way of a temporary file, on top of a
 * small owner of a file descriptor. The File methods report failure by their result and leave the
 * reason in errno, which the callers must use before another system call changes it. Damaged files
 * are moved or copied to a free name beside the original.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/host.h"

namespace engine {

namespace fs = std::filesystem;

namespace detail {

File::File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

File::~File() {
    if (IsOpen()) close(descriptor_);
}

bool File::Sync() const {
    return fsync(descriptor_) == 0;
}

bool File::ReadAll(std::string& content, std::size_t largest) const {
    std::array<char, 16384> chunk;
    while (const auto count = read(descriptor_, chunk.data(), chunk.size())) {
        // An interrupted call is tried again: its count of -1 keeps the loop going and adds
        // nothing.
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.append(chunk.data(), count);
        // Checked after each chunk, since the file may grow after its size was looked up.
        if (content.size() > largest) {
            errno = EFBIG;
            return false;
        }
    }
    return true;
}

bool File::WriteAll(std::string_view content) const {
    while (!content.empty()) {
        const auto count = write(descriptor_, content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take only part of the text, so the loop goes on with what is left.
        if (count > 0) content.remove_prefix(count);
    }
    return true;
}

void ThrowSystemError(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

void SyncFolder(const std::string& folder) {
    File(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace detail

using detail::File;

std::optional<std::string> ReadFile(const std::string& path, std::size_t largest, Links links) {
    // Not blocking: a pipe in the file's place answers at once instead of holding the start up.
    const File file(path, O_RDONLY | O_NONBLOCK | (links == Links::Refused ? O_NOFOLLOW : 0));
    // ENOTDIR means that a part of the path before the last is no folder, so there is no such file
    // either.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    const auto refuse = [&](std::string_view why) -> std::optional<std::string> {
        throw UnreadableFile(fmt::format("cannot read {}: {}", path, why));
    };
    if (!file.IsOpen() && errno == ELOOP && links == Links::Refused) return refuse("it is a symbolic link");
    if (!file.IsOpen()) return refuse(std::generic_category().message(errno));
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read below.
    if (fstat(file.descriptor(), &status) != 0) return refuse(std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode)) return refuse("it is not a regular file");
    if (static_cast<std::size_t>(status.st_size) > largest) {
        return refuse(fmt::format("it is larger than {} MB", largest >> 20));
    }
    std::string content;
    if (!file.ReadAll(content, largest)) return refuse(std::generic_category().message(errno));
    return content;
}

std::optional<std::string> ReadDataFile(std::string_view relativePath) {
    try {
        return ReadFile(DataPath(relativePath), kLargestDataFile, Links::Refused);
    } catch (const UnreadableFile& error) {
        throw UnreadableSave(error.what());
    }
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code reportedByOpen;
    // An error here is not reported, because opening the file then fails and gives the reason.
    fs::create_directories(folder, reportedByOpen);

    // In the same folder as the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW);
    // The order matters: the content must be on disk before the rename, or a power cut could leave
    // the new name on an incomplete file.
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept first, because unlink may change errno.
        const int error = errno;
        unlink(temporary.c_str());
        detail::ThrowSystemError(error, "cannot write " + path);
    }
    // The file is whole either way; this only makes the rename outlast a power cut.
    detail::SyncFolder(folder);
}

namespace {

std::string FreeDamagedName(const std::string& path) {
    std::string kept = path + ".damaged";
    // Tries "PLAYER.damaged", then "PLAYER.2.damaged", "PLAYER.3.damaged" and so on until a name
    // is free.
    for (int number = 2; fs::exists(kept); ++number) kept = path + '.' + std::to_string(number) + ".damaged";
    return kept;
}

}  // namespace

void SetAsideDamaged(const std::string& path) {
    fs::rename(path, FreeDamagedName(path));
}

void CopyAsideDamaged(const std::string& path) {
    fs::copy_file(path, FreeDamagedName(path));
}

std::string DataPath(std::string_view relativePath) {
    // The argument must be relative: joining an absolute path would drop the data folder.
    return (fs::path(GetHost().dataDir) / relativePath).string();
}

}  // namespace engine
