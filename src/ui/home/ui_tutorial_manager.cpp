/*
 * Leads the player through the home tutorial, one saved step at a time. WaitingTutorial polls
 * until AddToTutorial has registered the step's target, then lifts it over the overlay, points the
 * hand at it and types the texts, and withdraws while a popup covers it. The action that completes
 * a step calls NextTutorial, which clears the display, advances the saved step and starts the next
 * routine. The saved step tells where to resume, while currentStep_ is the count sent to
 * analytics.
 */
#include "ui/home/ui_tutorial_manager.h"

#include "app/run_flags.h"
#include "army/heroes/ui_hero_manager.h"
#include "army/line_up/ui_hero_selected.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_tutorial.h"
#include "data/rows.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "services/analytics_controller.h"
#include "ui/framework/ui_manager.h"

namespace game {

namespace {

// The target at 999 lies over the tutorial canvas when that rests at 998, and under it at 9999
// while a text is up.
constexpr int kBelowTargetOrder = 998, kTargetOrder = 999, kAboveTargetOrder = 9999;
constexpr int kFirstReportedStep = 11, kLastReportedStep = 29;
constexpr float kTextFadeSeconds = 0.2f, kLettersPerSecond = 30;
/// Low on the target, so that the hand leaves it readable.
constexpr Vec2 kPointedSpot{0.5f, 0.25f};

// A reference into the save data, so assigning to it moves the tutorial itself.
int& SavedStep() {
    return Data<DataTutorial>().DataSave().data.uiTutorialStep;
}

bool IsCoveredByPopup(const Node& target) {
    // Only the top popup counts, and a target inside it is not covered.
    const UIPopupBase* popup = UIManager::Instance().TopPopup();
    return popup && !target.IsInside(popup->node());
}

/// A step that is replayed after a restart may find its pack spent, or the team already full.
bool CanBeDone(int step) {
    auto& soldiers = Data<DataSolider>();
    if (step == HomeStep::PickArcher) {
        return Contains(soldiers.DataSave().unlockList, CharacterType::Archer) &&
               CountOf(soldiers.GetTeamList()) < DataSolider::kTeamSize;
    }
    // Gold, experience and level are judged only while the heroes screen is current. Elsewhere the
    // upgrade counts as possible.
    const auto* heroes = dynamic_cast<const UIHeroManager*>(UIManager::Instance().currentScreen());
    if (step != HomeStep::Upgrade || !heroes) return true;
    return heroes->IsEnoughGold() && heroes->IsEnoughExp() && !soldiers.IsMaxLevel(CharacterType::Fighter);
}

// Empty for other screens, and AddToTutorial ignores an empty node.
Ref<Node> CloseButtonOf(const UIScreenBase* screen) {
    if (const auto* heroes = dynamic_cast<const UIHeroManager*>(screen)) return heroes->btnClose->node();
    if (const auto* lineUp = dynamic_cast<const UIHeroSelected*>(screen)) return lineUp->btnClose->node();
    return {};
}

}  // namespace

int UITutorialManager::StepCurr() const {
    return SavedStep();
}

void UITutorialManager::Initiate() {
    if (!Utils::isLoadingCompleted() || !overlayCanvasObj) return;
    HideStep();
    // The pack that was open when the last visit ended has been granted, so there is nothing left to claim.
    if (StepCurr() == HomeStep::ClaimLoot) SavedStep() = HomeStep::EditTeam;
    // With a cart on the road, no other can be sent.
    if (StepCurr() == HomeStep::PickLoot && !Data<DataLoot>().DataSave().CanTransport()) {
        SavedStep() = HomeStep::EditTeam;
    }
    if (!IsPass()) waiting_ = StartRoutine(WaitingTutorial(StepCurr()));
}

void UITutorialManager::Destroyed() {
    // The flag is not this component's own. Left set, it would keep UIManager from answering the
    // back key in the next scene.
    Utils::isTutorialShow() = false;
}

void UITutorialManager::AddToTutorial(Ref<Node> obj, int step) {
    // Takes only the first object offered for the current step. One that comes too early is
    // dropped, not kept, so callers have to wait for their step as UIHomeScreen does.
    if (!obj || IsPass() || step != StepCurr() || !dicObjects_.try_emplace(step, obj).second) return;
    Log::Error("add to tuto :{0}-{1}", obj->name, step);
    // The step shows a frame later. Until then, too, the back key must not hide the target's screen.
    Utils::isTutorialShow() = true;
    if (step > 0) ++currentStep_;
    if (currentStep_ >= kFirstReportedStep) Analytics().LogEventPassedStepOfTutorial(currentStep_);
}

void UITutorialManager::NextTutorial(int step) {
    if (IsPass() || !overlayCanvasObj) return;
    // Ordinary clicks on the same buttons come through here too, and leave the tutorial where it
    // is.
    if (step != StepCurr()) {
        return Log::Error("NextTutorial is error :data-save:{0}-stepnext:{1}", StepCurr(), step);
    }
    // Stopped before the display is cleared, or the old routine could bring its finished step
    // back.
    waiting_.Stop();
    HideStep();
    ++SavedStep();
    if (IsPass()) return Analytics().LogEventPassedStepOfTutorial(kLastReportedStep);
    waiting_ = StartRoutine(WaitingTutorial(StepCurr()));
}

Routine UITutorialManager::WaitingTutorial(int step) {
    // The first pack is still on its way into its box.
    if (step == HomeStep::PickLoot) overlayCanvasObj->SetActive(true);
    while (!dicObjects_.contains(step)) co_await NextFrame();
    Log::Error("WaitingTutorial:{0}", step);
    if (!CanBeDone(step)) co_return SkipStep(step);

    const Ref<Node> target = dicObjects_.at(step);

    // A popup that comes up by itself, such as a new level's, has its turn first; then the step begins again.
    for (;;) {
        if (IsCoveredByPopup(target)) overlayCanvasObj->SetActive(false);
        while (IsCoveredByPopup(target)) co_await NextFrame();

        HighlightObject(target);
        overlayCanvasObj->SetActive(true);
        const auto texts = GetTextsByStep(step);
        textDisplays_.assign(texts.begin(), texts.end());
        DisplayText();

        while (!IsCoveredByPopup(target)) co_await NextFrame();
        HideStep();
        // HideStep has cleared the flag, but the step is still due, so the back key stays off.
        Utils::isTutorialShow() = true;
    }
}

void UITutorialManager::SkipStep(int step) {
    // Has to come first, because AddToTutorial accepts only the current step. Skipping step 5, for
    // example, makes 6 current and then offers the close button for 6.
    NextTutorial(step);
    AddToTutorial(CloseButtonOf(UIManager::Instance().currentScreen()), step + 1);
}

void UITutorialManager::HighlightObject(Node& obj) {
    currentObject_ = obj;
    highlight_ = obj.Add<Canvas>(kTargetOrder);
    BringIntoView(obj);
    transHand->SetActive(true);
    PointAt(obj);
}

void UITutorialManager::UnHighlightObject() {
    if (highlight_) highlight_->Remove();
    // Gives back only the views that BringIntoView switched off itself.
    for (const auto& view : std::exchange(heldViews_, {})) view->interactable = true;
    highlight_ = {};
    currentObject_ = {};
}

// Climbs through all the parents, so that with nested views each one brings the target into sight:
// a plain view scrolls to it, and a pager turns to the page that holds it.
void UITutorialManager::BringIntoView(const Node& obj) {
    for (const Node* above = obj.parent(); above; above = above->parent()) {
        auto* view = above->Get<ScrollView>();
        if (!view) continue;
        // The exchange returns the old value, so a view that was already off is not recorded and
        // stays off afterwards.
        if (std::exchange(view->interactable, false)) heldViews_.emplace_back(view);
        auto* pager = dynamic_cast<PagingView*>(view);
        if (!pager) {
            view->Reveal(obj);
            continue;
        }
        for (std::size_t page = 0; page < pager->pages.size(); ++page) {
            if (obj.IsInside(pager->pages[page])) pager->SetPage(static_cast<int>(page));
        }
    }
}

void UITutorialManager::LateFrame() {
    // The target may still move with a scrolling list or a turning page, so the hand follows it
    // each frame.
    if (currentObject_) PointAt(currentObject_);
}

void UITutorialManager::PointAt(const Node& obj) {
    transHand->SetWorldPosition(obj.WorldRect().At(kPointedSpot));
    // On the right half the hand comes from the left, so that it stays on the screen.
    transHand->scale.x = transHand->position.x > kCanvasSize.x / 4 ? -1 : 1;
}

void UITutorialManager::HideStep() {
    UnHighlightObject();
    transHand->SetActive(false);
    overlayCanvasObj->SetActive(false);
    textDisplays_.clear();
    // With the queue empty this stops the typing, hides the text and lowers the canvas.
    DisplayText();
    Utils::isTutorialShow() = false;
}

std::vector<UITutorialManager::TextContentParam> UITutorialManager::GetTextsByStep(int step) const {
    for (const auto& texts : textArray) {
        if (texts.step == step) return texts.contents;
    }
    return {};
}

void UITutorialManager::DisplayText() {
    typing_.Kill();
    KillTweens(*canvasText);
    if (textDisplays_.empty()) {
        canvasText->SetShown(false);
        canvasTutorial->sortingOrder = kBelowTargetOrder;
        return;
    }

    const TextContentParam text = std::move(textDisplays_.front());
    textDisplays_.pop_front();
    // The arrow shows only while another text is waiting behind this one.
    objArrow->SetActive(!textDisplays_.empty());
    recttText->position = text.anchorPos;
    canvasText->blocksTouches = true;
    Fade(canvasText, 1, kTextFadeSeconds);

    // The whole text goes in first so that its characters can be counted: 60 of them take 2
    // seconds.
    txtTextOfTuto->SetText(text.strContent);
    const float seconds = static_cast<float>(txtTextOfTuto->CharacterCount()) / kLettersPerSecond;
    typing_ = TypeText(txtTextOfTuto, text.strContent, seconds);
    Analytics().LogEventPassedStepOfTutorial(currentStep_ + 1);
    // Stays over the target until the last text is dismissed; DisplayText then finds the queue
    // empty and lowers it again.
    canvasTutorial->sortingOrder = kAboveTargetOrder;
}

void UITutorialManager::OnClick_NextText() {
    // A tap during the typing only completes the text. The next tap counts it as read and moves
    // on.
    if (typing_.IsPlaying()) return typing_.Complete();
    ++currentStep_;
    DisplayText();
}

}  // namespace game
