/*
 * Plays the shop, the daily login and the home video reward through scripts given to `Do`, then
 * checks the data modules, the sound objects or the screen. Saved records are put first, so that
 * the game starts from them. Later changes go straight through a module or a raised message, and
 * the open screen has to follow them.
 */
#include "app/messages.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/rewards/reward_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "home/daily_shop/daily_shop_item.h"
#include "services/rewards/daily_login.h"
#include "services/shop/shop_panel.h"
#include "sound/sound_object.h"
#include "support/balances.h"
#include "support/play_test.h"
#include "ui/framework/ui_manager.h"

namespace game {
namespace {

using test::Gold;

class Shop : public test::PlayTest {
protected:
    void SetUp() override { Do("include setup/customer.drive"); }

    // Reads the saved offer, not the card drawn for it; `at` throws if the save has no entry at
    // that index.
    static CharacterType Offer(int card) {
        return Data<DataDailyShop>().DailyShopSave().dailyShopSaveDatas.at(card).characterType;
    }
};

TEST_F(Shop, DailyCardsFollowUnlocksUpgradesAndThePlayersLevel) {
    Do(R"(put PLAYER {"levelPlayer":3}
          put DAILY_SHOP {}
          put SOLIDER {"dataList":[{"stringId":"Fighter","level":3,"currentExp":10}],"unlockList":["Fighter"]}
          include setup/open_shop.drive
          tap tabDaily
          wait 0.5
          shown Offer1/emptyGO
          shown Offer3/lockGO
          tap Offer0/btnBuyClick
          wait 0.4
          tap okBtn
          hidden RewardPackBox 1
          shown Offer0/soldOut)");
    auto& soldiers = Data<DataSolider>();
    // 10 exp before the purchase and 23 after it, so the card sold 13.
    EXPECT_EQ(soldiers.GetExp(CharacterType::Fighter), 23);

    soldiers.OnUpgradeLevel(CharacterType::Fighter);
    Do("hidden soldOut\nexpect \"+17\"");

    using enum CharacterType;
    // Adding zero exp is enough to make a soldier available. Wizard and Priest fill cards 1 and 2
    // in that order, while Shaman has to wait because card 3 is still locked.
    for (const auto kind : {Wizard, Priest, Shaman}) soldiers.AddExp(kind, 0);
    EXPECT_EQ(Offer(1), Wizard);
    EXPECT_EQ(Offer(2), Priest);
    Do("hidden emptyGO");

    // Musician is added before the level rises, yet card 3 takes Shaman and card 4 opens empty: a
    // soldier that has been added does not always become an offer.
    soldiers.AddExp(Musician, 0);
    Data<DataPlayer>().AddExpPlayer(0, 3);
    EXPECT_EQ(Offer(3), Shaman);
    Do("shown Offer3/offerGO\nshown Offer4/emptyGO\nshown Offer5/lockGO");
}

TEST_F(Shop, ADisabledDailyCardPutsOutItsHighlightUntilItsNextOffer) {
    Do("include setup/open_shop.drive\ntap tabDaily\nwait 0.5");
    auto& card = UIManager::Instance().currentScreen()->node().Find("Offer1")->Require<DailyShopItem>();
    ASSERT_EQ(card.Type(), CharacterType::Fighter);
    ASSERT_TRUE(card.effGo->IsActiveSelf());
    card.node().SetActive(false);
    card.node().SetActive(true);
    Do("wait 0.1\nshown Offer1/btnBuyClick");
    EXPECT_FALSE(card.effGo->IsActiveSelf());

    // No frame runs between the upgrade and the check, so the card has to light up within this
    // call.
    Data<DataSolider>().OnUpgradeLevel(CharacterType::Fighter);
    EXPECT_TRUE(card.effGo->IsActiveSelf());
}

TEST_F(Shop, SavedOffersThatCannotBeSoldAreReplaced) {
    Do(R"(put PLAYER {"levelPlayer":2}
          put DAILY_SHOP {"currentDay":"2027-01-04T08:00:00","dailyShopSaveDatas":[{"characterType":"Mercenary"},{"characterType":"Fighter"},{},{"characterType":"Priest"}]}
          include setup/open_shop.drive)");
    // Archer takes the place of Mercenary, Fighter keeps its position, and Priest fills the blank
    // entry. Card 3 stays locked at level 2 although the save held an offer for it.
    EXPECT_EQ(Offer(0), CharacterType::Archer);
    EXPECT_EQ(Offer(1), CharacterType::Fighter);
    EXPECT_EQ(Offer(2), CharacterType::Priest);
    Do("scroll Offer3\nshown Offer3/lockGO");
}

TEST_F(Shop, TheStarterPackComesAtLevelTwoAndTheListStaysWhereItWasSent) {
    Do("put PLAYER {}\nstart\nenter\nwait 1");
    Data<DataPlayer>().AddExpPlayer(0, 1);
    Do("wait 0.2\ntap btnShop\nwait 0.3\nshown STARTER_PACK\nshown tabPack/whenOn");

    GameUtils::RaiseMessage(HomeMessages::InappMessage{Constant::InAppTab::GEM});
    Do("wait 0.2\ntap ShopPanel/btnBack\nwait 0.2\ntap btnShop\nwait 0.3\nshown tabGem/whenOn\nshown GEM_1/btBuy");
    const ScrollView& list = dynamic_cast<ShopPanel&>(*UIManager::Instance().currentScreen()).scrollbar;
    EXPECT_NEAR(list.offset() / list.MaxOffset(), 0.7f, 0.001f);

    // Scrolling by hand to the gold items must leave the gem tab lit.
    Do("scroll GOLD_6\nwait 1\nshown tabGem/whenOn");
}

TEST_F(Shop, ATabChangesWhenItIsTappedOrSentAndATapClicksOnce) {
    const auto clicks = [] {
        int count = 0;
        for (const auto* object : Scenes::FindAll<SoundObject>()) {
            // The bool adds 0 or 1, so only click sounds still playing are counted. The one-second
            // waits between taps let the last click finish before the next count.
            count += object->ID() == Constant::Click && object->source().IsPlaying();
        }
        return count;
    };
    Do("include setup/open_shop.drive\nwait 1");
    // The repeated tabGem checks that a tap on the tab already lit also clicks once.
    for (const char* tab : {"tabGem", "tabGem", "tabDaily"}) {
        Do(fmt::format("tap {}\nshown {}/whenOn", tab, tab));
        EXPECT_EQ(clicks(), 1) << tab;
        Do("wait 1");
    }

    Do("scroll GOLD_6");
    EXPECT_EQ(clicks(), 0);
    Do("wait 1\nshown tabDaily/whenOn\nhidden tabGold/whenOn");
    GameUtils::RaiseMessage(HomeMessages::InappMessage{Constant::InAppTab::LOOT});
    Do("wait 0.1\nshown tabLoot/whenOn\nhidden tabDaily/whenOn\nshown LootCommon");
    EXPECT_EQ(clicks(), 0);
}

TEST_F(Shop, ALoginDayIsGrantedOnceWhileItsVideoIsPending) {
    Do("put DAILY_REWARD {}\nstart\nenter\nshown DailyLogin 2\nwait 0.5");
    auto& login = dynamic_cast<DailyLogin&>(*UIManager::Instance().TopPopup());

    Do("ads failing\ntap btnClaimX2Rw\nwait 7\nshown Day1/canClaim\nads video");
    EXPECT_EQ(Gold(), 1000);

    // All before the video has had a frame in which to cover the buttons.
    login.btnClaimX2Rw->onClick();
    // The handlers are called directly because a tap would run frames and let the video cover the
    // buttons.
    login.btnClaimX2Rw->onClick();
    login.btnClaimButton->onClick();
    Do("include setup/watch_video.drive\nwait 2");
    login.btnClaimButton->onClick();
    // The failed attempt and the two direct calls make three presses of the x2 button, but only
    // two may be logged, and the day itself is claimed once.
    Do("wait 2\nlines analytics.jsonl \"CLAIM_DAILY_LOGIN\" 1\nlines analytics.jsonl \"x2Daily\" 2");
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(Shop, TheNextLoginCycleBeginsWhenMidnightPassesInTheHomeScene) {
    // The text "00:00:" matches only when less than a minute is left, and the clock is set so that
    // the 15 seconds after it cross midnight. The fixed zone keeps that midnight the same on every
    // machine.
    Do(R"(put DAILY_REWARD {"CurrentRewardDailyLogin":6,"lastTimeClaimReward":1799020800}
          zone UTC0
          clock 53985
          start
          enter
          wait 1
          tap openDaily
          until "Next in: 00:00:" 1
          wait 15
          hidden "Next in:"
          tap DailyLogin/btnClose
          wait 0.5
          tap openDaily
          wait 0.5
          tap btnClaimButton
          wait 1.5)");
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(Shop, TheHomeVideoHandsOutTheRowThatItDraws) {
    const auto watchFor = [this](Constant::ItemType type) {
        Do("clock 120\nstart\nenter\nwait 1");
        // Done after the start, on the table the running game reads. With a single row the
        // weighted draw has one possible result.
        const_cast<VideoRewardDatabase&>(Table<VideoRewardDatabase>()).lsItems = {
            {.typeItem = type, .weight = 1, .isRandomAmount = false, .amount = 70}};
        Do("tap btnVideoReward\ninclude setup/watch_video.drive\nwait 0.5");
    };
    watchFor(Constant::ItemType::Gold);
    Do("tap RewardItemBox/okBtn\nwait 1.5\ntap btnVideoReward\nwait 1\nhidden adClose");
    EXPECT_EQ(Gold(), 1070);

    Do("quit");
    watchFor(Constant::ItemType::CommonLoot);
    Do("include setup/claim_loot.drive");
    // Only a lower bound is checked: the loot has to bring at least 80 on top of the 1070 held
    // before the restart.
    EXPECT_GE(Gold(), 1150);
}

}  // namespace
}  // namespace game
