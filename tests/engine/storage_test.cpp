#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class Storage : public test::EngineTest {
protected:
    ~Storage() override { SetZone("UTC"); }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(Storage, DatesKeepTheirMomentThroughBothSerialForms) {
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5233041986427387904);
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
    EXPECT_EQ((DateTime::Now() + FromSeconds(1e30)).Year(), 9999);
}

TEST_F(Storage, PreferencesOutliveARunOnceSavedAndABrokenFileIsKept) {
    Preferences::SetInt("saved", 7);
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("saved"), 7);
    EXPECT_EQ(Preferences::GetString("saved", "other type"), "other type");
    EXPECT_FALSE(Preferences::Has("unsaved"));

    WriteFileAtomically(DataPath("preferences.json"), "{broken");
    Restart();
    EXPECT_EQ(Preferences::GetInt("saved", -1), -1);
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), "{broken");
}

TEST_F(Storage, PreferencesThatFailToBeWrittenAreToldAndWrittenWithTheNextSave) {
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
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(store.Save("A", std::string(1000, 'n')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(store.Load("A"), "old");
    EXPECT_FALSE(std::filesystem::exists(DataPath("A.tmp")));
}

TEST_F(Storage, WhatIsSavedLaterIsWrittenInOrderAndItsFailuresAreTold) {
    const SaveStore store("password");
    store.Save("A", "old");
    std::filesystem::create_directories(DataPath("B.tmp"));
    for (const char* text : {"first", "second", "third"}) store.SaveLater("A", text);
    store.SaveLater("B", "blocked");
    EXPECT_EQ(store.Load("A"), "third");

    const auto written = store.TakeWritten();
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(written.front().IsWritten());
    EXPECT_EQ(written.back().identifier, "B");
    EXPECT_NE(written.back().error.find("cannot write"), std::string::npos) << written.back().error;
    EXPECT_TRUE(store.TakeWritten().empty());
    EXPECT_FALSE(store.Load("B"));
}

TEST_F(Storage, AKillInTheMiddleOfSavingLeavesTheOldRecordOrTheNew) {
    const SaveStore store("password");
    const std::string versions[] = {std::string(20'000, 'a'), std::string(30'000, 'b')};
    store.Save("A", versions[0]);

    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int i = 1; saver == 0; ++i) store.Save("A", versions[i % 2]);
        usleep(500 + round * 23);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const auto loaded = store.Load("A");
        ASSERT_TRUE(loaded == versions[0] || loaded == versions[1]) << "round " << round;
    }
}

}  // namespace
