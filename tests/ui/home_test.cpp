/*
 * Plays the home scene through driver commands and checks what reaches the screen and the player's
 * save. A reward flies to its counter before it is credited, so several tests interrupt the flight
 * by a scene change, a trip to the background or a restart, and then look for lost or doubled
 * amounts. Others cover level-ups, reused popups, the driver's own legibility check and control
 * effects. The tutorial tests write their starting step into the save, follow what the screen asks
 * for, and disturb that course with restarts, missing means or a level-up.
 */
#include <gmock/gmock.h>

#include "app/credit.h"
#include "app/flow/scene_fade.h"
#include "app/messages.h"
#include "app/owed_reward.h"
#include "data/modules/data_player.h"
#include "drive/sight.h"
#include "scenes/kit/kit.h"
#include "support/balances.h"
#include "support/play_test.h"
#include "ui/framework/control_effects.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/ui_tutorial_manager.h"
#include "ui/popups/confirm_box.h"
#include "ui/top_bar/text_exp_top.h"

namespace game {
namespace {

using test::Gold;

// Gives the live save rather than a copy: what a test assigns through it is what the game reads
// next.
PlayerSaveData& Player() {
    return Data<DataPlayer>().DataSave();
}

// Takes the same road as a gain in the game, so levels are worked out on the way, which writing
// expPlayer directly would not do.
void Gain(int exp) {
    GameUtils::RaiseMessage(HomeMessages::PlayerLevelMessage{.exp = exp});
}

bool IsShown(std::string_view target) {
    return drive::FindTarget(target).has_value();
}

class HomeTest : public test::PlayTest {
protected:
    void SetUp() override {
        Do(R"(include setup/veteran.drive
              start
              enter)");
    }

    void ReloadScene() {
        // Rewards in flight lose their scene here. The short wait that follows lets the new one
        // load.
        Utils::LoadScene(Constant::HOME_SCENE_2);
        Do("wait 0.1");
    }
};

TEST_F(HomeTest, AFlyingRewardIsCreditedOnceHoweverItsFlightEnds) {
    // The kill comes after the trip to the background, so what is owed has to be credited and
    // saved by then. The endings that restart the game also show that the credit survives in the
    // save.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"landing", [&] { Do("wait 1"); }},
        {"scene change", [&] { ReloadScene(); }},
        {"background", [&] { Do("background\nforeground"); }},
        {"killed in the background", [&] { Do("background\nkill\nstart\nenter"); }},
        {"quit", [&] { Do("quit\nstart\nenter"); }}};

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Read afresh for each ending, since the gains of the earlier ones stay.
        const int gold = Gold(), exp = Player().expPlayer;
        Utils::CreditCurrency(CurrencyType::Gold, 70, true);
        Utils::CreditExp(nullptr, 5);
        Do("wait 0.5");
        // After half a second the reward is still in flight and must not count yet.
        EXPECT_EQ(Gold(), gold);
        end();
        EXPECT_EQ(Gold(), gold + 70);
        // By now a flight that outlived its ending would have landed and paid a second 70.
        Do("wait 3");
        EXPECT_EQ(Gold(), gold + 70);
        EXPECT_EQ(Player().expPlayer, exp + 5);
        // Five endings bring 5 experience each, 25 in all, so the bar stays below the 30 of the
        // first level and no level-up disturbs the sums.
        Do(fmt::format("expect \"{}\"\nexpect \"{}/30\"", gold + 70, exp + 5));
    }
}

TEST_F(HomeTest, TheBattleRewardKeepsItsAmountAndKindAndIsClaimedOnce) {
    Player().battleData = {.isClaim = false, .itemType = Constant::ItemType::Gold, .value = 40};
    ReloadScene();
    Do("wait 0.3");
    // The reward has been taken up by now, so these changes come too late: 40 gold must arrive,
    // not 999 gems. The second reload must not pay it again either.
    Player().battleData.itemType = Constant::ItemType::Gem;
    Player().battleData.value = 999;
    ReloadScene();
    Do("wait 2");
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(test::Gems(), 0);
}

TEST_F(HomeTest, OwedRewardsAreSettledWithThoseThatTheyBringAbout) {
    std::string granted;
    // Take claims a reward without running its callback, which is why "taken" is missing from the
    // result.
    const OwedReward taken([&] { granted += "taken "; });
    const OwedReward first([&] {
        granted += "first ";
        // Comes into being while the owed rewards are being settled, and must be settled on the
        // same trip. Its handle lasts only until the enclosing callback returns.
        const OwedReward second([&] { granted += "second "; });
    });
    EXPECT_TRUE(taken.Take());
    Do("background\nforeground");
    EXPECT_FALSE(first.Grant());
    EXPECT_EQ(granted, "first second ");
}

TEST_F(HomeTest, ExperienceCountsDuringALevelUpAndWhileTheBarIsHidden) {
    Gain(35);
    Do("wait 0.2");
    EXPECT_EQ(Player().levelPlayer, 1);
    Gain(10);
    // Of the 35 points 30 go into the level, which leaves 5; the 10 that arrive during the
    // level-up make it 15 of the next 70.
    Do("wait 0.5\nexpect \"15/70\"\nshown PlayerLevelUpBox\nhidden shopLock");
    EXPECT_EQ(Player().levelPlayer, 2);

    Scenes::Find<TextExpTop>()->node().SetActive(false);
    // With the bar switched off, 15 + 60 = 75 still passes 70, which gives level 3 with 5 left.
    Gain(60);
    Do("wait 1");
    EXPECT_EQ(Player().levelPlayer, 3);
    EXPECT_EQ(Player().expPlayer, 5);
}

TEST_F(HomeTest, EachGainRaisesOneLevelAtMost) {
    // These 221 points would pay for three levels, but one gain raises one: 221 - 30 leaves 191 at
    // level 2. The next gain makes 192, and 192 - 70 leaves 122 at level 3.
    Gain(30 + 70 + 120 + 1);
    Gain(1);
    Do("wait 3");
    EXPECT_EQ(Player().levelPlayer, 3);
    EXPECT_EQ(Player().expPlayer, 122);
}

TEST_F(HomeTest, ALevelThatIsStillInFlightWhenTheSceneEndsIsReachedWithItsPack) {
    // One point more than the first level needs, so the level-up has to happen although the scene
    // ends before the points land.
    Utils::CreditExp(nullptr, 31);
    ReloadScene();
    EXPECT_EQ(Player().levelPlayer, 2);
    EXPECT_EQ(Player().expPlayer, 1);
    EXPECT_GT(Gold(), 0);
}

TEST_F(HomeTest, AReusedConfirmBoxForgetsItsEarlierQuestion) {
    auto& manager = UIManager::Instance();
    std::string answers;
    int closings = 0;
    auto* box = manager.ShowPopup<ConfirmBox>();
    box->AddMessageYes("Title", "First", {manager, [&] { answers += "first "; }});
    box->OnCloseEvent = {manager, [&] { ++closings; }};
    Do("wait 0.3\nlegible\nhidden noBtn\ntap yesBtn\nhidden ConfirmBox 1");

    // The manager hands out the same box again, so whatever the first question left in it would
    // show here.
    ASSERT_EQ(manager.ShowPopup<ConfirmBox>(), box);
    box->AddMessageYesNo("Title", "Second", {manager, [&] { answers += "yes "; }}, {manager, [&] { answers += "no"; }});
    // Neither answer closes this box, which is why both buttons can be tapped one after the other.
    Do("wait 0.3\ntap yesBtn\ntap noBtn\nwait 0.3\nshown ConfirmBox");
    EXPECT_EQ(answers, "first yes no");

    manager.ShowPopup<ConfirmBox>()->AddMessageYes("", "Third");
    Do("back\nhidden ConfirmBox 1\nhidden UIQuitPopup");
    // The box was shown three times, but the handler was set for the first question and must have
    // gone with it.
    EXPECT_EQ(closings, 1);
}

TEST_F(HomeTest, LegibleRefusesTinyTextAndControlsButNotAPopInProgress) {
    Node& canvas = AddScreenCanvas(Scenes::Current(), "Checked", kit::Order::Popup);
    Node& button = kit::TapArea(canvas, "small", {0, 200, 300, 120}).node();
    auto& label = kit::Label(canvas, "note", {0, -200, 600, 60}, kit::Text::Caption, "Read me");
    Do("legible");

    // The minimum is lowered along with the size, so that the two agree on the height being
    // tested.
    label.fontSize = label.minFontSize = 24;
    EXPECT_THAT([&] { Do("legible"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("24 high")));
    label.fontSize = label.minFontSize = 40;
    // The height is acceptable again at 40, so this time the refusal is for text that does not fit
    // its box of 600 x 60.
    label.SetText("A caption far too long to be read in so narrow a box");
    EXPECT_THROW(Do("legible"), std::runtime_error);
    label.SetText("Read me");

    button.size.y = 80;
    EXPECT_THAT([&] { Do("legible"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("300 x 80")));
    button.size.y = 120;
    // At this scale a text 40 high appears 12 high. A popup that is still growing passes through
    // such sizes, so the check must accept it.
    canvas.scale = Vec2{0.3f};
    Do("legible");
}

TEST_F(HomeTest, ControlEffectsFollowTheirControls) {
    Node& canvas = AddScreenCanvas(Scenes::Current(), "Effects", kit::Order::Popup);
    Node& button = kit::TapArea(canvas, "dipping", {0, 200, 300, 120}).node();
    button.Add<UIButtonEffect>();
    auto& toggle = kit::Toggle(canvas, "swapping", {0, 0});
    auto& swap = toggle.node().Add<ToggleSpriteSwap>();
    swap.targetImage = kit::Picture(canvas, "state", {0, -200});
    swap.onSprite = "icons/gold";
    swap.offSprite = "icons/gem";

    Do("wait 0.1\npress dipping\nwait 0.1");
    EXPECT_NEAR(button.scale.x, 0.94f, 1e-4f);
    Do("release\nwait 0.3");
    EXPECT_EQ(button.scale.x, 1);

    EXPECT_EQ(swap.targetImage->picture()->name, "icons/gem");
    Do("tap swapping");
    EXPECT_TRUE(swap.IsOn());
    EXPECT_EQ(swap.targetImage->picture()->name, "icons/gold");
    // The tie works both ways: the tap on the toggle changed the swap, and setting the swap must
    // change the toggle and the picture.
    swap.SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(swap.targetImage->picture()->name, "icons/gem");
}

class HomeTutorialTest : public test::PlayTest {
protected:
    void StartAt(int step) {
        // Doubled braces come out of the format as single ones, so only the lone pair takes the
        // step. The save is written before "start", when the game has yet to read it.
        Do(fmt::format(R"(put TUTORIAL {{"data":{{"tutorialIndex":1,"uiTutorialStep":{}}}}})", step) +
           "\nstart\nenter");
    }

    static int Step() { return UITutorialManager::Instance().StepCurr(); }

    /// Does only what the screen asks for, until the tutorial is at that step or has stopped leading anywhere.
    void FollowUntil(int step) {
        // At 0.4 seconds a turn this allows at least a minute of game time, so a stuck tutorial
        // fails the check below instead of hanging.
        constexpr int kPatience = 150;
        for (int turn = 0; turn < kPatience && Step() < step; ++turn) {
            // The order is a priority: of the targets that are shown, the first is tapped, so a
            // line of text is dismissed before the hand's target is followed.
            const auto asked = {"canvasText", "transHand/ring", "btnClaimObj", "btOpenLoot", "PlayerLevelUpBox/okBtn"};
            const auto target = std::find_if(asked.begin(), asked.end(), IsShown);
            if (target != asked.end()) Do(std::string("tap ") + *target);
            // Waits even when nothing could be tapped, since the next target may still be on its
            // way in.
            Do("wait 0.4");
        }
        ASSERT_EQ(Step(), step);
    }
};

class HomeTutorialRestartTest : public HomeTutorialTest, public testing::WithParamInterface<int> {};

TEST_P(HomeTutorialRestartTest, CanBeFinishedAfterQuitting) {
    StartAt(0);
    FollowUntil(GetParam());
    Do("quit\nstart\nenter");
    FollowUntil(UITutorialManager::MAX_STEP);
    Do("check SOLIDER/dataList/0/level = 2\ncheck SOLIDER/teamList/1 = \"Archer\"\nhidden overlayCanvasObj");
    // The gold that the tutorial grants is spent within it, so a reward paid again after the
    // restart would show up here.
    EXPECT_EQ(Gold(), 0);
}

TEST_P(HomeTutorialRestartTest, CanBeFinishedAfterACrash) {
    StartAt(0);
    FollowUntil(GetParam());
    // The app gets no regular ending here, so the test asks only that the tutorial can still be
    // finished, not what the save holds.
    Do("kill\nstart\nenter");
    FollowUntil(UITutorialManager::MAX_STEP);
}

// The range leaves out its upper end: the restarts happen at step 0 up to the one before MAX_STEP.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, HomeTutorialRestartTest, testing::Range(0, UITutorialManager::MAX_STEP));

TEST_F(HomeTutorialTest, PassesOverALockedArcherAndAnUpgradeThatCannotBePaid) {
    StartAt(HomeStep::EditTeam);
    FollowUntil(UITutorialManager::MAX_STEP);
    // Still level 1: the upgrade was passed over, not given for nothing.
    Do("check SOLIDER/dataList/0/level = 1");
}

TEST_F(HomeTutorialTest, PassesOverTheChestWhileACartIsOnTheRoad) {
    // The first chest is under way and the second waits in its slot, so there is a chest to point
    // at but a cart is already out.
    Do(R"(put LOOT {"dataList":[{"type":"Myth","stage":"Transporting","timeRemaining":"2027-01-04T10:30:00"},)"
       R"({"type":"Rare"},{},{}]})");
    StartAt(HomeStep::PickLoot);
    FollowUntil(UITutorialManager::MAX_STEP);
}

TEST_F(HomeTutorialTest, IgnoresOtherStepsAndTurnsToItsTargetsPage) {
    StartAt(0);
    FollowUntil(HomeStep::ClaimLoot);
    auto& tutorial = UITutorialManager::Instance();
    tutorial.AddToTutorial(Scenes::Current().Find("btnFight"), HomeStep::EditTeam);
    // Neither this call nor the one before it names the current step, so no overlay may appear and
    // the step must stay.
    tutorial.NextTutorial(HomeStep::OpenHeroes);
    Do("wait 0.1\nhidden overlayCanvasObj");
    EXPECT_EQ(Step(), HomeStep::ClaimLoot);

    // The team board's button gets there first this time, so the line-up is not opened from the home page.
    UIManager::Instance().ClosePopupAhead();
    // This time the current step is named, so the call counts. The button registered next is on
    // the team page, which the tutorial has to turn to by itself.
    tutorial.NextTutorial(HomeStep::ClaimLoot);
    tutorial.AddToTutorial(Scenes::Current().Find("editBoardButton"), HomeStep::EditTeam);
    Do("shown tabTeam/nameTab 1");
    FollowUntil(UITutorialManager::MAX_STEP);
}

TEST_F(HomeTutorialTest, TheBackKeyCannotHideATargetThatIsAboutToShow) {
    StartAt(0);
    FollowUntil(HomeStep::EditTeam);
    // Opened directly, the line-up is still coming in when the back key arrives. Closing it would
    // take away the card that the tutorial needs next.
    UIManager::Instance().OnClick_EditTeam();
    Do("back\nwait 0.5\nshown UIHeroSelected/cardArcher");
    FollowUntil(UITutorialManager::MAX_STEP);
}

TEST_F(HomeTutorialTest, LetsALevelUpHaveItsTurn) {
    // Five points short of the 30 that the first level takes, so the experience gained during the
    // tutorial brings a level-up in the middle of it.
    Do(R"(put PLAYER {"expPlayer":25})");
    StartAt(0);
    FollowUntil(HomeStep::CloseHeroes);
    // While the level-up box is open, the tutorial's overlay and hand have to stay away from it.
    Do("shown PlayerLevelUpBox 3\nwait 0.1\nhidden overlayCanvasObj\nhidden transHand/ring");
    FollowUntil(UITutorialManager::MAX_STEP);
}

}  // namespace
}  // namespace game
