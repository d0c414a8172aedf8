/*
 * Checks the battle's interface by playing the game through scripted commands and reading its live
 * objects between them. Begin enters a battle, and Battle and Hud then reach into the running
 * scene. Taps and drags go through the commands, while states that would take long to play up to,
 * such as a win, a defeat or a wounded unit, are set directly on the managers. The registry tests
 * at the end need no game: they build small scenes on a bare engine and step the frames
 * themselves, because screens and popups are registered and initialised during those steps.
 */
#include <gmock/gmock.h>

#include "app/flow/base_scenes.h"
#include "app/observer.h"
#include "battle/board/input_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_info.h"
#include "battle/tutorial/popup_long_guild.h"
#include "battle/tutorial/tutorial_manager.h"
#include "battle/units/solider.h"
#include "data/modules/data_solider.h"
#include "data/rewards/reward_tables.h"
#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/picture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/number_text.h"
#include "ui/hud/popup_exarch.h"
#include "ui/hud/popup_info.h"
#include "ui/hud/popup_result.h"
#include "ui/hud/screen_in_game.h"
#include "ui/registry/back_obj.h"
#include "ui/registry/base_box.h"
#include "ui/registry/popup_manager.h"
#include "ui/registry/screen_manager.h"

namespace game {
namespace {

class BattleInterfaceTest : public test::PlayTest {
protected:
    // Extra saves come after the common setup, so that they can replace parts of it, and before
    // "start", so that the game finds them when it loads.
    void Begin(const std::string& saves = {}) { Do("include setup/in_battle.drive\n" + saves + "\nstart\nenter"); }
    static GameManager& Battle() { return GameManager::Instance(); }
    static ScreenInGame& Hud() { return GUIManager::Instance().screenInGame; }
};

TEST_F(BattleInterfaceTest, FoodGainedInOneFrameFloatsUpAsOneNumberAndTurnsRedAtTheLimit) {
    Begin();
    SoliderManager& army = Battle().soliderManager;
    const int before = army.stamina;
    // No frame runs between the three calls, so 5 + 6 + 7 must merge into a single "+18".
    for (const int food : {5, 6, 7}) army.AddStamina(food);
    Do("wait 0.1\nexpect \"+18\"");
    EXPECT_EQ(Scenes::FindAll<NumberText>().size(), 1u);
    EXPECT_EQ(Hud().tmpStamina->text(), std::to_string(before + 18));

    // Stops one short of the maximum, where the label must still be white; the single unit added
    // next reaches the limit.
    army.AddStamina(army.maxStamina - army.stamina - 1);
    Do("wait 0.1");
    EXPECT_EQ(Hud().tmpStamina->color, kWhite);
    army.AddStamina(1);
    // Long enough for the floating numbers to finish as well, which the last check relies on.
    Do("wait 0.7");
    EXPECT_NE(Hud().tmpStamina->color, kWhite);
    EXPECT_TRUE(Scenes::FindAll<NumberText>().empty());
}

TEST_F(BattleInterfaceTest, TheParkedStartButtonCannotSkipTheFirstWave) {
    Begin();
    Do("wait 1");
    // The tap command counts canvas units from the top left corner with y growing downwards, while
    // y grows upwards in the world. Hence the division by kWorldPerCanvas and the minus sign.
    const Vec2 fromTopLeft = Hud().btnStart->node().WorldRect().centre() - Screen::WorldRect().At(Anchor::TopLeft);
    Do(fmt::format("tap {},{}", fromTopLeft.x / kWorldPerCanvas, -fromTopLeft.y / kWorldPerCanvas));
    EXPECT_EQ(Battle().stageManager->currentWave, 1);
}

TEST_F(BattleInterfaceTest, SpeedCyclesAndSurvivesAPause) {
    Begin();
    // Each pass starts from the speed that the one before it left, so the order 2, 0.5, 1 is the
    // cycle itself.
    for (const auto& [speed, text] : {std::pair{2.f, "x2"}, {0.5f, "x0.5"}, {1.f, "x1"}}) {
        // Coming back from the background opens the pause popup, which stops time. Closing it must
        // restore the chosen speed rather than plain 1.
        Do("tap btnSpeedUp\nlegible\nbackground\nforeground\nwait 0.3\nshown PopupPause");
        EXPECT_EQ(Time::Scale(), 0);
        Do("back\nhidden PopupPause");
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(Hud().tmpTime->text(), text);
    }
}

TEST_F(BattleInterfaceTest, ATripToTheBackgroundAfterTheEndLeavesTheResultInChargeAndTheBoardOff) {
    Begin();
    Battle().OnFailStage();
    // The trip takes place before the result has appeared, which may take up to five seconds, so
    // this is the moment when a pause popup could get in its way.
    Do("background\nforeground\nuntil \"Defeat\" 5\nhidden PopupPause");
    EXPECT_FALSE(Battle().inputManager->IsEnabled());
    // The back key pressed shortly after the button must not keep the game from reaching the home
    // scene.
    Do("wait 1\ntap btnConinute\nwait 0.6\nback\nscene MainHome_v2");
}

TEST_F(BattleInterfaceTest, TheUnitCardFollowsTheUnitsLevelAndHealth) {
    Begin();
    // The saved level and the level on the board are separate: with 12 in the save the first two
    // skills are open and the third is locked, yet the freshly placed unit's card must read "Lv.
    // 1".
    Data<DataSolider>().GetDataSave(CharacterType::Fighter).level = 12;
    Do("tap card:Fighter\nwait 0.5\ntap tile:1,0\nwait 0.3\nexpect \"Lv. 1\"\nlegible");
    PopupInfo& card = GUIManager::Instance().popupInfo;
    std::vector<bool> locked;
    for (const auto& lock : card.skillLockList) locked.push_back(lock->IsActive());
    EXPECT_THAT(locked, testing::ElementsAre(false, false, true));

    card.gc->maxHp = 100;
    // 99.7 must show as 99: the health is cut off, not rounded, so a unit that has lost a fraction
    // of a point does not read as full.
    card.gc->hp = 99.7f;
    card.OnHealthUpdate();
    EXPECT_EQ(card.tmpHealth->text(), "<color=#E63B28>99</color>/100");

    card.SetPosition(-9, 9);
    // Cutting the card by the screen changes nothing only if the card lies wholly inside, so the
    // equality below shows that SetPosition kept it on the screen.
    const Rect shown = card.panelTF->WorldRect();
    EXPECT_EQ(shown.Intersection(Screen::WorldRect()), shown);
}

TEST_F(BattleInterfaceTest, TheSpeedLabelFollowsTheResetAtTheEnd) {
    Begin();
    Do("tap btnSpeedUp");
    // No frame runs after this call, so the label has to change from "x2" within the call itself.
    Battle().OnWinStage();
    EXPECT_EQ(Hud().tmpTime->text(), "x1");
}

TEST_F(BattleInterfaceTest, TheBoardIsOutOfReachUnderAPopupAndTheCardsAfterTheEnd) {
    Begin();
    // The two taps on the card recruit two fighters. The count at the end must still be 2, which
    // shows that the tap after the defeat bought nothing.
    Do("tap btnSell\nuntil \"Drag a soldier\" 1\nlegible\ntap card:Fighter\ntap card:Fighter");
    GUIManager::Instance().popupExarch->SetData(CharacterType::Leroy);
    // The drag is made while the popup is open, so the fighter must still stand on tile 1,0
    // afterwards.
    Do("wait 0.5\ndrag tile:1,0 tile:1,1\nsoldier tile:1,0 Fighter 1\ntap PopupExarch/btnClose");
    Battle().OnFailStage();
    Do("tap card:Fighter");
    EXPECT_EQ(Battle().soliderManager->soliderList.size(), 2u);
}

// A way to leave a battle that has just been won: the commands run between the win and the next
// start of the game, and must therefore end with the app stopped.
struct WayOut {
    const char* name;
    const char* commands;
    // When false, the soldiers' skeletons are taken out of the table before the win, so the result
    // has no rig to show for its reward.
    bool hasRig = true;
};

class SoldierRewardTest : public BattleInterfaceTest, public testing::WithParamInterface<WayOut> {};

TEST_P(SoldierRewardTest, IsGrantedOnce) {
    Begin(R"(put MAP {"dataList":[{"id":0,"numberPassStage":3,"isLock":false}]})");
    // The save above has three stages passed, so this is the reward that the coming win pays. If
    // it were not a soldier, the experience checked at the end would say nothing.
    const ItemsInGame reward = Table<RewardEndGameDatabase>().GetRewardEndGame(3);
    ASSERT_TRUE(reward.isSoldier);
    // The first grant of a locked kind would only unlock it.
    if (!Data<DataSolider>().IsUnLock(reward.characterType)) reward.Claim();
    // Tables are handed out as const, hence the cast.
    if (!GetParam().hasRig) const_cast<RewardDatabase&>(Table<RewardDatabase>()).skeletonDataSoldiers.clear();

    Battle().OnWinStage();
    Do(GetParam().commands);
    // A reward still owed when the app stopped gets its chance here. Comparing with the exact
    // amount catches both a lost grant, which would leave less, and a repeated one, which would
    // leave more.
    Do("start\nenter\nwait 2");
    EXPECT_EQ(Data<DataSolider>().GetExp(reward.characterType), reward.amount);
}

// The double tap on the button and the back keys around the result try to provoke a second grant;
// the cases that quit or kill early try to lose the first. Google Test builds the test names from
// WayOut::name, so it may hold letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    , SoldierRewardTest,
    testing::Values(WayOut{"Continue", "wait 5\ntap btnConinute\ntap btnConinute\nscene MainHome_v2\nquit"},
                    WayOut{"WithoutItsRig", "wait 5\ntap btnConinute\nscene MainHome_v2\nquit", false},
                    WayOut{"AppClosed", "wait 1\nquit"}, WayOut{"KilledInTheBackground", "wait 5\nbackground\nkill"},
                    WayOut{"BackFromTheBackground", "wait 5\nbackground\nforeground\ntap btnConinute\nwait 1\nquit"},
                    WayOut{"BackKeyAtTheEnd", "back\nwait 5\nback\ntap btnConinute\nscene MainHome_v2\nquit"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(BattleInterfaceTest, ATapDuringTheFadeOnlyFinishesTheLineAndAHastyOneBuysNothing) {
    // No wait separates the two taps, so the second falls within the fade and must bring the line
    // to full alpha instead of passing over it.
    Do("start\nenter\nwait 1\ntap btnNextLine\ntap btnNextLine\nexpect \"recruit three\"");
    EXPECT_EQ(Battle().tutorialManager->displayText->txtTextDisplay->color.a, 1);
    // The card is tapped at once after the last line, before the counter "0/3" has come up, and
    // must not recruit yet.
    Do("tap btnNextLine\ntap card:Fighter\nuntil \"0/3\" 1");
    EXPECT_TRUE(Battle().soliderManager->soliderList.empty());
}

TEST_F(BattleInterfaceTest, TheSkillLessonGoesOnWithAFullStorageAndGivesWayToAWin) {
    Do("include setup/second_battle.drive");
    Battle().soliderManager->AddStamina(1000);
    // Reads on until the text closes, however many lines there are. The included script has to
    // advance the text each time, or the loop would not end.
    const auto readOn = [this] {
        while (Battle().tutorialManager->displayText->IsOpen()) Do("include setup/read_line.drive");
    };
    // Raising the event by hand starts the lesson without having to fight a wave.
    Observer::Instance().InvokeEvent(ObserverKey::WAVE_COMPLETE, 0);
    readOn();
    Do("tap Hand/ring");
    readOn();
    Do("tap Hand/ring\nuntil \"A hungry army\" 1");
    readOn();
    Do("wait 3");
    EXPECT_TRUE(Scenes::Current().Find("btnActiveSkill")->Require<Button>().interactable);

    // The win brings lines of its own, and the lesson's pointing hand must be gone once they are
    // read.
    Battle().OnWinStage();
    Do("until \"Another victory\" 5");
    readOn();
    Do("hidden Hand/ring\ntap btnConinute\nscene MainHome_v2");
}

TEST(TutorialHandTest, PointsAtTheRightPlaceOnTallAndWideScreens) {
    // A driver takes its screen size when it is built, so each of the four pairs of size and
    // script gets its own driver and data folder.
    for (const Vec2 size : {Vec2{540, 1200}, Vec2{720, 960}}) {
        for (const std::string script : {"tutorial_first_battle", "tutorial_second_battle"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", script, size.x, size.y));
            const test::TempDir dataDir;
            std::ostringstream printed;
            drive::Driver driver{{.dataDir = dataDir.path(), .assetsDir = test::SourcePath("assets"), .size = size},
                                 printed};
            std::istringstream commands("include " + script + ".drive");
            // The checks are in the scripts: a failed command throws, so a run without an
            // exception means that they all held.
            EXPECT_NO_THROW(driver.Run(commands, test::SourcePath("tests/play/inline")));
        }
    }
}

using RegistryTest = test::EngineTest;

// Counts its initialisations, which tells the registered screen of a class from a later one that
// is left alone.
struct CountingScreen final : ScreenBase {
    int inits = 0;
    void OnInit() override { ++inits; }
};
// Is never added to a scene, so a manager asked for it has nothing to find.
struct AbsentScreen final : ScreenBase {};

TEST_F(RegistryTest, TheFirstScreenOfAClassIsRegisteredAndInitialisedOnce) {
    auto& manager = scene().AddChild("Screens").Add<ScreenManager>();
    auto& first = manager.node().AddChild("first").Add<CountingScreen>();
    auto& second = manager.node().AddChild("second").Add<CountingScreen>();
    // HideScreen switches this canvas off, so it is set before the step that registers the screen.
    first.canvas = first.node().Add<Canvas>();
    Step();

    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(manager.HideScreen<CountingScreen>(), &first);
    EXPECT_FALSE(first.canvas->IsEnabled());
    EXPECT_EQ(manager.ShowScreen<AbsentScreen>(), nullptr);
}

TEST_F(RegistryTest, PopupsStartHiddenAndTheOneEnabledLastIsOnTop) {
    const auto add = [this](int order, bool keepsOrder) -> PopupBase& {
        const auto build = [=](Node& root) {
            root.Add<Canvas>(order);
            root.Add<PopupBase>().overrideSorting = keepsOrder;
        };
        return scene().Instantiate({"Popup", build}).Require<PopupBase>();
    };
    auto& manager = scene().AddChild("Popups").Add<PopupManager>();
    // The first popup keeps its order of 400, while the two that start at 0 must follow it in the
    // list's order, at 401 and 402. Braces evaluate from left to right, so the popups are also
    // created in this order.
    manager.arrPopups = {add(400, true), add(0, false), add(0, false)};
    Step();

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.arrPopups[i]->canvas->sortingOrder, 400 + i);
        EXPECT_FALSE(manager.arrPopups[i]->canvas->IsEnabled());
    }
    EXPECT_TRUE(manager.ShowPopup<PopupBase>()->canvas->IsEnabled());
}

// Lives outside the components, because the counts are read after the managers' nodes have been
// destroyed.
struct Tally {
    int inits = 0, releases = 0;
};
struct TalliedScreen final : ScreenBase {
    Tally* tally = nullptr;
    void OnInit() override { ++tally->inits; }
    void OnRelease() override { ++tally->releases; }
};
struct TalliedPopup final : PopupBase {
    Tally* tally = nullptr;
    void OnInit() override { ++tally->inits; }
    void OnRelease() override { ++tally->releases; }
};

TEST_F(RegistryTest, OnlyScreensReportAMissingClassAndEveryListedPopupStartsAndIsReleased) {
    Tally screens, popups;
    Node& holder = scene().AddChild("Holder");
    auto& screenManager = holder.AddChild("Screens").Add<ScreenManager>();
    for (const char* name : {"first", "second"}) {
        auto& screen = screenManager.node().AddChild(name).Add<TalliedScreen>();
        screen.tally = &screens;
        screen.canvas = screen.node().Add<Canvas>();
    }
    auto& popupManager = holder.AddChild("Popups").Add<PopupManager>();
    for (const char* name : {"first", "second"}) {
        // The popups are siblings of their manager, unlike the screens, which are children of
        // theirs; the manager is told of them through arrPopups.
        auto& popup = holder.AddChild(name).Add<TalliedPopup>();
        popup.tally = &popups;
        popup.canvas = popup.node().Add<Canvas>();
        popupManager.arrPopups.emplace_back(popup);
    }
    Step();

    // The first of a class is the one registered; a popup's later namesakes still start, hidden, and a screen's do not.
    EXPECT_EQ(popupManager.GetPopup<TalliedPopup>(), popupManager.arrPopups[0].get());
    EXPECT_EQ(screenManager.GetScreen<TalliedScreen>()->node().name, "first");
    EXPECT_EQ(popups.inits, 2);
    EXPECT_EQ(screens.inits, 1);
    EXPECT_FALSE(popupManager.arrPopups[1]->canvas->IsEnabled());

    logLines.clear();
    // Lookup goes by the exact class: both popups derive from PopupBase, yet asking for PopupBase
    // itself finds none, and without a word in the log.
    EXPECT_EQ(popupManager.ShowPopup<PopupBase>(), nullptr);
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(screenManager.HideScreen<AbsentScreen>(), nullptr);
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("Invalid screen AbsentScreen")));

    screenManager.node().Destroy();
    // The popups themselves stay in the scene, so their two releases have to come from the end of
    // their manager.
    popupManager.node().Destroy();
    Step();
    EXPECT_EQ(popups.releases, 2);
    EXPECT_EQ(screens.releases, 1);
}

TEST_F(RegistryTest, ClosingABoxTwiceLeavesTheOneBelowOnTheBackStack) {
    auto& root = scene().AddChild("Root").Add<BaseScenes>();
    const Template box{"Box", [](Node& node) {
                           node.Add<BackObj>().timeAnimClose = 0.2f;
                           node.Add<BaseBox>();
                       }};
    Node& below = scene().Instantiate(box);
    Node& above = scene().Instantiate(box);

    above.Require<BaseBox>().Close();
    // This call arrives while the first closing is still under way. If it counted, it would take
    // the box below off the back stack, and the back button further down would find nothing to
    // close.
    above.Require<BaseBox>().Close();
    // The closing takes 0.2 seconds: at 0.1 the box must still be active, and at 0.3 it must be
    // gone.
    Run(0.1f);
    EXPECT_TRUE(above.IsActive());
    Run(0.2f);
    EXPECT_FALSE(above.IsActive());
    EXPECT_TRUE(below.IsActive());

    root.ProcessBackBtn();
    Run(0.3f);
    EXPECT_FALSE(below.IsActive());
}

}  // namespace
}  // namespace game
