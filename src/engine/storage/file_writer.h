#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Writes whole files atomically, one after another, on a thread of its own, so that a slow disk never holds up a
/// frame. A file that is given again before its turn is written once, with the newer content. It finishes its work
/// before it goes.
class FileWriter final {
public:
    /// One file written, or not, with the reason why.
    struct Written {
        std::string identifier, error;

        bool IsWritten() const { return error.empty(); }
    };

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// `identifier` names the file in what TakeWritten tells.
    void Add(std::string identifier, std::string path, std::string content);
    /// Waits until everything added is written.
    void Flush();
    /// What has been written, or has failed to be, since the last call.
    std::vector<Written> TakeWritten();

private:
    struct Job {
        std::string identifier, path, content;
    };

    void Work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::vector<Written> written_;
    bool busy_ = false;
    std::jthread thread_;
};

}  // namespace engine
