/*
 * Puts a panel on the back stack when it is enabled and takes it off when it is closed, either
 * after an animation or at once. isDoOffed lets only one closing through for each showing.
 */
#include "ui/registry/back_obj.h"

#include "app/flow/base_scenes.h"
#include "engine/ui/controls.h"

namespace game {

void BackObj::Enabled() {
    isDoOffed = false;
    PlayAnim(SHOW_STRING);
    BaseScenes::AddNewBackObj(*this);
    if (closeBtn) {
        closeBtn->interactable = true;
        closeBtn->onClick.Add(*this, &BackObj::DoOff);
    }
    // Emptied before the call, so it runs for one showing only, and the callback may set a new one
    // for the next.
    std::exchange(delegateOnThisPopUpShow, {})();
}

void BackObj::Disabled() {
    // Enabled adds the handler at each showing, so they would pile up.
    if (closeBtn) closeBtn->onClick.RemoveAll(*this);
    std::exchange(delegateOnThisPopUpHide, {})();
}

void BackObj::PlayAnim(std::string_view anim) {
    if (anim == SHOW_STRING && popUpShow.play) popUpShow.play(node());
    if (anim == HIDE_STRING && popUpHide.play) popUpHide.play(node());
}

void BackObj::DoOff() {
    if (isDoOffed || !node().IsActive()) return;
    // Marked at once, because a second closing would take another panel off the stack.
    isDoOffed = true;
    StartRoutine(CloseAfterAnimation());
}

void BackObj::DoOffNotDelay() {
    // Also does nothing while DoOff's animation runs, as that routine hides the node itself.
    if (std::exchange(isDoOffed, true)) return;
    BaseScenes::Remove();
    node().SetActive(false);
}

Routine BackObj::CloseAfterAnimation() {
    if (closeBtn) closeBtn->interactable = false;
    BaseScenes::Remove();
    PlayAnim(HIDE_STRING);
    actionDoOff();
    // Real time, so the panel also closes while the game is paused.
    co_await RealSeconds(timeAnimClose);
    node().SetActive(false);
}

}  // namespace game
