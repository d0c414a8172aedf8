/*
 * Carries lines from the callers of Add to files on disk. Add gathers them in waiting_ as runs for
 * one file and wakes the thread; Work takes the whole queue and hands each run to writer_ with
 * mutex_ released, so that Add does not wait for the disk. The mutex guards the queue, its byte
 * count, busy_ and the notices. Failures come back as notices, which the owner collects with
 * TakeNotices.
 */
#include "services/local/event_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
        // The check asks the open descriptor and not the path, so it concerns the very file that
        // will be written, even if something else takes its place meanwhile.
        struct stat status {};
        if (descriptor_ < 0) {
            // The one thing that an opening for writing alone says of a FIFO without a reader.
            Fail(errno == ENXIO ? "it is not a regular file" : std::strerror(errno));
        } else if (fstat(descriptor_, &status) != 0) {
            Fail(std::strerror(errno));
        } else if (!S_ISREG(status.st_mode)) {
            Fail("it is not a regular file");
        } else {
            size_ = static_cast<std::size_t>(status.st_size);
        }
    }
    ~OpenedFile() { Close(); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    std::size_t size() const { return size_; }
    /// Why the file was closed before its time.
    const std::optional<std::string>& failure() const { return failure_; }

    void Write(std::string_view text) {
        while (IsOpen() && !text.empty()) {
            // A write may take only a part: if 4 bytes of 10 are taken, the next turn offers the
            // other 6. A signal is no failure. A result of zero is one, as the loop might
            // otherwise never end.
            const ssize_t written = write(descriptor_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Fail(written < 0 ? std::strerror(errno) : "it takes nothing more");
            text.remove_prefix(static_cast<std::size_t>(written));
            size_ += static_cast<std::size_t>(written);
        }
    }

private:
    // The reason is already a string of its own here, so closing the file cannot change the errno
    // it was made from.
    void Fail(std::string why) {
        failure_ = std::move(why);
        Close();
    }

    void Close() {
        // The descriptor becomes -1 at once, so the destructor does not close it again after Fail,
        // when the number may belong to another file.
        if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    }

    int descriptor_;
    std::size_t size_ = 0;
    std::optional<std::string> failure_;
};

}  // namespace

EventFile::EventFile(std::size_t largest, Writer writer) : largest_(largest), writer_(std::move(writer)) {}

EventFile::~EventFile() {
    Flush();
    // The thread is the last member, so it is joined before the mutex and the queue are destroyed.
    // If no line was ever added there is no thread, and Flush returned at once.
    thread_.request_stop();
}

void EventFile::Add(std::string path, std::string olderPath, std::string line) {
    {
        const std::lock_guard lock(mutex_);
        // Only the newest run is compared, which keeps the order: lines for files A, B and A again
        // make three runs.
        if (waiting_.empty() || waiting_.back().path != path) {
            waiting_.push_back({std::move(path), std::move(olderPath)});
        }
        waitingBytes_ += line.size();
        waiting_.back().lines.push_back(std::move(line));
        // With a largest size of 100, up to 200 bytes may wait; at 220, lines go from the front
        // until 200 or fewer are left. A run without lines is removed at once, so front() has a
        // line to give. A single line of more than 200 bytes removes itself and leaves the queue
        // empty.
        while (waitingBytes_ > 2 * largest_) {
            auto& oldest = waiting_.front().lines;
            waitingBytes_ -= oldest.front().size();
            oldest.erase(oldest.begin());
            if (oldest.empty()) waiting_.pop_front();
            if (!waiting_.empty()) waiting_.front().afterDrop = true;
        }
        // Started under the lock, so that two callers cannot both start it.
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    }
    added_.notify_one();
}

void EventFile::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, because Work empties it before it writes; busy_ covers the
    // time between.
    done_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

std::vector<std::string> EventFile::TakeNotices() {
    const std::lock_guard lock(mutex_);
    return std::exchange(notices_, {});
}

void EventFile::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while lines are waiting, so they are
    // written before the thread ends.
    while (added_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const std::deque<Lines> taken = std::exchange(waiting_, {});
        waitingBytes_ = 0;
        busy_ = true;
        lock.unlock();
        std::vector<std::pair<std::string, std::string>> failures;
        for (const Lines& lines : taken) {
            std::optional<std::string> failure;
            // An exception that left the thread's function would end the whole program.
            try {
                failure = writer_(lines, largest_);
            } catch (const std::exception& error) {
                // Events are never worth troubling the player, or the game.
                failure = error.what();
            }
            if (failure) failures.emplace_back(lines.path, std::move(*failure));
        }
        lock.lock();
        for (auto& [path, failure] : failures) {
            // The full path is remembered for good, so TakeNotices does not make a file's failure
            // new again.
            if (noticed_.insert(path).second)
                notices_.push_back(std::filesystem::path(path).filename().string() + " takes no events: " + failure);
        }
        busy_ = false;
        done_.notify_all();
    }
}

std::optional<std::string> EventFile::AppendLines(const Lines& lines, std::size_t largest) {
    if (lines.afterDrop) {
        for (const std::string& each : {lines.olderPath, lines.path}) {
            std::error_code ignored;
            // A symbolic link is judged as itself and not by its target, so it stays.
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(each, ignored))) {
                std::filesystem::remove(each, ignored);
            }
        }
    }
    std::optional<OpenedFile> file(std::in_place, lines.path);
    std::string ready;
    for (const std::string& line : lines.lines) {
        // Even an empty file could not hold this line, so it is skipped before it pushes the older
        // file out.
        if (line.size() > largest) continue;
        // With a largest size of 100, a file of 60, 30 bytes ready and a line of 20 make 110. The
        // 30 are written, the file of 90 becomes the older one, and the line begins a new file.
        // Exactly 100 still fits.
        if (file->size() + ready.size() + line.size() > largest) {
            file->Write(std::exchange(ready, {}));
            if (file->failure()) return file->failure();
            // The file is closed before the rename, as an open descriptor would follow it to its
            // new name.
            file.reset();
            std::error_code error;
            std::filesystem::rename(lines.path, lines.olderPath, error);
            if (error) return error.message();
            file.emplace(lines.path);
        }
        if (!file->IsOpen()) return file->failure();
        ready += line;
    }
    file->Write(ready);
    return file->failure();
}

}  // namespace game
