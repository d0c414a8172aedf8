/*
 * Runs the game's ads, store, analytics, remote values and common overlays against local services
 * whose offers, network and files the tests control. Each test starts from a launched app, acts
 * through the controllers or by tapping the overlays, lets time run, and then reads balances,
 * callback results or the events in the analytics file. Launching again within a test stands for
 * the app being killed, so what is checked afterwards has come through the saved files. Some tests
 * swap a service, or put something else in place of a file, to reach timings that the local ones
 * do not give.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_controller.h"
#include "app/time_manager.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_player.h"
#include "data/modules/data_tutorial.h"
#include "data/rewards/loot_pack.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "scenes/common/service_overlays.h"
#include "services/ads/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/local/local_services.h"
#include "services/remote_config_controller.h"
#include "services/store/iap_controller.h"
#include "services/store/pack_claims.h"
#include "services/store/paid_goods.h"
#include "support/balances.h"
#include "support/data_test.h"
#include "ui/popups/ui_notify.h"
#include "ui/popups/waiting_box.h"

namespace game {
namespace {

using Constant::IapType;
using Constant::ReasonWatchVideo;
using Constant::RewardAdStatus;
using Constant::ShowResult;
using test::Gems;
using test::Gold;
using testing::ElementsAre;
using testing::IsEmpty;

class Services : public test::DataTest {
protected:
    Services() { Launch(); }

    /// Kills the app and starts it again.
    void Launch(bool online = true, float seconds = 0.5f) {
        Relaunch();
        // The network is set before the controller exists, so the controller meets it on its first
        // frame. With zero seconds a test can still act before the services have started.
        Local().network.reachable = online;
        scene().AddChild("GameController").Add<GameController>();
        BuildServiceOverlays(scene());
        Run(seconds);
    }

    void TapOn(std::string_view name) {
        Run(0.5f);
        const Node* control = Scenes::Root().Find(name);
        // A failed assertion leaves this helper and not the test, which goes on without the tap.
        ASSERT_TRUE(control) << name;
        Tap(control->WorldPosition());
        Run(0.2f);
    }

    /// The events sent since the last call, as "name parameter=value".
    std::vector<std::string> TakeEvents() {
        // Events are written apart from the caller, so the file is complete only after a flush.
        // Removing it once it is read is what makes each call return only newer events.
        Outside().analytics->Flush();
        const std::string path = DataPath(LocalAnalytics::kFile);
        std::istringstream file(ReadFile(path).value_or(""));
        std::filesystem::remove(path);
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);) {
            auto json = nlohmann::json::parse(line);
            events.push_back(json["event"]);
            for (const auto& [name, value] : json["parameters"].items()) {
                // The JSON library keeps the keys of an object sorted, so several parameters come
                // out by name. A value that is not a string throws here.
                events.back() += " " + name + "=" + value.get<std::string>();
            }
        }
        return events;
    }

    RewardAdStatus AskForAd() {
        // Each answer is added to results, which is never cleared, so a test sees the answers to
        // all its asks in order.
        return Ads().ShowAdsReward({scene(), [this](ShowResult result) { results.push_back(result); }},
                                   ReasonWatchVideo::Main_Menu);
    }

    void Install() {
        TimeManager::RequestCurrentTime();
        Data<DataPlayer>().UpdateTimeInstallGame();
    }

    // Moves the clock without running a frame, so timers in the scene do not advance with it.
    void PassSeconds(std::int64_t seconds) { clockMicroseconds += seconds * 1'000'000; }
    static bool IsMusicPlaying() { return Scenes::Find<AudioSource>()->IsPlaying(); }
    static const IAPPack& PackOf(IapType type) { return *Table<IAPDatabase>().GetItemPack(type); }

    std::vector<ShowResult> results;
};

TEST_F(Services, AWatchedVideoPausesTheMusicAndPaysOnce) {
    EXPECT_EQ(AskForAd(), RewardAdStatus::ShowVideoReward);
    Run(1);
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_THAT(results, IsEmpty());
    // Together with the second before, this ends 0.2 seconds after the video does.
    Run(TestAdCard::kSeconds - 0.8f);
    EXPECT_THAT(results, ElementsAre(ShowResult::Finished));
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_FALSE(Scenes::Find<TestAdCard>() || Scenes::Find<WaitingBox>());
    Run(10);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_THAT(TakeEvents(), ElementsAre("video_reward reason=Main_Menu", "Watch_Main_Menu"));
}

TEST_F(Services, ASkippedOrFailedVideoAnswersAfterTheWait) {
    AskForAd();
    TapOn("adClose");
    // About 4.7 seconds after the close the box still holds back the answer, and a second later it
    // is gone.
    Run(4.5f);
    EXPECT_TRUE(Scenes::Find<WaitingBox>());
    EXPECT_THAT(results, IsEmpty());
    Run(1);
    EXPECT_FALSE(Scenes::Find<WaitingBox>());

    Local().ads.SetOffer({.failing = true});
    AskForAd();
    // A second ask while the first is pending gets no answer of its own, which is why only one
    // Failed is expected.
    AskForAd();
    Run(12);
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped, ShowResult::Failed));
}

TEST_F(Services, ARewardThatComesAfterTheCloseIsHandedOverAtTheNextSecond) {
    struct LateAds final : AdService {
        void Init(std::string_view, const Object&, AdListener& heard) override { listener = &heard; }
        void SetAppPaused(bool) override {}
        bool IsRewardedVideoAvailable() const override { return true; }
        void ShowRewardedVideo(std::string_view) override { listener->RewardedVideoAdClosedEvent(); }
        void LoadInterstitial() override {}
        bool IsInterstitialReady() const override { return false; }
        void ShowInterstitial(std::string_view) override {}
        AdListener* listener = nullptr;
    } late;
    // No frame has run yet, so the replacement is in place before the controller starts the ad
    // service and hands it the listener in the Step below.
    Launch(true, 0);
    Outside().ads = &late;
    Step();

    AskForAd();
    Run(2.5f);
    late.listener->RewardedVideoAdRewardedEvent("Main_Menu");
    // The answer is not given when the reward arrives but at the next whole second: at 2.9 seconds
    // there is none, and at 3.1 it is there.
    Run(0.4f);
    EXPECT_THAT(results, IsEmpty());
    Run(0.2f);
    EXPECT_THAT(results, ElementsAre(ShowResult::Finished));
}

TEST_F(Services, AnInterstitialStandsInAndAnswersEvenWhenItFails) {
    Local().ads.SetOffer({.video = false});
    Time::SetScale(2);
    EXPECT_EQ(AskForAd(), RewardAdStatus::ShowInterstitialReward);
    Run(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("adClose");
    // Closing the ad sets the scale to 1 and does not bring back the 2 from before.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("video_reward reason=Main_Menu"));
    EXPECT_TRUE(Ads().IsLoaded()) << "the next one is loaded at once";

    Local().ads.SetOffer({.video = false, .failing = true});
    AskForAd();
    Run(1);
    EXPECT_THAT(results, ElementsAre(ShowResult::Finished, ShowResult::Failed));
}

TEST_F(Services, TheBackKeyClosesAnAdOrAPurchaseAndDoesNotReachTheGameBeneath) {
    const auto gameHearsBack = [&] {
        app->SendKey(Key::Back, false);
        Step();
        // The release is read right after its own frame, before more frames run.
        const bool heard = Input::KeyReleased(Key::Back);
        Run(0.2f);
        return heard;
    };
    AskForAd();
    EXPECT_FALSE(gameHearsBack());
    EXPECT_FALSE(Scenes::Find<TestAdCard>());
    Store().BuyProduct(IapType::GEM_1);
    EXPECT_FALSE(gameHearsBack());
    EXPECT_FALSE(Scenes::Find<TestPurchaseSheet>());
    EXPECT_EQ(PackOf(IapType::GEM_1).CountBuyPack(), 0);
    // With nothing left on top the game does hear the key, which shows that the earlier silence
    // came from the overlays.
    EXPECT_TRUE(gameHearsBack());
}

TEST_F(Services, WithoutAnAdOrANetworkNobodyIsAnswered) {
    Local().ads.SetOffer({.video = false, .interstitial = false});
    EXPECT_EQ(AskForAd(), RewardAdStatus::NoVideoNoInterstitialReward);
    Local().ads.SetOffer({});
    Local().network.reachable = false;
    // In both cases the returned status is all that the caller gets, as the callback is never
    // called.
    EXPECT_EQ(AskForAd(), RewardAdStatus::NoInternet);
    Run(12);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Services, APurchaseWithoutAPopupIsCreditedAndOnlyTheFirstIsDoubled) {
    const int before = Gems(), amount = PackOf(IapType::GEM_2).itemsResult.front().amount;
    Store().BuyProduct(IapType::GEM_2);
    TapOn("storeCancel");
    EXPECT_EQ(Gems(), before);

    // These are totals: the first purchase pays double and makes 2, the next adds one and makes 3.
    // Of the two requests in each round only one leads to a sheet, so a single confirmation leaves
    // none open.
    for (const int packs : {2, 3}) {
        Store().BuyProduct(IapType::GEM_2);
        Store().BuyProduct(IapType::GEM_2);
        TapOn("storeConfirm");
        EXPECT_EQ(Gems(), before + packs * amount);
        EXPECT_FALSE(Scenes::Find<TestPurchaseSheet>());
    }
    EXPECT_EQ(PackOf(IapType::GEM_2).CountBuyPack(), 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("first_purchase reason=gem2", "IAP shortID=gem2", "IAP shortID=gem2"));
}

TEST_F(Services, WhatAPopupHoldsIsCreditedOnceHoweverItEnds) {
    for (const std::string ending : {"ok", "closed", "quit", "killed"}) {
        SCOPED_TRACE(ending);
        const int before = Gems();
        // The items are read before buying, because the first purchase of a pack is doubled and
        // the count changes with it.
        const ItemsInGame bought = Packs::NextItems(PackOf(IapType::GEM_1)).front();
        auto& popup = scene().AddChild("Popup").Add<Component>();
        // The popup claims the goods as they are bought, so confirming the purchase must not
        // credit them yet.
        Packs::Bought().Add(popup, [&](const Pack&) { PaidGoods::HoldFor(popup); });
        Store().BuyProduct(IapType::GEM_1);
        TapOn("storeConfirm");
        EXPECT_EQ(Gems(), before);

        // A kill has no branch of its own: nothing is done, and the Launch below ends the app as
        // it stands.
        if (ending == "closed") popup.node().SetActive(false);
        if (ending == "ok") PaidGoods::Deliver(bought);
        if (ending == "quit") app->Quit();
        // The first launch pays what was still owed. Delivering by hand and launching once more
        // must then add nothing.
        for (int launches = 0; launches < 2; ++launches) {
            Launch();
            PaidGoods::Deliver(bought);
            EXPECT_EQ(Gems(), before + bought.amount);
        }
    }
}

TEST_F(Services, AKillBetweenTheWritesOfADeliveryCreditsItOnce) {
    namespace fs = std::filesystem;
    const auto readFiles = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(DataPath(""))) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path().string()).value();
        }
        return files;
    };
    const int gems = Gems();
    PaidGoods::Owe({{.itemType = Constant::ItemType::Gem, .amount = 70}});
    const auto before = readFiles();
    PaidGoods::DeliverAll();
    const auto after = readFiles();
    // If the delivery had changed no file, the loop below would check nothing and still pass.
    ASSERT_NE(before, after);

    // For each file that the delivery changed, the disk is set as if that one write were missing:
    // this file gets its old content and the others their new. Whichever it is, the next launch
    // must end with 70 more gems, neither 0 nor 140.
    for (const auto& [unwritten, old] : before) {
        if (old == after.at(unwritten)) continue;
        for (const auto& [path, content] : after) {
            std::ofstream(path, std::ios::binary) << (path == unwritten ? old : content);
        }
        Launch();
        EXPECT_EQ(Gems(), gems + 70) << unwritten;
    }
}

TEST_F(Services, TheStarterPackGivesItsItemsAndItsChestWithoutItsCell) {
    const int gold = Gold(), gems = Gems();
    const auto items = PackOf(IapType::STARTER_PACK).itemsResult;
    Store().BuyProduct(IapType::STARTER_PACK);
    TapOn("storeConfirm");
    Launch();
    const LootPack& chest = *Table<LootShopDatabase>().GetLootPack(Packs::kStarterLoot);
    EXPECT_EQ(Gems(), gems + items.at(1).amount);
    // The chest adds a random amount of gold, at least goldMin and less than goldMax, on top of
    // the pack's own.
    EXPECT_GE(Gold(), gold + items.at(0).amount + chest.goldMin);
    EXPECT_LT(Gold(), gold + items.at(0).amount + chest.goldMax);
    EXPECT_TRUE(Data<DataPlayer>().DataSave().isBuyStarterPack);
}

TEST_F(Services, AGoldPackNeedsAllItsGems) {
    const GoldPack pack = Table<GoldShopDatabase>().packItems.front();
    const int gold = Gold();
    // Brings the balance to one gem below the price. With 30 gems and a price of 80 it adds 49 and
    // leaves 79, so the next single gem makes it exact.
    Data<DataCurrency>().AddCurrency(CurrencyType::Gem, pack.cost - 1 - Gems());
    EXPECT_FALSE(Packs::BuyWithGems(pack));
    EXPECT_TRUE(Scenes::Find<UINotify>());
    Data<DataCurrency>().AddCurrency(CurrencyType::Gem, 1);
    EXPECT_TRUE(Packs::BuyWithGems(pack));
    Launch();
    EXPECT_EQ(Gems(), 0);
    // The first purchase of a gold pack is doubled too, and the relaunch shows that it was saved.
    EXPECT_EQ(Gold(), gold + 2 * pack.itemsResult.front().amount);
}

TEST_F(Services, AStoreThatStartsOfflineOpensWhenTheNetworkComes) {
    Launch(false);
    Store().BuyProduct(IapType::GEM_1);
    EXPECT_FALSE(Scenes::Find<TestPurchaseSheet>());
    EXPECT_EQ(Store().GetPrice(IapType::GEM_4), "$19.99");
    EXPECT_EQ(Store().GetPrice(IapType::GOLD_1), "?");
    // The store is not open, so the price passed in is used: 200 percent of 1.5 is 3.00. Once it
    // is open the store's own price counts, and 19.99 doubled gives 39.98.
    EXPECT_EQ(Store().GetFakePrice_MoreValue("gem4", 200, 1.5f), "$3.00");

    Local().network.reachable = true;
    Run(5);
    EXPECT_TRUE(Store().IsInitialized());
    EXPECT_EQ(Store().GetFakePrice_MoreValue("gem4", 200, 0), "$39.98");
    EXPECT_EQ(Store().GetFakePrice_MoreValue("gem6", 260, 0), "$300");
}

TEST_F(Services, EventsWaitForTheServiceAndAreNamedByTheInstallDay) {
    Launch(true, 0);
    Analytics().LogWinLevel(1);
    Data<DataTutorial>().OnPassTutorial(0);
    // Logged before the service has started, the win is dropped and does not turn up later either,
    // while the tutorial step still arrives.
    EXPECT_THAT(TakeEvents(), ElementsAre("TUTORIAL_PASSED_LEVEL_0"));

    Run(0.5f);
    Install();
    const auto play = [&] {
        // The short ID is what follows the last dot, in small letters and without spaces.
        Analytics().LogIAP(" Com.Quorvel.Tarnvoss.Gem 1");
        Analytics().LogEventUpgradeHero("Archer");
        // This call and the watched video at the end send no event, so six calls give four.
        Analytics().LogEventEndGame(1, 0, 3, true);
        Analytics().LogEventEndGame(1, 2, 3, false);
        Analytics().LogEventTurnOnWaveNew(1, 2, 3, 4, true);
        Analytics().LogEventWatchVideoAds(ReasonWatchVideo::GemMine);
        return TakeEvents();
    };
    const char* turn = "TURN_TO_WIN Params=MAP_1_LEVEL_2_WAVE_3_TURN_4";
    EXPECT_THAT(play(), ElementsAre("D1_IAP shortID=gem1", "Day1_UPGRADE_HEROES Name=Archer",
                                    "DAY_1_GAME_LOSES Params=MAP_1_LEVEL_2_WAVE_3", turn));
    PassSeconds(24 * 3600);
    EXPECT_THAT(play(), ElementsAre("IAP shortID=gem1", "UPGRADE_HEROES Name=Archer",
                                    "GAME_LOSES Params=MAP_1_LEVEL_2_WAVE_3", turn));
}

TEST_F(Services, TheFirstRunIsReportedOnceWithAllItsSeconds) {
    Install();
    // 3605 seconds are an hour and five seconds, so a count that kept only the seconds beyond the
    // hour would report 5.
    PassSeconds(3605);
    app->Quit();
    Launch();
    app->Quit();
    EXPECT_THAT(TakeEvents(), ElementsAre("FIRST_SECTION_TIME Seconds=3605"));
}

TEST_F(Services, TheEventFileIsBounded) {
    for (int i = 0; i < 800; ++i) Analytics().LogEventClickFeatureInGame(std::string(1000, 'x'));
    Outside().analytics->Flush();
    for (const auto file : {LocalAnalytics::kFile, LocalAnalytics::kOlderFile}) {
        // Asking for the size of a missing file throws, so this also proves that the log has moved
        // on to a second file.
        EXPECT_LE(std::filesystem::file_size(DataPath(file)), LocalAnalytics::kLargestFile);
    }
}

TEST_F(Services, AnEventNeverWaitsForWhatStandsInTheFilesPlace) {
    // A FIFO that nobody reads is a disk that never answers, and one that is read is no file to keep events in.
    const std::string path = DataPath(LocalAnalytics::kFile);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The game controller turns the log off once it has started.
    engine::Log::SetEnabled(true);
    logLines.clear();
    for (const bool read : {false, true}) {
        // Opening the read end without blocking succeeds even when nobody writes. In the first
        // pass there is no reader, and a plain open for writing would hang.
        const int reader = read ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        auto logging = std::async(std::launch::async, [] {
            Analytics().LogEventClickFeatureInGame(AnalyticsEvent::EDIT_TEAM);
            Outside().analytics->Flush();
        });
        const bool done = logging.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // Else the writer is let through, so that the test can end.
        const int unblocker = done ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK);
        logging.wait();
        EXPECT_TRUE(done) << "with a reader: " << read;
        char buffer[1024];
        // The reader must find nothing: end of file gives 0 and an empty pipe -1.
        EXPECT_LE(read ? ::read(reader, buffer, sizeof buffer) : 0, 0);
        for (const int descriptor : {reader, unblocker}) {
            if (descriptor >= 0) close(descriptor);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath(LocalAnalytics::kOlderFile)));
    // Told once, and not for every event.
    EXPECT_THAT(logLines, ElementsAre("warning: analytics.jsonl takes no events: it is not a regular file"));
}

TEST_F(Services, RemoteValuesFallBackAndChangeOnlyWithAFetch) {
    using namespace RemoteConfigController;
    const std::string file = DataPath(LocalRemoteConfig::kFile);
    WriteFileAtomically(file, "[broken");
    EXPECT_EQ(GetIntConfig("whole", 5), 5);

    WriteFileAtomically(file, R"({"whole": 12, "text": "7", "part": 1.5, "flag": true, "list": [1, 2]})");
    // The file has changed on disk, but the values in use stay until a fetch.
    EXPECT_EQ(GetIntConfig("whole", 5), 5);
    FetchData();
    Run(0.2f);
    // A whole number in a string is accepted, while 1.5 is not cut to 1 and falls back.
    for (const auto& [key, value] : std::map<std::string, int>{{"whole", 12}, {"text", 7}, {"part", 5}, {"none", 5}}) {
        EXPECT_EQ(GetIntConfig(key, 5), value) << key;
    }
    EXPECT_EQ(GetFloatConfig("part", 0), 1.5f);
    EXPECT_TRUE(GetBoolConfig("flag", false));
    EXPECT_EQ(GetJsonConfig<std::vector<int>>("list"), (std::vector{1, 2}));
    EXPECT_FALSE(GetJsonConfig<std::vector<int>>("flag"));
}

TEST_F(Services, TheToastAndTheWaitingBoxKeepRealTimeAndRestartTheirClocks) {
    Time::SetScale(0);
    UINotify& toast = UINotify::Instance();
    toast.ShowNoti("first");
    Run(0.5f);
    toast.ShowNoti("second");
    // The second message has stood for 1.2 seconds and the toast for 1.7. It is gone 1.6 seconds
    // after the last call, so a clock that had not restarted would have closed it by now.
    Run(1.2f);
    EXPECT_EQ(toast.txtNoti->text(), "second");
    EXPECT_NEAR(toast.node().scale.y, 1, 1e-4f);
    Run(0.4f);
    EXPECT_FALSE(toast.node().IsActive());

    WaitingBox& box = GameController::Instance().Waiting();
    box.ShowWaiting(5);
    // The later call replaces the 5 seconds with the default, which ends between 19 and 20.1
    // seconds.
    box.ShowWaiting();
    Run(19);
    EXPECT_TRUE(box.node().IsActive());
    Run(1.1f);
    EXPECT_FALSE(box.node().IsActive());
}

}  // namespace
}  // namespace game
