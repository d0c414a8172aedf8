/*
 * Add queues jobs under the mutex, Work takes them from the front on its own thread, and the
 * outcomes wait in a list for TakeWritten. The lock is let go during the disk work, so callers can
 * go on adding.
 */
#include "engine/storage/file_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/storage/files.h"

namespace engine {

FileWriter::FileWriter() : thread_([this](std::stop_token stop) { Work(stop); }) {}

FileWriter::~FileWriter() {
    Flush();
    // Wakes Work if it is waiting. `thread_` is declared last, so it is joined before the mutex
    // and the queue are destroyed.
    thread_.request_stop();
}

void FileWriter::Add(std::string identifier, std::string path, std::string content) {
    {
        const std::lock_guard lock(mutex_);
        const auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
        if (waiting != jobs_.end()) {
            // Keeps its place and its first identifier. A job that Work has already taken is not
            // found here and is queued anew.
            waiting->content = std::move(content);
            return;
        }
        jobs_.push_back({std::move(identifier), std::move(path), std::move(content)});
    }
    added_.notify_one();
}

void FileWriter::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<FileWriter::Written> FileWriter::TakeWritten() {
    const std::lock_guard lock(mutex_);
    return std::exchange(written_, {});
}

void FileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Keeps Flush waiting while the queue is empty but its last file is still being written.
        busy_ = true;
        lock.unlock();
        Written written{std::move(job.identifier), {}};
        try {
            WriteFileAtomically(job.path, job.content);
        } catch (const std::exception& error) {
            written.error = error.what();
        }
        lock.lock();
        written_.push_back(std::move(written));
        busy_ = false;
        done_.notify_all();
    }
}

}  // namespace engine
