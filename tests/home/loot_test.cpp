/*
 * Plays the chests, the shop packs and the single reward through the real screens and checks what
 * the player pays, gets and is shown. Do runs short scripts of taps, waits and expectations, while
 * the C++ between them reads balances, sounds, log lines and nodes directly. The order and number
 * of analytics events are read from the file that the game writes. SetUp brings each test to the
 * same starting point, and the amounts that follow build on it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/modules/data_currency.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/ui/controls.h"
#include "engine/world/skeleton.h"
#include "home/loot/loot_info_box.h"
#include "home/loot/loot_slots.h"
#include "home/loot/open_loot_box.h"
#include "home/loot/reward_item_box.h"
#include "sound/sound_object.h"
#include "support/balances.h"
#include "support/play_test.h"
#include "ui/framework/ui_manager.h"

namespace game {
namespace {

using test::Gems;
using test::Gold;
using testing::Contains;
using testing::IsEmpty;

class LootTest : public test::PlayTest {
protected:
    void SetUp() override {
        driver.device().onLog = [this](std::string_view line) { logLines.emplace_back(line); };
        Do("include setup/loot.drive\nput PLAYER {\"levelPlayer\":2}\nstart\nenter\nwait 2");
        // Drops what was logged on the way in, so the tests see only the lines of their own
        // actions.
        logLines.clear();
    }

    void ShowTiles() { Do("tap btnShop\nwait 1\nscroll LootCommon\nwait 1\nlegible"); }
    void ShowReward() {
        // The reward is gold, as the balances checked further down show.
        UIManager::Instance().ShowPopup<RewardItemBox>()->Init({.amount = 70}, false);
        Do("until \"x70\" 1\nlegible");
    }
    void DismissNotice() { Do("shown ConfirmBox 2\nwait 0.5\ntap \"OK\"\nhidden ConfirmBox 1"); }
    /// Two taps on one spot, whatever lies there by the second.
    void DoubleTap(const std::string& name) {
        // The place is worked out once, before the first tap, so the second one lands there even
        // if the button has gone. A popup that holds the named node must be on top.
        const Vec2 point = UIManager::Instance().TopPopup()->node().Find(name)->WorldPosition() * kCanvasPerWorld;
        // Script taps count from the top left with y downwards, while the point is measured from
        // the centre with y upwards, hence the half sizes and the minus.
        const auto tap = fmt::format("tap {:.0f},{:.0f}\n", kCanvasSize.x / 2 + point.x, kCanvasSize.y / 2 - point.y);
        Do(tap + tap);
    }

    static bool IsPlaying(std::string_view sound) {
        for (const auto* object : Scenes::FindAll<SoundObject>()) {
            if (object->ID() == sound && object->source().IsPlaying()) return true;
        }
        return false;
    }

    /// Which of the analytics events so far is the first to mention the text, counting from 0; -1 for none.
    std::ptrdiff_t PlaceOf(std::string_view text) const {
        // The file is read afresh on each call, one event to a line. If it does not exist yet, no
        // line is read and the answer is -1.
        std::ifstream file(dataDir.path() + "/analytics.jsonl");
        std::ptrdiff_t place = 0;
        for (std::string line; std::getline(file, line); ++place) {
            if (line.find(text) != line.npos) return place;
        }
        return -1;
    }

    std::vector<std::string> logLines;
};

TEST_F(LootTest, OpeningNowPaysFirstAndTellsOfTheGemsLast) {
    // The Myth chest costs 30 gems while the Rare one is on its way.
    Do("tap Box1\nwait 0.5\ntap buttonStartCooldown\nwait 0.5\ntap Box2\nwait 0.5\nexpect \"30\"\ntap buttonOpenNow");
    Do("until \"Not enough Gem\" 1\nwait 1");
    // The 20 gems do not cover the price of 30, so nothing is taken, nothing is reported and the
    // chest is not opened.
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(PlaceOf("use_gem"), -1);
    EXPECT_EQ(PlaceOf("OPEN_LOOT_HOME_SCREEN"), -1);
    Do("check LOOT/dataList/2/stage != \"Done\"");

    Do("tap Box1\nwait 0.5\nexpect \"3\"\ntap buttonOpenNow\nwait 1\nshown Box1/cgvOpen");
    // The chest that was on its way costs 3 gems: 20 - 3 = 17.
    EXPECT_EQ(Gems(), 17);
    Do("check LOOT/dataList/1/stage = \"Done\"");
    const auto opened = PlaceOf("BY_GEM"), paid = PlaceOf("Skip_Loot");
    // Needed beside the next check, since a missing event gives -1 and any place would be greater
    // than that.
    EXPECT_GE(opened, 0);
    EXPECT_GT(paid, opened);
}

TEST_F(LootTest, TheChestGrowsFromBelowTheMiddleOfThePopupAndComesToRestOnItsStand) {
    ASSERT_TRUE(OpenLootBox::Open(PackOf(Constant::LootType::Rare)));
    auto& popup = dynamic_cast<OpenLootBox&>(*UIManager::Instance().TopPopup());
    Node& chest = popup.skeletonGraphic->node();
    // Read before any wait, because the chest starts to move with the next frames.
    const Vec2 start = chest.WorldPosition();
    EXPECT_NEAR(start.x, popup.node().WorldPosition().x, 1e-3f);
    EXPECT_NEAR(start.y, popup.node().WorldPosition().y - popup.height, 1e-3f);
    EXPECT_EQ(chest.scale.x, 0);
    // The growth is over by now, but the movement is not checked until a second later.
    Do("wait 0.3");
    EXPECT_NEAR(chest.scale.x, 1, 0.01f);
    Do("wait 1");
    EXPECT_NEAR(chest.position.x, 0, 1e-3f);
    EXPECT_NEAR(chest.position.y, 0, 1e-3f);
    Do("back\nshown btnClaimObj 2\ntap btnClaimObj\nhidden OpenLootBox 1");
}

TEST_F(LootTest, TheHouseOfAChestOnItsWaySoundsTheCart) {
    Do("hidden Box1/btnHouse\ntap Box1\nwait 0.5\ntap buttonStartCooldown\nwait 1\nshown Box1/btnHouse\nlegible");
    // The chest has been under way for a second in silence; the sound belongs to the tap on the
    // house. That tap must not open the chest's info either.
    EXPECT_FALSE(IsPlaying(Constant::transporting));
    Do("tap Box1/btnHouse");
    EXPECT_TRUE(IsPlaying(Constant::transporting));
    Do("wait 0.5\nhidden UIBoxesInfo");
}

TEST_F(LootTest, DiagnosticLinesAreWrittenOnlyWithLoggingOn) {
    Do("tap Box1\nwait 0.5\ntap buttonStartCooldown\nwait 0.5");
    // Logging is still off, and starting a transport leaves no line behind.
    EXPECT_THAT(logLines, IsEmpty());

    Log::SetEnabled(true);
    // One refused opening at 30 gems and one that is paid for, which together should produce the
    // lines below. Others may come between them.
    Do("tap Box2\nwait 0.5\ntap buttonOpenNow\nwait 2\ntap Box1\nwait 0.5\ntap buttonOpenNow\nwait 0.5");
    for (const char* line : {"Can't Transport", "gemOpenNow:30", "OnClickSkip false", "done", "Loot: Myth"}) {
        EXPECT_THAT(logLines, Contains(line));
    }
}

TEST_F(LootTest, APackIsSoldOnceAndOnlyForItsFullPrice) {
    ShowTiles();
    // One gold short of the price of 600, so the press is refused and the balance stays whole.
    Data<DataCurrency>().AddCurrency(CurrencyType::Gold, 599);
    Do("tap LootRare\nwait 0.5\nlegible\nexpect \"200~320\"\nexpect \"x12~20\"\ntap LootInfoBox/btClick");
    Do("until \"Not enough Gold\" 1\nhidden OpenLootBox");
    EXPECT_EQ(Gold(), 599);

    Data<DataCurrency>().AddCurrency(CurrencyType::Gold, 1);
    Do("tap LootInfoBox/btClick\nwait 1");
    EXPECT_EQ(Gold(), 0);
    Do("back\nshown btnClaimObj 2\ntap btnClaimObj\nhidden OpenLootBox 1\nhidden LootInfoBox");
    // The balance was 0 after the purchase, so this is gold from the pack, which promised at least
    // 200.
    EXPECT_GE(Gold(), 200);
    // The refused press counts as well as the paid one. A sale for gold writes no Buy_Loot event.
    Do("lines analytics.jsonl \"PRUCHASE_LOOT_Rare\" 2\nlines analytics.jsonl \"Buy_Loot\" 0");

    // With the 20 gems from the start this makes 140, enough for two packs at 60. The 80 left
    // after the double tap show that only one was sold.
    Data<DataCurrency>().AddCurrency(CurrencyType::Gem, 120);
    Do("tap LootEpic\nwait 0.5");
    DoubleTap("btClick");
    Do("wait 1\nback\nshown btnClaimObj 2\ntap btnClaimObj\nwait 0.5\nhidden OpenLootBox");
    EXPECT_EQ(Gems(), 80);
    Do("lines analytics.jsonl \"Buy_Loot\" 1");
}

TEST_F(LootTest, TheFreePackTakesAWholeVideoAndThenFiveMinutes) {
    ShowTiles();
    // Four attempts follow that must not open the pack: without a network, without ads, with
    // failing ads, and with a video closed early.
    Do("shown LootCommon/notify\ntap LootCommon\nwait 0.5\nnetwork off\ntap LootInfoBox/btClick");
    DismissNotice();
    Do("network on\nads none\ntap LootInfoBox/btClick");
    DismissNotice();
    Do("ads failing\ntap LootInfoBox/btClick\nwait 8\nads video");
    Do("tap LootInfoBox/btClick\nshown adClose 2\ntap adClose\nwait 8\nhidden OpenLootBox\nshown LootInfoBox");

    Do("tap LootInfoBox/btClick\nshown OpenLootBox 15\nwait 1\nback\nshown btnClaimObj 2\ntap btnClaimObj");
    EXPECT_GE(Gold(), 80);
    EXPECT_LT(Gold(), 130);
    // The text is matched without its last digit, so it holds from 4:59 down to 4:50 and a few
    // seconds of play do no harm.
    Do("hidden OpenLootBox 1\nexpect \"00:04:5\"\nhidden LootCommon/notify");

    Do("tap LootCommon\nwait 0.5\ntap LootInfoBox/btClick\nwait 1\nhidden adClose");
    // Setting the clock back by about 104 days must not lengthen the rest: it shows under five
    // minutes again. Moving it on by 300 seconds then ends it, and a video is offered.
    Do("clock -9000000\nwait 4\nexpect \"00:04:5\"\nclock 300\nwait 1.5\ntap LootInfoBox/btClick\nshown adClose 2");
}

TEST_F(LootTest, EveryBuyPressIsCountedAlsoOneThatAVideoOnItsWayTurnsAway) {
    ShowTiles();
    Do("tap LootCommon\nwait 0.5");
    const auto& box = dynamic_cast<LootInfoBox&>(*UIManager::Instance().TopPopup());
    // The handler is called directly, as the video that the first press brings up would cover the
    // button. Both presses are counted.
    box.btClick->onClick();
    box.btClick->onClick();
    Do("include setup/watch_video.drive\nlines analytics.jsonl \"PRUCHASE_LOOT_Common\" 2");
    Do("shown OpenLootBox 2\nwait 1\nback\nshown btnClaimObj 2\ntap btnClaimObj\nhidden OpenLootBox 1\nhidden adClose");
    EXPECT_GE(Gold(), 80);
    // Two packs would have brought at least 160 gold, so the second press gave nothing.
    EXPECT_LT(Gold(), 130);
}

TEST_F(LootTest, ASingleRewardIsGrantedOnceAndDoubledOnlyByAWholeVideo) {
    ShowReward();
    // The video is closed early, so the reward stays at 70. Going back closes the popup and must
    // not go on to the quit question.
    Do("tap x2Btn\nshown adClose 2\ntap adClose\nwait 8\nback\nwait 3\nhidden RewardItemBox\nhidden UIQuitPopup");
    EXPECT_EQ(Gold(), 70);

    ShowReward();
    // Leaving the app during the video and coming back must not cost the doubling.
    Do("tap x2Btn\nshown adClose 2\nbackground\nforeground\nuntil \"x140\" 15\nhidden x2Btn\nwait 0.5");
    DoubleTap("okBtn");
    Do("wait 3");
    // 70 + 140 = 210: the second tap on the button grants nothing more.
    EXPECT_EQ(Gold(), 210);

    ShowReward();
    // The app is killed with the reward still on screen. After the restart its 70 gold must be
    // there, once: 210 + 70 = 280.
    Do("background\nkill\nstart\nenter");
    EXPECT_EQ(Gold(), 280);
}

}  // namespace
}  // namespace game
