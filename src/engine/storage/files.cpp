#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/host.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

class File final {
public:
    File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    bool Sync() const { return fsync(descriptor_) == 0; }

    bool ReadAll(std::string& content) const {
        std::array<char, 16384> chunk;
        while (const auto count = read(descriptor_, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.append(chunk.data(), count);
        }
        return true;
    }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const auto count = write(descriptor_, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.remove_prefix(count);
        }
        return true;
    }

private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string content;
    if (file.IsOpen() && file.ReadAll(content)) return content;
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot read " + path);
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);

    const std::string temporary = path + ".tmp";
    const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    // The file is whole either way; this only makes the rename outlast a power cut.
    File(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void SetAsideDamaged(const std::string& path) {
    std::string kept = path + ".damaged";
    for (int number = 2; fs::exists(kept); ++number) kept = path + '.' + std::to_string(number) + ".damaged";
    fs::rename(path, kept);
}

std::string DataPath(std::string_view relativePath) {
    return (fs::path(GetHost().dataDir) / relativePath).string();
}

}  // namespace engine
