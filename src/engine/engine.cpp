#include "engine/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_journal.h"
#include "engine/ui/touch.h"
#include "engine/world/collider.h"

namespace engine {

Engine::Engine(Host host) {
    detail::ClearRunStates();
    RunState<Host>() = std::move(host);
    // Before anything of the data folder is read: a save cut short is finished or dropped.
    SaveJournal::Recover(GetHost().dataDir);
}

Engine::~Engine() {
    detail::DropRoutines();
    detail::ClearRunStates();
}

void Engine::Resize(Vec2 pixels) {
    detail::SetScreenPixels(pixels);
}

void Engine::SendTouch(TouchPhase phase, Vec2 pixel) {
    detail::QueueTouch(phase, pixel);
}

void Engine::SendKey(Key key, bool down) {
    detail::QueueKey(key, down);
}

void Engine::SendText(std::string_view text) {
    detail::QueueText(text);
}

void Engine::SendWheel(float notches, Vec2 pixel) {
    detail::QueueWheel(notches, pixel);
}

void Engine::SetPaused(bool paused) {
    if (paused) detail::CancelTouch();
    RunState<detail::AudioHold>().paused = paused;
    RunState<SceneTree>().Broadcast("AppPaused", [paused](Component& each) { each.AppPaused(paused); });
    // An app in the background may be ended without another word: what it holds goes to the disk now, and a save that
    // fails is told before it goes.
    if (paused) Preferences::Flush();
}

void Engine::SetFocused(bool focused) {
    if (!focused) detail::CancelTouch();
    RunState<detail::AudioHold>().unfocused = !focused;
    RunState<SceneTree>().Broadcast("AppFocused", [focused](Component& each) { each.AppFocused(focused); });
    if (!focused) Preferences::Save();
}

void Engine::Quit() {
    auto& tree = RunState<SceneTree>();
    tree.Broadcast("AppQuitting", &Component::AppQuitting);
    tree.Empty(tree.scene());
    tree.Empty(tree.kept());
    Preferences::Save();
    Preferences::Flush();
}

void Engine::Step(float seconds) {
    auto& tree = RunState<SceneTree>();
    detail::AdvanceTime(seconds);
    detail::FitScreenCanvases();
    detail::BeginInputFrame();
    Guarded("a touch", detail::DispatchTouches);

    tree.RunFirstFrames();
    while (detail::TakeFixedStep()) {
        tree.RunFixedSteps();
        Guarded("a trigger", detail::StepTriggers);
    }
    tree.RunFrames();
    detail::RunTimers();
    detail::RunRoutines();
    detail::RunTweens();
    tree.RunLateFrames();
    detail::FitScreenCanvases();
    detail::RunEndOfFrameRoutines();

    tree.DestroyDoomed();
    detail::RunSceneLoad();

    // What the frame staged is one save, unless the game holds it until it is whole.
    auto& journal = Journal();
    journal.Report();
    if (journal.HasStaged() && !journal.IsHeld()) journal.CommitLater();
}

}  // namespace engine
