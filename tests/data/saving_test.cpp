/*
 * Checks how game data is saved and loaded again, then how the data modules behave in play and how
 * a player hears of failed saves. Most saving tests change data through the modules or put JSON
 * straight into a record, relaunch, and compare the records with what they expect. They share the
 * DataManager singleton and the data folder of the fixture, so files left by one relaunch are the
 * input of the next. Where a test looks at files after a frame, Step comes first and
 * Journal().Flush() second. The Modules tests watch results and observer events instead, and
 * SaveNotice drives the game with text commands.
 */
#include <gmock/gmock.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <map>

#include <sys/stat.h>

#include "app/observer.h"
#include "data/modules/data_building.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_daily_reward.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_tutorial.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_journal.h"
#include "engine/storage/save_store.h"
#include "support/data_test.h"
#include "support/play_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Constant::BuildingState;
using Constant::BuildingType;
using Constant::LootStage;
using Constant::LootType;
using testing::ElementsAre;
using testing::HasSubstr;
using enum CharacterType;
constexpr auto kGold = CurrencyType::Gold, kGem = CurrencyType::Gem;

// The tests that cover the whole save loop over this list, so a record whose key is absent here is
// neither compared nor damaged by them.
constexpr std::string_view kKeys[] = {"CURRENCY", "STAGE",        "SOLIDER",    "EXARCH",
                                      "MAP",      "LOOT",         "PLAYER",     "TUTORIAL",
                                      "BUILDING", "DAILY_REWARD", "DAILY_SHOP", "SOLIDER_DAILY_SHOP"};

/// Puts the process into a time zone for as long as it lives.
class TimeZone final {
public:
    // The old value is copied into a string before setenv, because the text getenv points to may
    // change once the environment does. tzset then makes the C library read the new zone.
    explicit TimeZone(const char* zone) {
        if (const char* current = getenv("TZ")) previous_ = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed rather than set to something, so later
        // tests see the environment as it was. previous_ is empty in just that case.
        previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

class Saving : public test::DataTest {
protected:
    static std::string Json(std::string_view key) { return DataManager::Instance().RecordJson(key).value(); }
    // Tests also add ".tmp" or ".damaged" to this path to reach the files that saving and loading
    // put beside a record.
    static std::string FileOf(std::string_view key) { return DataPath(fmt::format("Kestrune/{}", key)); }

    // The map's keys are views of the literals in kKeys, which live as long as the program, so a
    // snapshot stays valid across a relaunch.
    static std::map<std::string_view, std::string> AllRecords() {
        std::map<std::string_view, std::string> records;
        for (const auto key : kKeys) records[key] = Json(key);
        return records;
    }

    // Changes data through ten modules, so that a record that came back as its defaults would
    // differ from the snapshot taken before. The calls depend on the fresh state of the fixture.
    static void PlayALittle() {
        Data<DataCurrency>().AddCurrency(kGold, 120);
        Data<DataPlayer>().UpdateTimeInstallGame();
        Data<DataPlayer>().UpdatePassStage(0);
        Data<DataMap>().OnWinStage();
        Data<DataTutorial>().OnPassTutorial(0);
        // No experience is needed to unlock a locked kind: a grant of 0 does it.
        Data<DataSolider>().AddExp(Archer, 0);
        Data<DataSolider>().AddTeam(Archer);
        Data<DataLoot>().AddLoot({LootType::Rare, LootStage::CanTransport});
        // Slot 0 is the one AddLoot has just filled, since a new pack takes the first free slot.
        // This call must therefore follow it.
        Data<DataLoot>().UpdateTimeRemaining(0, DateTime::Now(), LootStage::Transporting);
        Data<DataBuilding>().UpdateStageBuilding(BuildingType::GoldHouse, BuildingState::BuildingComplete);
        Data<DataDailyReward>().DataSave().SetLastTimeCheckInDailyLogin(DateTime::Now());
        Data<DataDailyShop>().OnSetData(Fighter, DateTime::Now());
        Data<DataSoliderDailyShop>().CreateNewData(Fighter, 1);
    }
};

TEST_F(Saving, AFirstRunWritesNothingUntilItQuitsAndThenEveryRecordComesBack) {
    // EST5 lies five hours behind UTC, so a time that lost its offset on the way to the file and
    // back would not match.
    const TimeZone zone("EST5");
    PlayALittle();
    const auto held = AllRecords();
    // Even the folder must be absent: changes made through the modules stay in memory until the
    // quit below.
    EXPECT_FALSE(fs::exists(DataPath("Kestrune")));

    app->Quit();
    Relaunch();
    for (const auto key : kKeys) EXPECT_TRUE(fs::exists(FileOf(key))) << key;
    EXPECT_EQ(AllRecords(), held);
}

TEST_F(Saving, RecordsKeepTheFormThatPlayersFilesHave) {
    // In this notation the sign is reversed: EET-2 is two hours ahead of UTC. That is why the day
    // below ends in +02:00, and 11:00 there is 09:00 UTC.
    const TimeZone zone("EET-2");
    Data<DataDailyShop>().OnSetData(Wizard, DateTime::Now());
    EXPECT_EQ(Json("DAILY_SHOP"), R"({"dailyShopSaveDatas":[{"characterType":"Wizard"}],)"
                                  R"("currentDay":"2027-01-04T11:00:00.0000000+02:00","refresh":0})");
    // Compared as whole text, so the order of members, enum kinds written as names and the seven
    // digits of a second's fraction are all fixed. Changing any of them changes the format of
    // saved files.
    EXPECT_EQ(Json("PLAYER"),
              R"({"expPlayer":0,"levelPlayer":1,"isBuyStarterPack":false,"isBuyFirstPurchase":false,)"
              R"("watchAdsGemMine":0,"timeInstallGame":"1970-01-01T00:00:00.0000000Z","lsStagePass":[],)"
              R"("battleData":{"isClaim":true,"itemType":"Gold","characterType":"None","value":0}})");
}

TEST_F(Saving, ATripToTheBackgroundSavesOnceAndSettlesRewardsFirst) {
    // The listener adds one gem whenever a save is about to happen, so the gem count doubles as a
    // count of saves.
    DataManager::Instance().beforeSave.Add(scene(), [] { Data<DataCurrency>().AddCurrency(kGem, 1); });
    // A trip raises both a loss of focus and a pause. Two trips must end with 2 gems; a save for
    // each of the two events would give 4, and a gem added after the records were taken would be
    // missing after the relaunch.
    for (int trip = 0; trip < 2; ++trip) {
        app->SetFocused(false);
        app->SetPaused(true);
        app->SetPaused(false);
        app->SetFocused(true);
    }
    Relaunch();
    EXPECT_EQ(Data<DataCurrency>().GetCurrency(kGem), 2);
}

TEST_F(Saving, AFileThatCannotBeUnderstoodIsKeptAndCostsOnlyItsOwnRecord) {
    // Taken before PlayALittle, so this is the default map record that a damaged one must fall
    // back to.
    const std::string fresh = Json("MAP");
    // Five ways to spoil the record: plain text where a stored record belongs, a record stored
    // under another password, JSON cut short, a member of the wrong type, and a root that is not
    // an object. In the fourth the first entry is well formed, yet the whole record still goes
    // back to its defaults.
    const std::function<void()> damages[] = {
        [] { WriteFileAtomically(FileOf("MAP"), "scribble"); },
        [] { SaveStore("another password").Save("Kestrune/MAP", "{}"); },
        [] { DataManager::WriteRecordJson("MAP", R"({"dataList":[{"id":0,)"); },
        [] { DataManager::WriteRecordJson("MAP", R"({"dataList":[{"numberPassStage":4},{"isLock":"no"}]})"); },
        [] { DataManager::WriteRecordJson("MAP", "[1]"); }};
    PlayALittle();
    auto expected = AllRecords();
    expected["MAP"] = fresh;
    for (const auto& damage : damages) {
        // Puts good files for the other records on disk and undoes the previous round, so that MAP
        // is the one record damaged at the relaunch.
        DataManager::Instance().SaveDataAll();
        damage();
        // The raw bytes are read after the damage and before the relaunch, because the copy must
        // hold exactly what was found.
        const auto content = ReadFile(FileOf("MAP"));
        Relaunch();
        EXPECT_EQ(AllRecords(), expected);
        // This save writes MAP anew. The copy is checked only afterwards, to show that saving over
        // the record does not cost the player the damaged original.
        DataManager::Instance().SaveDataAll();
        EXPECT_EQ(ReadFile(FileOf("MAP") + ".damaged"), content);
        fs::remove(FileOf("MAP") + ".damaged");
    }
}

TEST_F(Saving, ARecordThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    // Names, kinds and contents of everything in the data folder.
    const auto folder = [this] {
        std::map<std::string, std::string> seen;
        // The iterator does not follow links to directories by default, and names are made
        // relative so that two snapshots compare by content alone.
        for (const auto& entry : fs::recursive_directory_iterator(dataDir.path())) {
            const auto name = entry.path().lexically_relative(dataDir.path()).string();
            // symlink_status looks at the entry itself. Following the link that points to itself
            // would fail, and reading a pipe without a writer would block, so only regular files
            // are read.
            const bool isFile = fs::is_regular_file(entry.symlink_status());
            seen[name] = isFile ? ReadFile(entry.path().string()).value_or("") : "(not a file)";
        }
        return seen;
    };
    // Three things that exist but cannot be read as a file: a directory, a named pipe and a link
    // to itself. The pipe also shows that loading does not wait for a writer.
    const std::function<void(const std::string&)> unreadable[] = {
        [](const std::string& path) { fs::create_directory(path); },
        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [](const std::string& path) { fs::create_symlink(path, path); },
    };
    PlayALittle();
    DataManager::Instance().SaveDataAll();
    // Beside it, a record that loading would set aside and one that loading would mend and write.
    WriteFileAtomically(FileOf("MAP"), "scribble");
    DataManager::WriteRecordJson("TUTORIAL", R"({"data":{"uiTutorialStep":1}})");
    // The first record read, and one read after those two.
    for (const char* key : {"CURRENCY", "SOLIDER"}) {
        // Kept so that the end of the round can restore the file; otherwise the next kind of
        // obstacle would meet a folder already changed.
        const auto saved = ReadFile(FileOf(key));
        for (const auto& makeUnreadable : unreadable) {
            SCOPED_TRACE(key);
            fs::remove(FileOf(key));
            makeUnreadable(FileOf(key));
            const auto before = folder();
            // The start must fail rather than carry on with defaults, since a later save would
            // then replace a record that may only be unreachable for now.
            EXPECT_THROW(Relaunch(), UnreadableSave);
            // A frame and a flush give writes staged before the failure their chance to reach the
            // disk. The folder must still match, so neither the damaged MAP nor the mended
            // TUTORIAL may have been touched.
            Step();
            Journal().Flush();
            EXPECT_EQ(folder(), before);
            fs::remove(FileOf(key));
            WriteFileAtomically(FileOf(key), *saved);
        }
    }
}

TEST_F(Saving, PreferencesWaitForTheRecordsThatChangedWithThemAndGoInTheSameSave) {
    // Gets the writes of the start itself out of the way, so that the journal's state below comes
    // from the reward alone.
    Step();
    Journal().Flush();
    // As a reward that lands after the records of the frame were staged: its mark is a preference.
    Data<DataCurrency>().AddCurrency(kGem, 5);
    Preferences::SetInt("GIFT_MARK", 1);
    // The gems are changed but not yet staged. Writing the mark now could leave, after a crash, a
    // gift marked as given without its gems, so the journal is held until the next frame stages
    // the records too.
    Preferences::Save();
    EXPECT_TRUE(Journal().IsHeld());
    Step();
    EXPECT_FALSE(Journal().IsHeld());
    Journal().Flush();
    Relaunch();
    EXPECT_EQ(Data<DataCurrency>().GetCurrency(kGem), 5);
    EXPECT_EQ(Preferences::GetInt("GIFT_MARK", 0), 1);
}

TEST_F(Saving, AFailureIsReportedWithLoggingOffAndNoRecordOfThatSaveIsWritten) {
    Log::SetEnabled(false);
    // A directory that is not empty stands where the PLAYER file belongs, so the file cannot be
    // put in its place.
    fs::create_directories(FileOf("PLAYER") + "/in-the-way");
    DataManager::Instance().beforeSave.Add(scene(), [] { throw std::runtime_error("unsettled"); });
    DataManager::Instance().SaveDataAll();
    // Two faults in this order: the listener fails first, and its exception does not keep the save
    // from going on to the records, where PLAYER fails.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("unsettled"), HasSubstr("PLAYER")));
    // A save is one: the records beside the one that failed are not written either.
    EXPECT_FALSE(fs::exists(FileOf("SOLIDER_DAILY_SHOP")));
    // Preferences belong to the same save, so they are held back along with the records.
    EXPECT_FALSE(fs::exists(DataPath("preferences.json")));
}

TEST_F(Saving, AFailedWriteLeavesTheOldFileWholeAndIsToldOncePerStreak) {
    int told = 0;
    DataManager::Instance().saveFailed.Add(scene(), [&] { ++told; });
    // A directory at the path of the temporary file makes the write fail before the real file is
    // touched.
    const std::string inTheWay = FileOf("CURRENCY") + ".tmp";
    Data<DataCurrency>().AddCurrency(kGold, 5);
    DataManager::Instance().SaveDataAll();
    const auto saved = ReadFile(FileOf("CURRENCY"));

    Data<DataCurrency>().AddCurrency(kGold, 7);
    fs::create_directories(inTheWay);
    // Two failures in a row leave two faults in the log but call saveFailed once. The file still
    // holds the 5 gold of the good save, while the 7 added since live in memory only.
    DataManager::Instance().SaveDataAll();
    DataManager::Instance().SaveDataAll();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ReadFile(FileOf("CURRENCY")), saved);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("CURRENCY.tmp"), HasSubstr("CURRENCY.tmp")));

    // A save that writes every record ends the streak, so that the next failure is told again.
    fs::remove(inTheWay);
    DataManager::Instance().SaveDataAll();
    fs::create_directories(inTheWay);
    // No data has changed since the good save, yet this one attempts the file again, so its
    // failure begins a new streak and brings the count to 2.
    DataManager::Instance().SaveDataAll();
    EXPECT_EQ(told, 2);
    TakeFaults();
    Relaunch();
    // 5 and 7: the gold added before the failed saves was written by the good save between them.
    EXPECT_EQ(Data<DataCurrency>().GetCurrency(kGold), 12);
}

TEST_F(Saving, AnEntryOfAnUnknownKindIsKeptInACopyRatherThanDroppedQuietly) {
    // The kinds are pieces of JSON, so the name carries its own quotes and the number has none.
    // Both forms are accepted for enums elsewhere, and here neither matches a known currency.
    for (const std::string_view kind : {R"("Platinum")", "9"}) {
        SCOPED_TRACE(kind);
        DataManager::Instance().SaveDataAll();
        // Doubled braces come out of fmt as single ones; the lone pair takes the kind. The Gem
        // entry stays valid, so that a loss of the whole record would show.
        DataManager::WriteRecordJson("CURRENCY",
                                     fmt::format(R"({{"dataList":[{{"key":"gem","id":1,"type":"Gem",)"
                                                 R"("value":3}},{{"key":"gold","id":2,"type":{},"value":5}}]}})",
                                                 kind));
        const auto content = ReadFile(FileOf("CURRENCY"));
        Relaunch();
        // What could be read is used; the whole record, with the entry that could not, is kept beside it.
        EXPECT_EQ(Data<DataCurrency>().GetCurrency(kGem), 3);
        EXPECT_EQ(ReadFile(FileOf("CURRENCY") + ".damaged"), content);
        fs::remove(FileOf("CURRENCY") + ".damaged");
    }
}

TEST_F(Saving, MissingNullAndExtraMembersLeaveTheDefaults) {
    const auto fresh = AllRecords();
    // A root of null is valid JSON but not an object, so it yields the defaults and counts as
    // damage, unlike the null members tried further down.
    for (const auto key : kKeys) DataManager::WriteRecordJson(key, "null");
    Relaunch();
    EXPECT_EQ(AllRecords(), fresh);
    // A record that is null was not written by the game: it is kept, as any other damage is.
    for (const auto key : kKeys) {
        EXPECT_TRUE(fs::exists(FileOf(key) + ".damaged")) << key;
        fs::remove(FileOf(key) + ".damaged");
    }

    // Here the root is an object. Unknown members are ignored and null ones count as absent, so no
    // copy is set aside.
    for (const auto key : kKeys) {
        DataManager::WriteRecordJson(
            key, R"({"extra":[1],"dataList":null,"data":null,"battleData":null,"lsStagePass":null})");
    }
    Relaunch();
    for (const auto key : kKeys) {
        EXPECT_FALSE(fs::exists(FileOf(key) + ".damaged")) << key;
        if (key == "SOLIDER" || key == "STAGE") continue;
        EXPECT_EQ(Json(key), fresh.at(key));
    }
    // The lists stay empty instead of being filled again, but Fighter is always put back among the
    // unlocked kinds. Asking the level of a kind without an entry gives 1.
    EXPECT_EQ(Json("SOLIDER"), R"({"dataList":[],"teamList":[],"unlockList":["Fighter"]})");
    EXPECT_EQ(Data<DataSolider>().GetLevel(Wizard), 1);
    EXPECT_FALSE(Data<DataPlayer>().IsPassedStage(0));
    EXPECT_FALSE(Data<DataPlayer>().IsPassedStage(0)) << "asking must not pass the stage";
}

// Values out of range are brought to the nearest limit and entries that make no sense are dropped.
// Player level 999 becomes 20 and experience -4 becomes 0; the passed stages [3,3,-1,9000,1]
// become [3,1], losing the repeat, the negative and the one past the table but keeping their
// order.
TEST_F(Saving, ValuesThatTheTablesCannotHoldAreRepaired) {
    // The third text is a fragment to be found in the repaired record, not the whole of it. For
    // example, a stored amount of 1e30 gold becomes 2147483647, the largest int, and the missing
    // gem entry is added with 0.
    const struct {
        std::string_view key, saved, repaired;
    } cases[] = {
        {"PLAYER", R"({"levelPlayer":999,"expPlayer":-4})", R"("expPlayer":0,"levelPlayer":20)"},
        {"PLAYER", R"({"levelPlayer":-1,"lsStagePass":[3,3,-1,9000,1]})", R"("lsStagePass":[3,1])"},
        {"PLAYER", R"({"battleData":{"isClaim":false,"itemType":"Ruby","value":9}})", R"("isClaim":true)"},
        {"CURRENCY", R"({"dataList":[{"type":"Ruby"},{"type":2,"value":1e30}]})",
         R"([{"key":"","id":0,"type":"Gold","value":2147483647},{"key":"gem","id":1,"type":"Gem","value":0}])"},
        {"CURRENCY", R"({"dataList":[{"type":"Gem","value":-7},{"type":"Gold","value":5}]})",
         R"("type":"Gem","value":0},{"key":"","id":0,"type":"Gold","value":5}])"},
        {"SOLIDER", R"({"dataList":[{"stringId":"Archer","level":999,"currentExp":-1}]})",
         R"({"index":1,"stringId":"Archer","level":20,"currentExp":0})"},
        {"SOLIDER", R"({"teamList":["Dragon","Leroy",1,1,2,3,4,5],"unlockList":["None",57,"Wizard"]})",
         R"("teamList":["Archer","Wizard","Priest","Rearguard"],"unlockList":["Wizard","Fighter"])"},
        {"MAP", R"({"dataList":[{"numberPassStage":99,"isLock":true},{"numberPassStage":-1}]})",
         R"("numberPassStage":10,"isLock":false},{"id":1,"numberPassStage":0,"isLock":false},{"id":2,"numberPassStage":0,"isLock":true})"},
        {"MAP", R"({"dataList":[{},{},{},{},{},{},{},{}]})", R"({"id":5,"numberPassStage":0,"isLock":false}]})"},
        {"EXARCH", R"({"dataList":[{"level":-1},{}]})", R"("level":1,"isUnlock":false}]})"},
        {"LOOT", R"({"maxHorse":-3,"dataList":[{"index":7,"type":"Cursed","stage":"Done"},{},{},{}]})",
         R"({"maxHorse":1,"dataList":[{"index":0,"type":"None","timeRemaining":"0001-01-01T00:00:00.0000000","stage":"None")"},
        {"LOOT", R"({"dataList":[{"type":"Rare"},{},{},{},{}]})", R"([{"index":0,"type":"None")"},
        {"BUILDING",
         R"({"dataList":[{"buildingType":"Moat"},{"buildingType":"HpHouse","level":999,"buildingState":"Upgrading"}]})",
         R"([{"buildingType":"HpHouse","id":0,"level":10,"buildingState":"BuildDone","timeUpgrading":"0001-01-01T00:00:00.0000000"},)"
         R"({"buildingType":"MainHouse","id":0,"level":1)"},
        {"TUTORIAL", R"({"data":{"tutorialIndex":-1,"uiTutorialStep":999}})",
         R"(:0,"isPass":false,"uiTutorialStep":10)"},
        {"DAILY_REWARD", R"({"CurrentRewardDailyLogin":-9})", R"("CurrentRewardDailyLogin":-1)"},
        {"DAILY_SHOP", R"({"dailyShopSaveDatas":[{"characterType":0},{"characterType":0},{"characterType":"Leroy"}]})",
         R"("Fighter"},{"characterType":"None"},{"characterType":"None"}])"},
        {"SOLIDER_DAILY_SHOP", R"({"dailyShopSaveDatas":[{"characterType":"Dragon"},{"characterType":1,"level":-1}]})",
         R"([{"characterType":"Archer","isBuy":false,"level":1}])"}};
    // Repaired records stay in the folder while later cases run, so a case must not rely on
    // another record being fresh. The saved text is printed on failure because several cases share
    // a key.
    for (const auto& [key, saved, repaired] : cases) {
        DataManager::WriteRecordJson(key, saved);
        Relaunch();
        EXPECT_THAT(Json(key), HasSubstr(std::string(repaired))) << saved;
    }
}

TEST_F(Saving, AHomeTutorialStepThatCannotBeResumedMovesAndIsSavedWithTheFirstFrame) {
    // Each pair is the step in the file and the step after loading. Steps 5 and 6 go back to 4 and
    // step 8 to 7, while 9 moves forward to 10; 3 and 7 can be resumed as they are.
    for (const auto& [saved, loaded] : {std::pair{1, 0}, {3, 3}, {5, 4}, {6, 4}, {7, 7}, {8, 7}, {9, 10}}) {
        DataManager::WriteRecordJson("TUTORIAL", fmt::format(R"({{"data":{{"uiTutorialStep":{}}}}})", saved));
        Relaunch();
        // Not before: a start that finds a later record it cannot read must have written nothing.
        Step();
        Journal().Flush();
        EXPECT_EQ(Data<DataTutorial>().DataSave().data.uiTutorialStep, loaded);
        // The check above reads the module's memory; this one reads the stored record, to show
        // that the moved step was written too.
        EXPECT_EQ(DataManager::Instance().LoadDataSave("TUTORIAL", TutorialSave{}).data.uiTutorialStep, loaded);
    }
}

TEST_F(Saving, StampingTheInstallTimeAlsoWritesItsPreference) {
    EXPECT_EQ(DataManager::TimeInstallGame(), DateTime::UnixEpoch());
    // The preference holds its value before any stamp is made, as digits in a string, and stands
    // for the same epoch as the line above.
    EXPECT_EQ(Preferences::GetString("TIME_INSTALL_GAME"), "5233041986427387904");

    Data<DataPlayer>().UpdateTimeInstallGame();
    const DateTime stamped = Data<DataPlayer>().DataSave().timeInstallGame;
    Step();
    Relaunch();
    EXPECT_EQ(stamped.Year(), 2027);
    EXPECT_EQ(DataManager::TimeInstallGame(), stamped);
}

TEST_F(Saving, AClaimDayReadsBackAsTheSameDayInEveryTimeZone) {
    // The test clock stands at 09:00 UTC on 4 January 2027, the same date in all three zones.
    // Midnight in PST8 comes 28,800 seconds after that of UTC, and in ICT-7 25,200 seconds before
    // it.
    for (const auto& [name, unixMidnight] :
         {std::pair{"PST8", 1'799'049'600}, {"UTC0", 1'799'020'800}, {"ICT-7", 1'798'995'600}}) {
        const TimeZone zone(name);
        const DateTime midnight = DateTime::Now().Date();
        EXPECT_EQ(DailyRewardSaveData::DateTimeToUnix(midnight), unixMidnight) << name;
        EXPECT_EQ(DailyRewardSaveData::UnixTimeToDateTime(unixMidnight), midnight) << name;
    }
    // A number of seconds far beyond the calendar stops in the last year a DateTime can hold
    // instead of overflowing.
    EXPECT_EQ(DailyRewardSaveData::UnixTimeToDateTime(INT64_MAX).Year(), 9999);
}

using Modules = test::DataTest;

TEST_F(Modules, CurrencyIsAnnouncedAtLoadAndOnEveryChangeAndStopsAtItsLimits) {
    std::vector<CurrencyEventData> heard;
    // The listeners must be in place before the first Step, because the opening amounts are
    // announced there.
    for (const auto key : {ObserverKey::SET_CURRENCY, ObserverKey::ADD_CURRENCY}) {
        Observer::Instance().AddListener<CurrencyEventData>(key, scene(), [&](auto event) { heard.push_back(event); });
    }
    Step();
    auto& currency = Data<DataCurrency>();
    currency.AddCurrency(kGold, -50);
    // Gem is announced before gold at load. A negative amount is accepted by AddCurrency and may
    // take the purse below zero, whereas UseCurrency refuses to spend what is not there.
    EXPECT_EQ(heard, (std::vector<CurrencyEventData>{{kGem, 0}, {kGold, 0}, {kGold, -50}}));
    EXPECT_FALSE(currency.UseCurrency(kGold, 1));

    // From -50 this would pass the smallest int, so the sum stops at INT_MIN.
    currency.AddCurrency(kGold, INT_MIN);
    EXPECT_EQ(currency.GetCurrency(kGold), INT_MIN);
    currency.AddCurrency(kGem, INT_MAX);
    currency.AddCurrency(kGem, 1);
    // Removing INT_MIN means adding its opposite, which does not fit an int. The result must still
    // stop at INT_MAX and not wrap round.
    currency.RemoveCurrency(kGem, INT_MIN);
    EXPECT_EQ(currency.GetCurrency(kGem), INT_MAX);
}

TEST_F(Modules, ThePlayerLevelStopsAtTwenty) {
    RelaunchWith("PLAYER", R"({"levelPlayer":19})");
    std::vector<int> levels;
    Observer::Instance().AddListener<int>(ObserverKey::UPGRADE_PLAYER_LEVEL, scene(),
                                          [&](int level) { levels.push_back(level); });
    auto& player = Data<DataPlayer>();
    player.AddExpPlayer(40, 0);
    EXPECT_EQ(player.DataSave().expPlayer, 40);
    // Reaches level 20 from 19. The next call asks for one more level and changes nothing: the
    // listener hears 20 once, and experience at the top level stays 0.
    player.AddExpPlayer(120, 1);
    player.AddExpPlayer(50, 1);
    EXPECT_EQ(player.DataSave().expPlayer, 0);
    EXPECT_THAT(levels, ElementsAre(20));
}

TEST_F(Modules, AMapIsPlayedStageByStageAndItsLastStageIsReplayed) {
    auto& maps = Data<DataMap>();
    EXPECT_FALSE(maps.SetMapIndex(2));
    EXPECT_FALSE(maps.CanFight());

    // Unlocking also makes map 1 the one being played, since the wins that follow are counted
    // there.
    maps.UnlockNewMap(1);
    maps.OnWinStage();
    // Stage ids run on across maps, ten to a map: map 1 with one stage passed plays 1 * 10 + 1 =
    // 11. The display counts from 1 within the map, hence "2".
    EXPECT_EQ(maps.GetPlayStageId(), 11);
    EXPECT_EQ(maps.GetStageDisplay(), "2");
    // Thirteen wins in all, but the count stops at 10 and play stays on stage 19, the map's last.
    // Finishing a map does not unlock the next one by itself.
    for (int win = 0; win < 12; ++win) maps.OnWinStage();
    EXPECT_EQ(maps.GetNumberStagePass(1), 10);
    EXPECT_EQ(maps.GetPlayStageId(), 19);
    EXPECT_EQ(maps.GetStageDisplay(), "10");
    EXPECT_EQ(maps.GetHighestMapUnlock(), 1);
    EXPECT_EQ(maps.GetStageId(0), 0);
}

TEST_F(Modules, ExperienceUnlocksALockedKindAndSurvivesAFailingListener) {
    // This listener throws on the announcement of experience, and the grants below must take
    // effect regardless.
    Observer::Instance().AddListener(ObserverKey::ADD_EXP, scene(), [] { throw std::runtime_error("listener"); });
    auto& soldiers = Data<DataSolider>();
    soldiers.AddExp(Leroy, 10);
    // The first grant to a locked kind is used up by unlocking it, so its 30 points do not count;
    // the second grant does. Leroy's grant unlocks nothing.
    soldiers.AddExp(Archer, 30);
    EXPECT_THAT(soldiers.GetUnLockList(), ElementsAre(Fighter, Archer));
    EXPECT_EQ(soldiers.GetExp(Archer), 0);
    soldiers.AddExp(Archer, 30);
    EXPECT_EQ(soldiers.GetExp(Archer), 30);
    EXPECT_THAT(soldiers.GetLockList(Constant::SoldierRarity::Common), ElementsAre(Wizard));
}

TEST_F(Modules, AnUpgradeSpendsItsPriceGivesWhatItPromisedAndRestocksTheDailyCard) {
    auto& soldiers = Data<DataSolider>();
    auto& shop = Data<DataSoliderDailyShop>();
    shop.CreateNewData(Fighter, 1);
    // Marks the card as bought, so that the later check can only pass if the upgrade made it
    // available again.
    shop.ChangeDataItem(Fighter);
    EXPECT_FALSE(shop.IsCanBuyItem());

    // The price and the promised health belong to the current level, so both are read before the
    // upgrade moves on to the next.
    const int cost = soldiers.GetCostUpGrade(Fighter);
    const float promised = soldiers.GetHp(Fighter) + soldiers.GetHpUpgrade(Fighter);
    soldiers.AddExp(Fighter, soldiers.GetExpNeeded(Fighter) + 3);
    soldiers.OnUpgradeLevel(Fighter);
    EXPECT_EQ(soldiers.GetLevel(Fighter), 2);
    EXPECT_EQ(soldiers.GetExp(Fighter), 3);
    EXPECT_FLOAT_EQ(soldiers.GetHp(Fighter), promised);
    // The purse began at 0, so paying leaves it at minus the price.
    EXPECT_EQ(Data<DataCurrency>().GetCurrency(kGold), -cost);
    EXPECT_TRUE(shop.IsCanBuyItem());

    // Replaces the whole entry through the reference. At the top level there is no next row: the
    // experience needed equals what is held, and an upgrade adds no damage.
    soldiers.GetDataSave(Fighter) = {0, "Fighter", kMaxSoldierLevel, 99'999};
    EXPECT_FALSE(soldiers.IsCanUpgrade(Fighter));
    EXPECT_EQ(soldiers.GetExpNeeded(Fighter), 99'999);
    EXPECT_EQ(soldiers.GetDamageUpgrade(Fighter), 0);
}

TEST_F(Modules, LootTakesTheFirstFreeSlotAndAnArrivedPackStillHoldsItsHorse) {
    auto& loot = Data<DataLoot>();
    for (const auto type : {LootType::Common, LootType::Rare, LootType::Epic, LootType::Royal, LootType::Myth}) {
        loot.AddLoot({type, LootStage::CanTransport});
    }
    EXPECT_EQ(loot.DataSave().GetData(3)->type, LootType::Royal);
    loot.RemoveLoot(1);
    loot.AddLoot({LootType::Myth, LootStage::CanTransport});
    EXPECT_EQ(loot.DataSave().GetData(1)->type, LootType::Myth);
    // The stage passed to AddLoot is not kept: a stored pack starts at None.
    EXPECT_EQ(loot.DataSave().GetData(1)->stage, LootStage::None);

    loot.UpdateTimeRemaining(2, DateTime::Now(), LootStage::Transporting);
    EXPECT_FALSE(loot.DataSave().CanTransport());
    loot.UpdateTimeRemaining(2, DateTime::Now(), LootStage::Done);
    // CanTransport looks at whether a pack is on its way, so an arrival clears it. The horse count
    // still includes the arrived pack, which is why it stays 0.
    EXPECT_TRUE(loot.DataSave().CanTransport());
    EXPECT_EQ(loot.DataSave().GetNumberHorseRemain(), 0);
}

class SaveNotice : public test::PlayTest {
protected:
    /// What the commands failed with, or nothing.
    std::string FailureOf(const std::string& commands) {
        try {
            Do(commands);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(SaveNotice, ThePlayerIsToldInTheGameOnceForEachStreakOfFailedSaves) {
    Do("start\nenter\nwait 1");
    const std::string inTheWay = dataDir.path() + "/Kestrune/PLAYER.tmp";
    fs::create_directories(inTheWay);
    // The save made on going to the background fails, and the command reports that fault as its
    // own error.
    EXPECT_THAT(FailureOf("background"), HasSubstr("Saving PLAYER"));
    // The notice is looked for once the game is back in front, then must go away by itself, so
    // that the check after the second failure cannot see the first notice.
    Do("foreground\nuntil \"could not be saved\" 1\nlegible\nwait 3\nhidden UINotify");
    EXPECT_THAT(FailureOf("background"), HasSubstr("Saving PLAYER"));
    Do("foreground\nwait 0.5\nhidden UINotify");

    fs::remove(inTheWay);
    // A trip with the path clear saves well and ends the streak, so the next failure must be shown
    // again.
    Do("background\nforeground");
    fs::create_directories(inTheWay);
    EXPECT_THAT(FailureOf("background"), HasSubstr("Saving PLAYER"));
    Do("foreground\nuntil \"could not be saved\" 1");
}

}  // namespace
}  // namespace game
