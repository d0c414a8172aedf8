#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// The files of the player's save, made current together. Every file of one commit is written and synced beside the
/// old one ("CURRENCY.tmp"), then a list of them is made current in one rename ("save.journal"), and only then are
/// they moved into place. So a kill or a full disk at any moment leaves the last whole save or the new one, never a
/// mix: a start that finds the list finishes the move, and one that finds temporary files without it drops them.
///
/// Commits are written on a thread of the journal's own, in order, so that they cost the frame nothing. One that fails
/// leaves the last whole save in place, and its files go again with the next commit.
class SaveJournal final {
public:
    /// How one commit went; what failed is told on the main thread, by Report.
    struct Commit {
        std::vector<std::string> files;
        /// The name of the file at which it failed, and how.
        std::string failedFile, error;

        bool IsWritten() const { return error.empty(); }
    };

    /// The name of the list in the folder while a save is made current.
    static constexpr std::string_view kJournal = "save.journal";

    /// Finishes or drops a save that was cut short in `folder`. Call it before anything there is read; throws when the
    /// folder cannot be put right, and then nothing has been read as if it were whole.
    static void Recover(const std::string& folder);

    explicit SaveJournal(std::string folder);
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// Takes a file's content for the next commit, in place of any taken before. `file` is relative to the folder.
    void Stage(std::string file, std::string content);
    bool HasStaged() const { return !staged_.empty(); }
    /// While it answers true, the end of a frame commits nothing: what is staged would not be a whole save yet.
    void HoldWhile(std::function<bool()> isHeld) { isHeld_ = std::move(isHeld); }
    bool IsHeld() const { return isHeld_ && isHeld_(); }

    /// Hands what is staged over to be written soon, as one commit. Nothing when nothing is staged.
    void CommitLater();
    /// Writes what is staged as one commit on this thread, once the commits handed over are written, and answers how it
    /// went; this one is not reported. If it failed, its files go again with the next commit.
    Commit CommitNow();
    /// Waits until every commit handed over is written.
    void Flush();
    /// Reports each commit that failed since the last call as a fault, and answers how they went.
    std::vector<Commit> Report();
    /// Counts the runs of failed commits: it grows when a commit fails after one that was written.
    int FailedStreaks() const { return failedStreaks_; }

private:
    using Files = std::map<std::string, std::string>;

    void Work(std::stop_token stop);
    /// Writes the files, together with those of commits that failed before; the caller holds the disk.
    void Write(Files files, Commit& commit);

    const std::string folder_;
    /// The host's disk step, kept for the thread, which must not reach into the run's state.
    const std::function<void(std::string_view, const std::string&)> ask_;
    std::function<bool()> isHeld_;
    Files staged_;

    std::mutex mutex_;
    std::condition_variable_any handed_;
    std::condition_variable done_;
    std::vector<Files> queue_;
    std::vector<Commit> finished_;
    /// What failed, to be written with the next commit; only the one who holds the disk touches it.
    Files carried_;
    std::mutex disk_;
    bool busy_ = false, lastFailed_ = false;
    int failedStreaks_ = 0;
    std::jthread thread_;
};

/// The journal of the running engine's data folder.
SaveJournal& Journal();

}  // namespace engine
