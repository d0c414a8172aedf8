#pragma once

#include <deque>
#include <string>

#include "app/singleton.h"

namespace game {

/// The loading screen. It fills its bar in phases, loads the first scene behind itself, and waits for a tap. Its node
/// is kept across scenes.
class LoadingMgr final : public MonoSingleton<LoadingMgr> {
public:
    Ref<Slider> imgLoadingFill;
    Ref<Label> txtPercent, txtVersion;
    Ref<Node> objProgress, objTabToPlay;
    Ref<CanvasGroup> canvasLoading;
    /// The first scene is the home scene even for a new player.
    bool isDevMode = false;

    /// Raised once, when the tap has faded the screen away.
    Signal<> OnLoadingCompleted;

    void GoToMenu();
    /// The bar fills in one phase more than there are steps, and a step runs between two phases.
    void StartLoading(std::deque<Routine> steps);
    void OnClick_TabToPlay();
    /// Until the tap has faded it away.
    bool IsShowing() const;

    void Initiate() override { node().KeepAcrossScenes(); }
    void FirstFrame() override;

private:
    Routine LoadingSteps(std::deque<Routine> steps);
    void ShowProgress(float value);
    void LoadingComplete();

    /// While it lives, the back key does not reach the scene behind the screen.
    Ref<Node> keyCatcher_;
};

}  // namespace game
