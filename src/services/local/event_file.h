#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace game {

/// A file of lines, added to on a thread of its own, so that a slow disk never holds up a frame. Lines reach it in the
/// order given. When the next line would take it past its size, it replaces the older file beside it and a new one
/// begins. Only a regular file is written: a line meant for anything else in its place is lost, without a wait, and
/// that is told once for each file.
class EventFile final {
public:
    /// One run of lines for one file.
    struct Lines {
        std::string path, olderPath;
        std::vector<std::string> lines;
        /// Lines before these were dropped while they waited: what the files hold is older than the gap, and goes, so
        /// that the files keep one run of lines up to the newest.
        bool afterDrop = false;
    };
    /// Puts lines in their file; the file's size is given. When the file could not take them, says why.
    using Writer = std::function<std::optional<std::string>(const Lines& lines, std::size_t largest)>;

    /// Lines that wait beyond what the two files can hold are dropped, the oldest first, as the files would have
    /// pushed them out.
    explicit EventFile(std::size_t largest, Writer writer = AppendLines);
    /// Writes everything added before it goes.
    ~EventFile();
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    void Add(std::string path, std::string olderPath, std::string line);
    /// Waits until every line added so far has been written, or lost.
    void Flush();
    /// Why lines were lost, such as "analytics.jsonl takes no events: it is not a regular file", once for each file,
    /// since the last call.
    std::vector<std::string> TakeNotices();

    /// The writer that is used unless another is given. A line that cannot be written is lost.
    static std::optional<std::string> AppendLines(const Lines& lines, std::size_t largest);

private:
    void Work(std::stop_token stop);

    const std::size_t largest_;
    const Writer writer_;
    std::mutex mutex_;
    std::condition_variable_any added_;
    std::condition_variable done_;
    std::deque<Lines> waiting_;
    std::size_t waitingBytes_ = 0;
    bool busy_ = false;
    std::vector<std::string> notices_;
    std::set<std::string> noticed_;
    /// Started by the first line, as most runs of the engine in tests log nothing.
    std::jthread thread_;
};

}  // namespace game
