#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/singleton.h"

namespace game {

/// The steps of the home tutorial, each named after what the player is asked to do.
namespace HomeStep {
inline constexpr int PickLoot = 0, StartTransport = 1, OpenLoot = 2, ClaimLoot = 3;
inline constexpr int EditTeam = 4, PickArcher = 5, CloseTeam = 6;
inline constexpr int OpenHeroes = 7, Upgrade = 8, CloseHeroes = 9;
}  // namespace HomeStep

/// Leads the player through the home scene, a step at a time. The screen that owns a step's target registers it; the
/// tutorial lifts it over a shade, points at it and explains it; and the target's handler reports the step as done.
class UITutorialManager final : public MonoSingleton<UITutorialManager> {
public:
    static constexpr int MAX_STEP = 10;

    struct TextContentParam {
        std::string strContent;
        Vec2 anchorPos{0};
    };

    struct TextParam {
        int step = 0;
        std::vector<TextContentParam> contents;
    };

    Ref<Node> overlayCanvasObj, transHand, recttText, objArrow;
    Ref<CanvasGroup> canvasText;
    Ref<Label> txtTextOfTuto;
    Ref<Canvas> canvasTutorial;
    std::vector<TextParam> textArray;

    int StepCurr() const;
    bool IsPass() const { return StepCurr() >= MAX_STEP; }

    /// Offers the target of a step. Only the current step's counts, so it is safe to call at any step.
    void AddToTutorial(Ref<Node> obj, int step);
    /// The step's target was used. Only the current step advances, so it is safe to call at any step.
    void NextTutorial(int step);
    void OnClick_NextText();

    void Initiate() override;
    void LateFrame() override;
    void Destroyed() override;

private:
    Routine WaitingTutorial(int step);
    void HighlightObject(Node& obj);
    void UnHighlightObject();
    void BringIntoView(const Node& obj);
    /// Goes on to the open screen's close button.
    void SkipStep(int step);
    void PointAt(const Node& obj);
    void HideStep();
    std::vector<TextContentParam> GetTextsByStep(int step) const;
    void DisplayText();

    std::map<int, Ref<Node>> dicObjects_;
    Ref<Node> currentObject_;
    Ref<Canvas> highlight_;
    /// The views around the target, which may not be scrolled while it is lifted.
    std::vector<Ref<ScrollView>> heldViews_;
    RoutineHandle waiting_;
    /// Counts for the analytics only.
    int currentStep_ = 10;
    std::deque<TextContentParam> textDisplays_;
    Tween typing_;
};

}  // namespace game
