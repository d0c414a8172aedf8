#include "services/local/event_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

namespace {

/// A file opened to be added to, which is closed at once unless it is a regular one. Nothing in its place can make
/// the opening wait: a FIFO without a reader fails to open, and one with a reader is refused.
class OpenedFile final {
public:
    explicit OpenedFile(const std::string& path)
        : descriptor_(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644)) {
        struct stat status {};
        if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
            size_ = static_cast<std::size_t>(status.st_size);
        } else {
            Close();
        }
    }
    ~OpenedFile() { Close(); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    std::size_t size() const { return size_; }

    void Write(std::string_view text) {
        while (IsOpen() && !text.empty()) {
            const ssize_t written = write(descriptor_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Close();
            text.remove_prefix(static_cast<std::size_t>(written));
            size_ += static_cast<std::size_t>(written);
        }
    }

    void Close() {
        if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    }

private:
    int descriptor_;
    std::size_t size_ = 0;
};

}  // namespace

EventFile::EventFile(std::size_t largest, Writer writer) : largest_(largest), writer_(std::move(writer)) {}

EventFile::~EventFile() {
    Flush();
    thread_.request_stop();
}

void EventFile::Add(std::string path, std::string olderPath, std::string line) {
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.empty() || waiting_.back().path != path) {
            waiting_.push_back({std::move(path), std::move(olderPath)});
        }
        waitingBytes_ += line.size();
        waiting_.back().lines.push_back(std::move(line));
        while (waitingBytes_ > 2 * largest_) {
            auto& oldest = waiting_.front().lines;
            waitingBytes_ -= oldest.front().size();
            oldest.erase(oldest.begin());
            if (oldest.empty()) waiting_.pop_front();
        }
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    }
    added_.notify_one();
}

void EventFile::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void EventFile::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const std::deque<Lines> taken = std::exchange(waiting_, {});
        waitingBytes_ = 0;
        busy_ = true;
        lock.unlock();
        for (const Lines& lines : taken) {
            try {
                writer_(lines, largest_);
            } catch (...) {
                // Events are never worth troubling the player, or the game.
            }
        }
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

void EventFile::AppendLines(const Lines& lines, std::size_t largest) {
    std::optional<OpenedFile> file(std::in_place, lines.path);
    std::string ready;
    for (const std::string& line : lines.lines) {
        if (line.size() > largest) continue;
        if (file->size() + ready.size() + line.size() > largest) {
            file->Write(std::exchange(ready, {}));
            file.reset();
            std::error_code error;
            std::filesystem::rename(lines.path, lines.olderPath, error);
            if (error) return;
            file.emplace(lines.path);
        }
        if (!file->IsOpen()) return;
        ready += line;
    }
    file->Write(ready);
}

}  // namespace game
