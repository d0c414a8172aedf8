/*
 * Keeps a stack of open panels in run state, shared by the static methods. A released back key
 * goes to the top panel, or to OnBaseBack when the stack is empty. Disabling the scene clears the
 * panels, and destroying it drops the callback too.
 */
#include "app/flow/base_scenes.h"

#include "engine/core/host.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/storage/preferences.h"
#include "ui/registry/back_obj.h"

namespace game {

namespace {

struct BackStack {
    std::vector<Ref<BackObj>> entries;
    Callback<> onEmptied;
};

// Drops references whose panel is gone before each use, so back() and the empty check see live
// panels only.
std::vector<Ref<BackObj>>& BackObjs() {
    auto& entries = RunState<BackStack>().entries;
    std::erase_if(entries, [](const Ref<BackObj>& entry) { return !entry; });
    return entries;
}

}  // namespace

void BaseScenes::AddNewBackObj(BackObj& obj) {
    BackObjs().emplace_back(obj);
}

void BaseScenes::Remove() {
    // Leaving here keeps the callback from running for a stack that was already empty.
    if (!HasBackObj()) return;
    BackObjs().pop_back();
    if (!HasBackObj()) actionStackEmty()();
}

bool BaseScenes::HasBackObj() {
    return !BackObjs().empty();
}

Callback<>& BaseScenes::actionStackEmty() {
    return RunState<BackStack>().onEmptied;
}

void BaseScenes::ProcessBackBtn() {
    if (!HasBackObj()) return OnBaseBack();
    BackObj& top = BackObjs().back();
    // A panel that forbids back still uses up the key, so neither the panels below nor OnBaseBack
    // get it.
    if (top.allowBack) top.DoOff();
}

std::string BaseScenes::PrevScene() const {
    return Preferences::GetString("PrevOf" + Scenes::CurrentName());
}

void BaseScenes::LoadPrevScene() {
    if (PrevScene().empty()) App().quit = true;
}

void BaseScenes::Enabled() {
    Log::Info("Start Scene : <color=yellow>{}</color>", node().name);
}

void BaseScenes::Frame() {
    if (isLockEscape) return;
    if (Input::KeyReleased(Key::Back)) ProcessBackBtn();
    if (!Input::KeyPressed(Key::A)) return;
    const auto& entries = BackObjs();
    for (auto each = entries.rbegin(); each != entries.rend(); ++each) Log::Info("_backObjs {}", (*each)->node().name);
}

void BaseScenes::Disabled() {
    BackObjs().clear();
}

void BaseScenes::Destroyed() {
    RunState<BackStack>() = {};
}

}  // namespace game
