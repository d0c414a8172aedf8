/*
 * Tests dates, preferences and saves on real files in a test data folder, including what a failed
 * write or a killed process leaves behind. Changes are staged in a journal and committed as a set,
 * and files of one set must be found either all old or all new. Failures are brought about by a
 * folder in a temporary file's place, a limit on file size, a hook that throws, or a child process
 * that is killed. Restart stands for the next run of the app, and Recover for the repair at its
 * start.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_journal.h"
#include "engine/storage/save_store.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class Storage : public test::EngineTest {
protected:
    // The time zone belongs to the whole process, so a test that changed it must not pass it on to
    // the next.
    ~Storage() override { SetZone("UTC"); }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(Storage, DatesKeepTheirMomentThroughBothSerialForms) {
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5233041986427387904);
    // In a TZ string the sign counts westward, so -5:30 is ahead of UTC. Both texts name one
    // moment, 09:00 UTC: 14:30 - 5:30 and 01:00 + 8:00.
    for (const auto& [zone, text] : {std::pair{"<+0530>-5:30", "2027-01-04T14:30:00.0000000+05:30"},
                                     std::pair{"PST8PDT,M3.2.0,M11.1.0", "2027-01-04T01:00:00.0000000-08:00"}}) {
        SetZone(zone);
        const DateTime now = DateTime::Now();
        EXPECT_EQ(now.ToIso(), text);
        EXPECT_EQ(DateTime::FromIso("2027-01-04T11:00:00+02:00"), now);
        EXPECT_LT(now.ToBinary(), 0);
        EXPECT_EQ(DateTime::FromBinary(now.ToBinary()).ToIso(), text);
    }
    EXPECT_EQ(DateTime::FromIso("2027-01-04T09:00:00.5Z")->ToIso(), "2027-01-04T09:00:00.5000000Z");
    for (const char* bad :
         {"", "2027-02-30T00:00:00", "2027-01-04T24:00:00", "2027-01-04T09:00:00+2", "0000-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::FromIso(bad)) << bad;
    }
    // A sum beyond the calendar is held to its last year instead of overflowing.
    EXPECT_EQ((DateTime::Now() + FromSeconds(1e30)).Year(), 9999);
}

TEST_F(Storage, PreferencesOutliveARunOnceSavedAndABrokenFileIsKept) {
    Preferences::SetInt("saved", 7);
    Preferences::Save();
    Step();
    Preferences::SetInt("unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("saved"), 7);
    EXPECT_EQ(Preferences::GetString("saved", "other type"), "other type");
    EXPECT_FALSE(Preferences::Has("unsaved"));

    WriteFileAtomically(DataPath("preferences.json"), "{broken");
    // The broken file counts as empty, but its content is set aside under another name, where the
    // next save will not write over it.
    Restart();
    EXPECT_EQ(Preferences::GetInt("saved", -1), -1);
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), "{broken");
}

TEST_F(Storage, PreferencesThatFailToBeWrittenAreToldAndWrittenWithTheNextSave) {
    // A folder with the temporary file's name makes the write fail, even for root.
    std::filesystem::create_directories(DataPath("preferences.json.tmp"));
    Preferences::SetInt("kept", 3);
    Preferences::Save();
    Preferences::Flush();
    const auto faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("cannot write"), std::string::npos) << faults[0];
    EXPECT_FALSE(ReadFile(DataPath("preferences.json")));

    std::filesystem::remove(DataPath("preferences.json.tmp"));
    Preferences::Save();
    Step();
    Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Storage, ASaveOpensOnlyWholeAndWithItsPassword) {
    const SaveStore store("right");
    EXPECT_FALSE(store.Load("Saves/A"));
    store.Save("Saves/A", "treasure");
    EXPECT_EQ(store.Load("Saves/A"), "treasure");
    EXPECT_THROW(SaveStore("wrong").Load("Saves/A"), std::runtime_error);

    std::string content = *ReadFile(DataPath("Saves/A"));
    // The new character is sure to differ from the old one, and the length stays, so the content
    // alone gives the damage away.
    content[40] = content[40] == 'A' ? 'B' : 'A';
    WriteFileAtomically(DataPath("Saves/A"), content);
    EXPECT_THROW(store.Load("Saves/A"), std::runtime_error);
}

TEST_F(Storage, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const SaveStore store("password");
    store.Save("A", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(store.Save("A", std::string(1000, 'n')), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(store.Load("A"), "old");
    EXPECT_FALSE(std::filesystem::exists(DataPath("A.tmp")));
}

/// Each of these files holds the same word when the folder holds one whole save.
std::set<std::string> WordsIn(const std::vector<std::string>& files) {
    std::set<std::string> words;
    // A missing file counts as a word of its own, so a set that lacks one does not pass for whole.
    for (const auto& file : files) words.insert(ReadFile(DataPath(file)).value_or("none"));
    return words;
}

TEST_F(Storage, ASaveCutAtAnyStepLeavesTheOldOneOrTheNewAndGoesAgainWithTheNext) {
    const std::vector<std::string> files = {"Saves/A", "Saves/B", "preferences.json"};
    auto steps = std::make_shared<std::atomic<int>>(0), failFrom = std::make_shared<std::atomic<int>>(-1);
    host.diskStep = [steps, failFrom](std::string_view step, const std::string& path) {
        // From the chosen step on everything fails, as after a kill: with failFrom at 2, steps 0
        // and 1 go through and nothing after them does.
        if (*failFrom >= 0 && (*steps)++ >= *failFrom) throw std::runtime_error(fmt::format("no {} of {}", step, path));
    };
    // There is no end condition: cut grows until it lies beyond the last step of a commit, which
    // then succeeds and breaks the loop. So each step gets its turn as the first to fail.
    for (int cut = 0;; ++cut) {
        SCOPED_TRACE(cut);
        Restart();
        for (const auto& file : files) Journal().Stage(file, "old");
        ASSERT_TRUE(Journal().CommitNow().IsWritten());

        *steps = 0;
        *failFrom = cut;
        for (const auto& file : files) Journal().Stage(file, "new");
        const auto commit = Journal().CommitNow();
        *failFrom = -1;
        // What a kill at that step would leave, as the next start finds it.
        SaveJournal::Recover(dataDir.path());
        const auto found = WordsIn(files);
        // One word means that the three files agree. After a failed commit either word will do,
        // since the cut may fall before or after the point from which recovery can finish the new
        // save.
        ASSERT_EQ(found.size(), 1u) << *found.begin() << " and " << *found.rbegin();
        if (commit.IsWritten()) {
            EXPECT_EQ(*found.begin(), "new");
            break;
        }
        // Within the run, a failed save goes again with the next, whatever that one holds.
        Journal().Stage("preferences.json", "newer");
        ASSERT_TRUE(Journal().CommitNow().IsWritten());
        // A was staged only for the failed commit, so its new text shows that the set was kept.
        // For the preferences, the later text replaced the kept one.
        EXPECT_EQ(ReadFile(DataPath("Saves/A")), "new");
        EXPECT_EQ(ReadFile(DataPath("preferences.json")), "newer");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
        ASSERT_LT(cut, 100) << "a commit should take far fewer steps";
    }
}

TEST_F(Storage, FailedSavesAreToldAsFaultsOncePerRunOfThem) {
    std::filesystem::create_directories(DataPath("B.tmp"));
    Journal().Stage("A", "a");
    Journal().Stage("B", "b");
    Journal().CommitLater();
    Journal().Stage("A", "again");
    Journal().CommitLater();
    Journal().Flush();
    const auto commits = Journal().Report();
    ASSERT_FALSE(commits.empty());
    EXPECT_FALSE(commits.back().IsWritten());
    EXPECT_THAT(commits.back().files, testing::ElementsAre("A", "B"));
    // Nothing stands in the way of A itself, but a set goes in whole or not at all.
    EXPECT_FALSE(ReadFile(DataPath("A")));
    EXPECT_EQ(Journal().FailedStreaks(), 1);
    const auto faults = TakeFaults();
    EXPECT_FALSE(faults.empty());
    for (const auto& fault : faults) EXPECT_THAT(fault, testing::HasSubstr("B.tmp"));

    std::filesystem::remove(DataPath("B.tmp"));
    // Any later commit takes the kept files along, A with its second text.
    Preferences::Save();
    Step();
    Journal().Flush();
    Journal().Report();
    EXPECT_EQ(ReadFile(DataPath("A")), "again");
    EXPECT_EQ(ReadFile(DataPath("B")), "b");
    EXPECT_EQ(Journal().FailedStreaks(), 1);
}

TEST_F(Storage, AFileThatCannotBeReadIsToldApartFromOneThatIsNotThere) {
    namespace fs = std::filesystem;
    EXPECT_FALSE(ReadFile(DataPath("none")));
    fs::create_directories(DataPath("folder"));
    // Opening a pipe for reading normally blocks until there is a writer, so a plain read would
    // hang here.
    ASSERT_EQ(mkfifo(DataPath("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", DataPath("zeros"));
    fs::create_symlink(DataPath("loop"), DataPath("loop"));
    WriteFileAtomically(DataPath("large"), std::string(2000, 'x'));
    for (const char* name : {"folder", "pipe", "zeros", "loop"}) {
        EXPECT_THROW(ReadFile(DataPath(name)), UnreadableFile) << name;
        EXPECT_THROW(ReadDataFile(name), UnreadableSave) << name;
    }
    // A link to a file is read where links are followed, as in the assets, and refused in the data folder.
    fs::create_symlink(DataPath("large"), DataPath("link"));
    EXPECT_EQ(ReadFile(DataPath("link"))->size(), 2000u);
    EXPECT_THROW(ReadDataFile("link"), UnreadableSave);
    // The limit is inclusive: 2000 bytes are refused at 1000 and read at 2000.
    EXPECT_THROW(ReadFile(DataPath("large"), 1000), UnreadableFile);
    EXPECT_EQ(ReadFile(DataPath("large"), 2000)->size(), 2000u);
    // Root can read files whatever their permissions, so the case would fail there.
    if (geteuid() != 0) {
        WriteFileAtomically(DataPath("secret"), "x");
        fs::permissions(DataPath("secret"), fs::perms::none);
        EXPECT_THROW(ReadDataFile("secret"), UnreadableSave);
    }
}

TEST_F(Storage, AFolderIsHeldByOneProcessUntilItEnds) {
    auto held = FolderLock::TryTake(dataDir.path());
    ASSERT_TRUE(held);
    EXPECT_FALSE(FolderLock::TryTake(dataDir.path()));

    const auto takenElsewhere = [&] {
        const pid_t other = fork();
        // _exit keeps the child from running the test program's cleanup or going on with the
        // tests; its exit code carries the answer.
        if (other == 0) _exit(FolderLock::TryTake(dataDir.path()) ? 0 : 1);
        int status = 0;
        waitpid(other, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(takenElsewhere());
    held.reset();
    EXPECT_TRUE(takenElsewhere());

    // One that dies, however it dies, lets go.
    const pid_t holder = fork();
    if (holder == 0) {
        auto lock = FolderLock::TryTake(dataDir.path());
        pause();
    }
    usleep(50'000);
    EXPECT_FALSE(FolderLock::TryTake(dataDir.path()));
    // SIGKILL lets no destructor run, so the system has to free the lock. The wait makes sure that
    // the process has ended before the folder is tried.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock::TryTake(dataDir.path()));
}

TEST_F(Storage, AKillInTheMiddleOfSavingLeavesTheOldSaveOrTheNew) {
    const SaveStore store("password");
    // They differ in letter and in length, so a mix of the two cannot pass for either.
    const std::string versions[] = {std::string(20'000, 'a'), std::string(30'000, 'b')};
    const auto saveAll = [&](const std::string& version) {
        store.Stage("A", version);
        store.Stage("B", version);
        store.Save("C", version);
    };
    saveAll(versions[0]);

    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // In the child the condition stays true, so it saves both versions in turn until it is
        // killed. The parent skips the loop.
        for (int i = 1; saver == 0; ++i) saveAll(versions[i % 2]);
        // Moves the kill from 500 to 500 + 199 * 23 = 5077 microseconds after the fork, to meet a
        // save at different points.
        usleep(500 + round * 23);
        kill(saver, SIGKILL);
        // The child must be gone before recovery, or it could still be writing to the same folder.
        waitpid(saver, nullptr, 0);

        SaveJournal::Recover(dataDir.path());
        const auto loaded = store.Load("A");
        ASSERT_TRUE(loaded == versions[0] || loaded == versions[1]) << "round " << round;
        // Compared with what A holds and not with either version, as all three were committed
        // together.
        ASSERT_EQ(store.Load("B"), loaded) << "round " << round;
        ASSERT_EQ(store.Load("C"), loaded) << "round " << round;
    }
}

}  // namespace
