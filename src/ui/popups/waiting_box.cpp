/*
 * Keeps one shared box in RunState and hides it when its timer runs out, unless HideWaiting comes
 * first.
 */
#include "ui/popups/waiting_box.h"

#include "app/constant.h"
#include "engine/core/scenes.h"

namespace game {

namespace {

struct Shared {
    /// A box without a look, until the scenes give it one.
    Template prefab{Constant::PathPrefabs::WAITING_BOX, [](Node& root) { root.Add<WaitingBox>(); }};
    Ref<WaitingBox> instance;
};

}  // namespace

Template& WaitingBox::Prefab() {
    return RunState<Shared>().prefab;
}

WaitingBox& WaitingBox::Setup() {
    auto& instance = RunState<Shared>().instance;
    if (!instance) instance = Scenes::Current().Instantiate(Prefab()).Require<WaitingBox>();
    // A time-out that is already running is kept, so repeated calls do not prolong the wait.
    if (!instance->timeOut_.IsPending()) instance->TimeOut(kDefaultTimeOut);
    instance->node().SetActive(true);
    return instance;
}

void WaitingBox::ShowWaiting(float time) {
    node().SetActive(true);
    TimeOut(time);
}

void WaitingBox::TimeOut(float time) {
    // An older timer could otherwise hide the box in the middle of a longer wait.
    timeOut_.Cancel();
    timeOut_ = After(
        *this, time, [this] { HideWaiting(); }, Clock::Real);
}

void WaitingBox::HideWaiting() {
    node().SetActive(false);
    // Keeps the old timer from cutting short the next showing, and lets Setup start a full default
    // time-out.
    timeOut_.Cancel();
}

}  // namespace game
