/*
 * Runs a component's hooks as its enabled and removed flags and its node change. Sync compares
 * these with the hooks already run, and Call turns their exceptions into faults.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_tree.h"
#include "engine/core/type_name.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

void Component::Remove() {
    if (std::exchange(removed_, true)) return;
    Sync();
    RunState<SceneTree>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (removed_ || !node_->IsActive()) return {};
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it begins, so the routine's first stretch can already stop it through
    // StopAllRoutines. The handle is a copy, as the list may change meanwhile.
    const RoutineHandle handle = routines_.emplace_back(detail::AddRoutine(*this, std::move(routine)));
    handle.Begin();
    return handle;
}

void Component::StopAllRoutines() {
    for (const auto& routine : routines_) routine.Stop();
    routines_.clear();
}

// Brings the hooks that have run in line with the flags. Any hook may change the flags again, and so re-enter.
void Component::Sync() {
    const auto isLive = [this] { return !removed_ && node_->IsActive(); };
    if (isLive() && !std::exchange(created_, true)) Call("Created", &Component::Created);
    if (!isLive()) StopAllRoutines();

    if (running_ == (enabled_ && isLive())) return;
    // Flipped before the hook, so that a nested Sync sees the new state and does not repeat it.
    running_ = !running_;
    if (!running_) return Call("Disabled", &Component::Disabled);
    RunState<SceneTree>().List(*this);
    Call("Enabled", &Component::Enabled);
}

void Component::Call(const char* hookName, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportFault(fmt::format("{}::{} on {}: {}", TypeName(typeid(*this)), hookName, node_->Path(), error.what()));
    }
}

}  // namespace engine
