/*
 * Runs the opening from the first frame to the tap. GoToMenu picks the first scene and queues a
 * wait, the load and another wait; StartLoading plays the queue while the bar fills, and
 * LoadingComplete swaps the bar for the tap prompt. The tap fades the canvas, releases the back
 * key and raises OnLoadingCompleted.
 */
#include "app/flow/loading_mgr.h"

#include "app/constant.h"
#include "app/library/nodes.h"
#include "app/run_flags.h"
#include "app/settings.h"
#include "app/time_manager.h"
#include "data/modules/data_tutorial.h"
#include "engine/core/input.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.35f;

// The steps wait on real time, because a battle that pauses behind the screen could never be resumed.
Routine IWaitingDelayTime() {
    co_await RealSeconds(1);
}

// The name is taken by value, so the coroutine owns it across its suspensions.
Routine LoadAsyncScene(std::string sceneName) {
    const auto done = Scenes::LoadAsync(sceneName);
    co_await Until([&done] { return *done; });
    co_await RealSeconds(0.2f);
}

}  // namespace

void LoadingMgr::FirstFrame() {
    if (txtVersion) txtVersion->SetText("v" + GetSettings().version);
    Utils::isLoadingCompleted() = true;
    if (canvasLoading) {
        keyCatcher_ = node().AddChild("keyCatcher");
        Input::CaptureKeys(*keyCatcher_);
    }
    GoToMenu();
}

void LoadingMgr::GoToMenu() {
    const bool isPassFirstTutorial = Data<DataTutorial>().IsPassFirstTutorial() || isDevMode;
    Log::Error("isPassFirstTutorial:{}", isPassFirstTutorial ? "True" : "False");

    std::deque<Routine> steps;
    steps.push_back(IWaitingDelayTime());
    steps.push_back(LoadAsyncScene(isPassFirstTutorial ? Constant::HOME_SCENE_2 : Constant::GAME_SCENE));
    steps.push_back(IWaitingDelayTime());
    StartLoading(std::move(steps));
}

void LoadingMgr::StartLoading(std::deque<Routine> steps) {
    Utils::IsVisible(objTabToPlay, false);
    Utils::IsVisible(objProgress, true);
    // Ends an earlier run, so that two routines do not drive the bar at once.
    StopAllRoutines();
    StartRoutine(LoadingSteps(std::move(steps)));
}

Routine LoadingMgr::LoadingSteps(std::deque<Routine> steps) {
    ShowProgress(0);
    co_await NextFrame();

    // Three steps give four phases of 0.25; no steps give one phase of 1, so the division is never
    // by zero.
    const float phaseLength = 1.f / static_cast<float>(steps.size() + 1);
    for (std::size_t phase = 0; phase <= steps.size(); ++phase) {
        for (float filled = 0; filled < phaseLength; filled += Time::kFixedStep) {
            ShowProgress(imgLoadingFill->value() + Time::kFixedStep);
            co_await NextFrame();
        }
        co_await NextFrame();
        if (phase == steps.size()) break;
        // Moved into a local, so a finished step is destroyed before the next phase starts.
        const Routine step = std::move(steps[phase]);
        co_await step;
    }

    co_await NextFrame();
    // The bar has advanced in whole fixed steps, which need not add up to exactly 1.
    ShowProgress(1);
    LoadingComplete();
}

void LoadingMgr::ShowProgress(float value) {
    imgLoadingFill->SetValue(value);
    if (txtPercent) txtPercent->SetText(fmt::format("Loading...{}%", std::lround(imgLoadingFill->value() * 100)));
}

void LoadingMgr::LoadingComplete() {
    Utils::IsVisible(objTabToPlay, true);
    Utils::IsVisible(objProgress, false);
    TimeManager::RequestCurrentTime();
}

bool LoadingMgr::IsShowing() const {
    return canvasLoading && canvasLoading->node().IsActive();
}

void LoadingMgr::OnClick_TabToPlay() {
    if (!canvasLoading) return;
    Fade(canvasLoading, 0, kFadeSeconds).Unscaled().OnComplete(*this, [this] {
        Utils::IsVisible(canvasLoading, false);
        // Done before the signal is raised, so handlers that call IsShowing get false.
        canvasLoading->node().SetActive(false);
        if (keyCatcher_) keyCatcher_->Destroy();
        // The signal is emptied before it is raised, so a second tap during the fade does not run
        // the handlers twice.
        std::exchange(OnLoadingCompleted, {})();
    });
}

}  // namespace game
