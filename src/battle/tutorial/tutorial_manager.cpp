/*
 * Chains the lessons of two battles through one text box, a pointing hand and the battle's events.
 * OnInit picks the battle from the saved progress, registers listeners for its later steps and
 * shows the first text. From there a step is reached by an event, a button's click or the close
 * action given to Say. Say replaces what the box holds, so SetSubject and Undim must come after
 * it. A pause of the turns can span several steps, so whoever changes the chain must keep a path
 * to the step that resumes them. Winning the stage ends the chain through PassPart.
 */
#include "battle/tutorial/tutorial_manager.h"

#include "app/observer.h"
#include "battle/board/buy_solider_item.h"
#include "battle/board/input_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/tutorial/hand_guild.h"
#include "battle/tutorial/noti_tutorial.h"
#include "battle/tutorial/popup_long_guild.h"
#include "battle/tutorial/popup_tutorial.h"
#include "battle/units/exarch.h"
#include "battle/units/solider.h"
#include "data/modules/data_tutorial.h"
#include "data/tables/table.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world/collider.h"
#include "services/analytics_controller.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/popup_exarch.h"
#include "ui/hud/screen_in_game.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr int kFightersToBuy = 3;
constexpr float kMergeDemoSeconds = 2, kSkillStepDelay = 0.3f, kEndingDelay = 3.1f;
constexpr float kPointLeft = 180, kPointRight = 0;
constexpr Vec2 kCentre{0};

GameManager& Battle() {
    return GameManager::Instance();
}

Vec2 ExarchCentre() {
    return Battle().soliderManager->exarch->node().Require<BoxCollider>().WorldRect().centre();
}

/// There must be one.
Rect AroundTheSoldiers() {
    const auto& soldiers = Battle().soliderManager->soliderList;
    // Starting from a real tile, and not from zero, keeps the origin out of the rectangle. Tiles
    // at (100, 50) and (-60, 200) give a minimum of (-60, 50) and a maximum of (100, 200).
    const Vec2 first = soldiers.front()->tile->Position();
    Rect around{first, first};
    for (const auto& soldier : soldiers) {
        const Vec2 at = soldier->tile->Position();
        around = {{std::min(around.min.x, at.x), std::min(around.min.y, at.y)},
                  {std::max(around.max.x, at.x), std::max(around.max.y, at.y)}};
    }
    return around;
}

/// Reports a step that has no line in the log.
void Report(int step) {
    Analytics().LogEventPassedStepOfTutorial(step);
}

}  // namespace

void TutorialManager::OnInit() {
    objBtnPause->SetActive(IsPass());
    // Once the tutorial is passed the node goes to sleep before any listener is added or the
    // exarch is touched.
    if (IsPass()) return node().SetActive(false);

    Battle().soliderManager->SetImmortalExarch(true);
    Battle().soliderManager->SetEnalbeTouchExarch(false);
    if (Data<DataTutorial>().IsPassFirstTutorial()) {
        SetupPart_2();
        ShowPopupTuorial();
    } else {
        SetupPart_1();
        ShowIntro();
    }
    Observer::Instance().InvokeEvent(ObserverKey::TUTORIAL);
}

bool TutorialManager::IsPass() const {
    return Data<DataTutorial>().IsPass();
}

// The first battle.

void TutorialManager::SetupPart_1() {
    collider2D->SetEnabled(true);
    // Selling the first Fighters could leave too little food for the merge.
    objSellArea->SetActive(false);
    // These two are registered now but follow each other in play: the end of a wave offers the
    // ground, and building on it leads to the start button.
    ListenOnce(ObserverKey::WAVE_COMPLETE, &TutorialManager::ShowTutBuildGround);
    ListenOnce(ObserverKey::BUILD_GROUND, &TutorialManager::ShowTutStartWave);
    Observer::Instance().AddListener(ObserverKey::STAGE_SUCCESS, *this, [this] { PassPart(0); });
}

void TutorialManager::ShowIntro() {
    // The turns stay paused through the buying and the merge, until OnMerged lets them go.
    Battle().IsPauseTurn(true);
    Say({1, 2}, kCentre, {*this, &TutorialManager::ShowTutCreateBlock});
    displayText->SetSubject(ExarchCentre());
    LogEvent(1);
}

void TutorialManager::ShowTutCreateBlock() {
    const auto cards = buyButtonTf->GetAllInChildren<BuySoliderItem>();
    const auto fighter = std::find_if(cards.begin(), cards.end(), [](const BuySoliderItem* card) {
        return card->characterType == CharacterType::Fighter;
    });
    // A line-up without him can only come from a damaged save, and skips the lessons that need him.
    if (fighter == cards.end()) return OnMerged();

    Battle().inputManager->SetEnabled(false);
    Focus((*fighter)->node());
    PointAt((*fighter)->node());
    ShowFighterCount();
    // ListenOnce would not do here, because several purchases have to be counted. CountFighter
    // removes the listener itself.
    Observer::Instance().AddListener<Ref<Solider>>(ObserverKey::BUY_SOLIDER, *this, &TutorialManager::CountFighter);
    LogEvent(2);
}

void TutorialManager::CountFighter(const Ref<Solider>& bought) {
    if (bought->characterType != CharacterType::Fighter) return;
    ++totalSolider_;
    ShowFighterCount();
    // The first two Fighters only change the number on show. The third makes the count 3, ends the
    // listening and moves on to the merge.
    if (totalSolider_ < kFightersToBuy) return;
    Observer::Instance().RemoveListener(ObserverKey::BUY_SOLIDER, *this);
    OnCompleteTutCreateBlock();
}

void TutorialManager::ShowFighterCount() {
    notiTutorial->Show(Localization::Format("lb_tutorial_4", fmt::format("<color=yellow>{}</color>", totalSolider_)));
}

void TutorialManager::OnCompleteTutCreateBlock() {
    // This also clears the highlight from the buy card, so that the merge can be made with the
    // overlay gone.
    Unfocus();
    Battle().inputManager->SetEnabled(true);
    notiTutorial->Hide();
    ShowTutMerge();
}

void TutorialManager::ShowTutMerge() {
    // Set before the text appears, so that a merge made while the text is still open clears it,
    // and the demonstration then ends before its first drag.
    awaitsMerge_ = true;
    Say({5}, {0, 200}, {*this, [this] { StartRoutine(DemonstrateMerge()); }});
    displayText->SetSubject(AroundTheSoldiers());
    ListenOnce(ObserverKey::MERGE_SOLIDER, &TutorialManager::OnMerged);
    LogEvent(3);
}

// The tiles are looked up for each drag, because the player may move the soldiers about.
Routine TutorialManager::DemonstrateMerge() {
    while (awaitsMerge_) {
        const auto fighters = Battle().soliderManager->GetListSolider(CharacterType::Fighter);
        // With fewer than two Fighters there is no pair to show, so the step is closed as if the
        // merge had been made, and the turns do not stay paused.
        if (fighters.size() < 2) co_return OnMerged();
        objHand2->SetActive(true);
        objHand2->SetWorldPosition(fighters.front()->tile->Position());
        const Tween drag = MoveToWorld(objHand2, fighters.back()->tile->Position(), kMergeDemoSeconds);
        // Unscaled time keeps the drag at its two seconds whatever the game's speed. Each pass
        // then checks the flag again.
        co_await drag.Ease(Ease::InOutCubic).Unscaled();
    }
}

// Ends the merge lesson for three callers: a real merge, a demonstration without a pair, and a
// line-up without a Fighter. The last comes here before the lesson has begun, so nothing here may
// rely on ShowTutMerge having run.
void TutorialManager::OnMerged() {
    awaitsMerge_ = false;
    KillTweens(*objHand2);
    objHand2->SetActive(false);
    objSellArea->SetActive(true);
    Battle().IsPauseTurn(false);
}

void TutorialManager::TriggerEntered(BoxCollider& other) {
    // Other colliders can enter the trigger too, and the tag keeps the lesson for enemies.
    if (other.node().tag == GameCharacter::kEnemyTag) ShowTutStopEnemy(other.node());
}

void TutorialManager::ShowTutStopEnemy(const Node& enemy) {
    Battle().IsPauseTurn(true);
    // Closing the text resumes the turns and switches the trigger off, so the enemies that follow
    // walk through without starting the lesson again.
    Say({6}, kCentre, {*this, [this] {
                           Battle().IsPauseTurn(false);
                           collider2D->SetEnabled(false);
                       }});
    // It is in the middle of its step, which ends in the row that the trigger covers.
    displayText->SetSubject(Vec2{enemy.WorldPosition().x, node().WorldPosition().y});
    LogEvent(4);
}

void TutorialManager::ShowTutBuildGround() {
    constexpr Vec2 kOfferedTile{0};
    Say({7}, kCentre);
    displayText->SetSubject(kOfferedTile);
    handGuild->Show(kOfferedTile);
    handGuild->SetRotate(kPointLeft);
    LogEvent(5);
}

void TutorialManager::ShowTutStartWave() {
    Focus(buttonStartBattle->node());
    // The hand comes from the left, because the button is at the screen's right edge.
    handGuild->Show(*buttonStartBattle->face, {-1, 0});
    handGuild->SetRotate(kPointRight);
    // The listener is added beside whatever else the button does, and HideTutStartBattle removes
    // just the tutorial's own.
    buttonStartBattle->onClick.Add(*this, &TutorialManager::HideTutStartBattle);
    LogEvent(6);
}

void TutorialManager::HideTutStartBattle() {
    Unfocus();
    buttonStartBattle->onClick.RemoveAll(*this);
}

// The second battle.

void TutorialManager::SetupPart_2() {
    // The trigger serves the lesson about the first enemy, which belongs to the other battle.
    collider2D->SetEnabled(false);
    auto& bus = Observer::Instance();
    bus.AddListener<Ref<Solider>>(ObserverKey::BUY_SOLIDER, *this, &TutorialManager::ShowArcherTip);
    ListenOnce(ObserverKey::WAVE_COMPLETE, &TutorialManager::ShowInTroExarch);
    bus.AddListener(ObserverKey::STAGE_SUCCESS, *this, [this] { PassPart(1); });
}

void TutorialManager::ShowPopupTuorial() {
    // The pause lasts through the pages and the text after them. The pages' closing leads to
    // ShowTutUseBlock, whose own close action resumes the turns.
    Battle().IsPauseTurn(true);
    PopupTutorial& pages = GUIManager::Instance().popupTutorial;
    pages.SetData(Table<PopupTutorialConfig>().dataList);
    pages.SetCallBack({*this, &TutorialManager::ShowTutUseBlock});
    LogEvent(8);
}

void TutorialManager::ShowTutUseBlock() {
    Log::Error("ShowTutUseBlock");
    Say({12}, kCentre, ResumeTurns());
    LogEvent(9);
}

void TutorialManager::ShowArcherTip(const Ref<Solider>& bought) {
    // Other soldiers leave the listener in place, so the tip waits for the first Archer, however
    // many are bought before him. It does not pause the turns.
    if (bought->characterType != CharacterType::Archer) return;
    Observer::Instance().RemoveListener(ObserverKey::BUY_SOLIDER, *this);
    Say({13}, kCentre);
    displayText->SetSubject(bought->node().WorldPosition());
}

void TutorialManager::ShowInTroExarch() {
    // Holds the turns from here through the exarch's popup and up to the skill, where
    // ShowHandToSkill resumes them. Input is held for a shorter time, until the text closes and
    // the hand appears.
    Battle().IsPauseTurn(true);
    Battle().inputManager->SetEnabled(false);
    Report(35);
    Say({14}, kCentre, {*this, &TutorialManager::ShowHandToExarch});
    displayText->SetSubject(ExarchCentre());
    LogEvent(10);
    ListenOnce(ObserverKey::SELECT_EXARCH, &TutorialManager::OnExarchSelected);
}

void TutorialManager::ShowHandToExarch() {
    Battle().inputManager->SetEnabled(true);
    Battle().soliderManager->SetEnalbeTouchExarch(true);
    handGuild->Show(ExarchCentre());
    handGuild->SetRotate(kPointLeft);
}

void TutorialManager::OnExarchSelected() {
    handGuild->Hide();
    Report(36);
    // The close button gets the hand and its listener after the third text is tapped away. Closing
    // the popup before that does not lead on to the skill step.
    Say({15, 16, 17}, {0, -430}, {*this, [this] {
                                      PointAt(btnClosePopupExarch->node());
                                      btnClosePopupExarch->onClick.Add(*this,
                                                                       &TutorialManager::OnBtnClosePopupExarchClick);
                                  }});
    displayText->Undim();
    Report(37);
}

void TutorialManager::OnBtnClosePopupExarchClick() {
    handGuild->Hide();
    btnClosePopupExarch->onClick.RemoveAll(*this);
    // The short wait, 0.3 seconds, separates the closing of the popup from the highlight and text
    // of the next step.
    After(*this, kSkillStepDelay, [this] { ShowTutUseSkill(); });
}

void TutorialManager::ShowTutUseSkill() {
    Report(40);
    const auto& skills = GUIManager::Instance().screenInGame->GetActiveSkillItemList();
    // Without an active skill the texts are still shown, and closing them resumes the turns, so
    // the battle goes on without the press.
    if (!skills.empty()) {
        awaitedSkill_ = skills.front();
        // The reset comes before the player is asked to press, since the lesson depends on a skill
        // that can be used now.
        awaitedSkill_->ResetSkill();
        awaitedSkill_->btnActiveSkill->onClick.Add(*this, &TutorialManager::OnBtnActiveSkillClick);
        Focus(awaitedSkill_->node());
    }
    Say({18, 19, 20, 21}, kCentre, {*this, &TutorialManager::ShowHandToSkill});
    LogEvent(11);
}

// The skill would switch its button off while the storage is full, and nothing else is within reach.
void TutorialManager::LateFrame() {
    if (awaitedSkill_ && !awaitedSkill_->IsActive()) awaitedSkill_->SetActive(true);
}

void TutorialManager::ShowHandToSkill() {
    if (awaitedSkill_) PointAt(awaitedSkill_->node());
    LogEvent(12);
    Battle().IsPauseTurn(false);
}

void TutorialManager::OnBtnActiveSkillClick() {
    Unfocus();
    // Emptying the field first stops LateFrame from switching the skill's node on again. The local
    // copy keeps the item at hand for the lines below.
    const auto skill = std::exchange(awaitedSkill_, {});
    skill->btnActiveSkill->onClick.RemoveAll(*this);
    ShowUseSkillComplete();
    // The subject is set after ShowUseSkillComplete, because the Say in there would wipe it.
    displayText->SetSubject(skill->node().WorldPosition());
}

void TutorialManager::ShowUseSkillComplete() {
    Battle().IsPauseTurn(true);
    Report(45);
    Say({22, 23, 24}, kCentre, ResumeTurns());
    LogEvent(13);
}

// Both battles.

void TutorialManager::PassPart(int part) {
    // The progress is stored before the closing text and its delay, so leaving the game during
    // them does not undo the call.
    Data<DataTutorial>().OnPassTutorial(part);
    AbandonSteps();
    StartRoutine(ShowEnding(part));
}

// A player who went on fighting instead of following the hand can win in the middle of a step.
void TutorialManager::AbandonSteps() {
    CancelPending();
    // The stage's own listener goes as well, so a further success event does not pass the part
    // twice.
    for (const char* key : {ObserverKey::BUY_SOLIDER, ObserverKey::WAVE_COMPLETE, ObserverKey::STAGE_SUCCESS}) {
        Observer::Instance().RemoveListener(key, *this);
    }
    Unfocus();
    // The field is empty before the listener is removed, which also ends the work of LateFrame.
    if (awaitedSkill_) std::exchange(awaitedSkill_, {})->btnActiveSkill->onClick.RemoveAll(*this);
    GUIManager::Instance().popupExarch->IsActive(false);
    // An empty text list takes the abandoned step's close action away with its lines, so a later
    // tap cannot carry the chain on.
    displayText->SetUp({}, kCentre);
}

Routine TutorialManager::ShowEnding(int part) {
    // Waits 3.1 seconds after the win before the box is used again, by which time AbandonSteps has
    // emptied it.
    co_await Seconds(kEndingDelay);
    if (part == 0) {
        Say({8}, {0, -200});
        LogEvent(7);
    } else {
        Say({25, 26}, {0, -250});
        LogEvent(14);
    }
    displayText->Undim();
}

void TutorialManager::ListenOnce(const char* eventKey, void (TutorialManager::*step)()) {
    Observer::Instance().AddListener(eventKey, *this, [this, eventKey, step] {
        // Removing comes before the step, so a listener that the step adds for the same event is
        // not removed with this one.
        Observer::Instance().RemoveListener(eventKey, *this);
        (this->*step)();
    });
}

void TutorialManager::Say(std::initializer_list<int> texts, Vec2 position, Callback<> onClose) {
    std::vector<std::string> lines;
    // Each number becomes a localization key, so 5 looks up lb_tutorial_5, and the lines keep the
    // order of the list.
    for (const int text : texts) lines.push_back(Localization::Get(fmt::format("lb_tutorial_{}", text)));
    displayText->SetUp(lines, position, std::move(onClose));
}

Callback<> TutorialManager::ResumeTurns() {
    return {*this, [] { Battle().IsPauseTurn(false); }};
}

void TutorialManager::PointAt(Node& target) {
    handGuild->Show(target);
    // The hand lies towards the middle of the screen, where there is room for it.
    handGuild->SetRotate(target.WorldPosition().x > 0 ? kPointRight : kPointLeft);
}

void TutorialManager::Focus(Node& obj) {
    overlayObj->SetActive(true);
    // One object is remembered at a time, so Unfocus must come before the focus moves to another,
    // or the first would stay highlighted.
    focused_ = obj;
    HighlightObject(obj);
}

void TutorialManager::Unfocus() {
    overlayObj->SetActive(false);
    handGuild->Hide();
    // The field is emptied as it is read, so calling this again, as AbandonSteps may, finds
    // nothing to put back.
    if (focused_) UnHighlightObject(std::exchange(focused_, {}));
}

void TutorialManager::HighlightObject(Node& obj) {
    if (!obj.Get<Canvas>()) obj.Add<Canvas>(kHighlightOrder);
}

void TutorialManager::UnHighlightObject(Node& obj) {
    if (auto* canvas = obj.Get<Canvas>()) canvas->Remove();
}

void TutorialManager::LogEvent(int stepLog) {
    Log::Error("Log Tutorial step :{}", stepLog);
    Report(stepLog);
}

}  // namespace game
