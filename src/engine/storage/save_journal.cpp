#include "engine/storage/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ranges>
#include <set>
#include <utility>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using detail::File;

constexpr std::string_view kHeading = "tarnvoss save", kEnd = "end";
constexpr std::string_view kTemporary = ".tmp";

std::string PathIn(const std::string& folder, std::string_view file) {
    return (fs::path(folder) / file).string();
}

std::string Temporary(const std::string& path) {
    return path + std::string(kTemporary);
}

/// The files that a list names, or nothing when it is not a whole list.
std::optional<std::vector<std::string>> ParseList(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == text.npos) return std::nullopt;
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != kHeading || lines.back() != kEnd) return std::nullopt;
    const bool isSafe = std::ranges::all_of(lines.begin() + 1, lines.end() - 1, [](const std::string& file) {
        const fs::path path(file);
        return !file.empty() && path.is_relative() &&
               std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
    });
    if (!isSafe) return std::nullopt;
    return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
}

/// One step of a commit, asked of the host's disk first, so that a test can have it fail where a disk would.
class Disk final {
public:
    Disk(const std::function<void(std::string_view, const std::string&)>& ask) : ask_(ask) {}

    void Ask(std::string_view step, const std::string& path) const {
        if (ask_) ask_(step, path);
    }

    void Write(const std::string& path, std::string_view content) const {
        Ask("write", path);
        // Neither a pipe nor a link in the temporary file's place may hold the writing up or send it elsewhere.
        const File file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW);
        if (!file.IsOpen() || !file.WriteAll(content)) detail::ThrowSystemError(errno, "cannot write " + path);
        Ask("sync", path);
        if (!file.Sync()) detail::ThrowSystemError(errno, "cannot write " + path);
    }

    void Rename(const std::string& from, const std::string& to) const {
        Ask("rename", to);
        if (rename(from.c_str(), to.c_str()) != 0) detail::ThrowSystemError(errno, "cannot move " + from + " to " + to);
    }

    /// Not one that is there, or a folder in its place, which is none of the save's.
    void Remove(const std::string& path) const {
        Ask("remove", path);
        if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
            detail::ThrowSystemError(errno, "cannot remove " + path);
        }
    }

    void SyncFolder(const std::string& folder) const {
        Ask("sync", folder);
        detail::SyncFolder(folder);
    }

private:
    const std::function<void(std::string_view, const std::string&)>& ask_;
};

/// Moves the files that the list names into place, and then drops the list.
void MoveIntoPlace(const Disk& disk, const std::string& folder, const std::vector<std::string>& files) {
    std::set<std::string> folders{folder};
    for (const auto& file : files) {
        const std::string path = PathIn(folder, file);
        // One that is missing was moved before the last try was cut short.
        if (!fs::exists(fs::symlink_status(Temporary(path)))) continue;
        disk.Rename(Temporary(path), path);
        folders.insert(fs::path(path).parent_path().string());
    }
    for (const auto& each : folders) disk.SyncFolder(each);
    disk.Remove(PathIn(folder, SaveJournal::kJournal));
    disk.SyncFolder(folder);
}

/// Finishes the move of a save whose list was made current, if one is there.
void FinishMoving(const Disk& disk, const std::string& folder) {
    const std::string journal = PathIn(folder, SaveJournal::kJournal);
    std::optional<std::string> text;
    try {
        text = ReadFile(journal, kLargestDataFile);
    } catch (const UnreadableFile& error) {
        throw UnreadableSave(error.what());
    }
    if (!text) return;
    const auto files = ParseList(*text);
    if (!files) {
        // Not a list that this game wrote; what it would have named cannot be told, so the save stays as it is.
        SetAsideDamaged(journal);
        return;
    }
    MoveIntoPlace(disk, folder, *files);
}

/// Drops the files of a save that was never made current: its list names them before any is written.
void DropUnfinished(const Disk& disk, const std::string& folder) {
    const std::string list = Temporary(PathIn(folder, SaveJournal::kJournal));
    std::optional<std::string> text;
    try {
        text = ReadFile(list, kLargestDataFile);
    } catch (const UnreadableFile& error) {
        throw UnreadableSave(error.what());
    }
    if (!text) return;
    // A list cut short was cut before any of its files was written.
    for (const auto& file : ParseList(*text).value_or(std::vector<std::string>{})) {
        disk.Remove(Temporary(PathIn(folder, file)));
    }
    disk.Remove(list);
}

}  // namespace

void SaveJournal::Recover(const std::string& folder) {
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return;
    const std::function<void(std::string_view, const std::string&)> none;
    const Disk disk(none);
    try {
        FinishMoving(disk, folder);
        DropUnfinished(disk, folder);
    } catch (const std::system_error& failure) {
        throw UnreadableSave(fmt::format("cannot finish the last save in {}: {}", folder, failure.what()));
    }
}

SaveJournal::SaveJournal(std::string folder)
    : folder_(std::move(folder)), ask_(GetHost().diskStep), thread_([this](std::stop_token stop) { Work(stop); }) {}

SaveJournal::~SaveJournal() {
    Flush();
    thread_.request_stop();
}

void SaveJournal::Stage(std::string file, std::string content) {
    staged_[std::move(file)] = std::move(content);
}

void SaveJournal::CommitLater() {
    if (staged_.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::exchange(staged_, {}));
    }
    handed_.notify_one();
}

SaveJournal::Commit SaveJournal::CommitNow() {
    Flush();
    Commit commit;
    const std::lock_guard disk(disk_);
    Write(std::exchange(staged_, {}), commit);
    return commit;
}

void SaveJournal::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<SaveJournal::Commit> SaveJournal::Report() {
    std::vector<Commit> finished;
    {
        const std::lock_guard lock(mutex_);
        finished = std::exchange(finished_, {});
    }
    for (const auto& commit : finished) {
        if (!commit.IsWritten()) {
            ReportFault(fmt::format("Saving {}: {}; the last whole save stays", commit.failedFile, commit.error));
        }
        if (!commit.IsWritten() && !lastFailed_) ++failedStreaks_;
        lastFailed_ = !commit.IsWritten();
    }
    return finished;
}

void SaveJournal::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (handed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        // Commits that have waited go as one: the later content of a file is the one that counts.
        Files files;
        for (auto& each : queue_) {
            for (auto& [file, content] : each) files[file] = std::move(content);
        }
        queue_.clear();
        busy_ = true;
        lock.unlock();
        Commit commit;
        {
            const std::lock_guard disk(disk_);
            Write(std::move(files), commit);
        }
        lock.lock();
        finished_.push_back(std::move(commit));
        busy_ = false;
        done_.notify_all();
    }
}

void SaveJournal::Write(Files files, Commit& commit) {
    for (auto& [file, content] : files) carried_[file] = std::move(content);
    for (const auto& [file, content] : carried_) commit.files.push_back(file);
    const Disk disk(ask_);
    const std::string journal = PathIn(folder_, kJournal), list = Temporary(journal);
    std::vector<std::string> written;
    bool isCurrent = false;
    try {
        commit.failedFile = kJournal;
        FinishMoving(disk, folder_);
        std::string names = std::string(kHeading) + '\n';
        for (const auto& file : commit.files) names += file + '\n';
        names += std::string(kEnd) + '\n';
        // The list goes first, so that a start after a cut can tell which files to drop.
        written.push_back(list);
        disk.Write(list, names);

        std::set<std::string> folders{folder_};
        for (const auto& [file, content] : carried_) {
            const std::string path = PathIn(folder_, file);
            const fs::path parent = fs::path(path).parent_path();
            fs::create_directories(parent);
            folders.insert(parent.string());
            // Found now, before the save is made current, a folder in a file's place would stop it half moved.
            commit.failedFile = fs::path(file).filename().string();
            std::error_code unknown;
            const auto status = fs::symlink_status(path, unknown);
            if (fs::exists(status) && !fs::is_regular_file(status)) {
                throw std::runtime_error("cannot write " + path + ": it is not a regular file");
            }
            written.push_back(Temporary(path));
            disk.Write(written.back(), content);
        }
        commit.failedFile = kJournal;
        for (const auto& each : folders) disk.SyncFolder(each);

        disk.Rename(list, journal);
        isCurrent = true;
        disk.SyncFolder(folder_);
        MoveIntoPlace(disk, folder_, commit.files);
        carried_.clear();
        commit.failedFile.clear();
    } catch (const std::exception& error) {
        commit.error = error.what();
        // A save made current is finished by the next commit or the next start; one that is not leaves no trace.
        if (isCurrent) return;
        try {
            for (const auto& path : std::views::reverse(written)) disk.Remove(path);
        } catch (const std::exception&) {
            // The next start drops what is left.
        }
    }
}

SaveJournal& Journal() {
    struct Held {
        SaveJournal journal{GetHost().dataDir};
    };
    return RunState<Held>().journal;
}

}  // namespace engine
