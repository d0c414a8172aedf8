/*
 * Activating a box's node starts its pop-in and raises its canvas, while a request to close goes
 * to the BackObj and the box's own close callback waits until the node is disabled.
 */
#include "ui/registry/base_box.h"

#include "ui/registry/back_obj.h"
#include "ui/registry/stacking.h"

namespace game {

namespace {

constexpr float kPopFrom = 0.85f, kPopSeconds = 0.2f;

}  // namespace

void BaseBox::Created() {
    if (!canvas) canvas = node().Get<Canvas>();
}

void BaseBox::Enabled() {
    if (!isStack) return;
    DoAppear();
    OnStart();
}

void BaseBox::Disabled() {
    // The callback is emptied before it runs, so one that it sets in turn is kept for the next
    // closing.
    if (isStack) std::exchange(actionCloseBase, {})();
}

void BaseBox::DoAppear() {
    if (!isAnim || !mainPanel) return OnAppearDone();
    PopIn(mainPanel, kPopFrom, kPopSeconds).OnComplete(*this, [this] { OnAppearDone(); });
}

void BaseBox::OnStart() {
    if (!backObj) backObj = node().Get<BackObj>();
    if (backObj) backObj->actionDoOff = {*this, &BaseBox::ActionDoOff};
    if (canvas) RaiseOverAll<BaseBox>(canvas);
}

bool BaseBox::CloseCurrentBox() {
    if (backObj) backObj->DoOff();
    return false;
}

void BaseBox::Close() {
    if (backObj) backObj->DoOff();
}

void BaseBox::DestroyBox() {
    OnCloseBox();
    node().Destroy();
}

}  // namespace game
