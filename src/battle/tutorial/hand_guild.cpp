/*
 * Places a hand on a fixed point or a moving target and sways it sideways. LateFrame moves the
 * node while the tween moves only imgTf, so the two do not conflict.
 */
#include "battle/tutorial/hand_guild.h"

namespace game {

void HandGuild::Show(Vec2 position) {
    target_ = nullptr;
    offset_ = position;
    node().SetActive(true);
    LateFrame();
}

void HandGuild::Show(Node& target, Vec2 offset) {
    Show(offset);
    // Set after the call above, which clears it. The second LateFrame then replaces the bare
    // offset as the position.
    target_ = target;
    LateFrame();
}

void HandGuild::Hide() {
    KillTweens(*imgTf);
    node().SetActive(false);
}

void HandGuild::SetRotate(float angle) {
    node().scale = {angle == 0 ? -1 : 1, 1};
}

void HandGuild::DoAnim() {
    KillTweens(*imgTf);
    imgTf->position.x = -moveX;
    MoveXTo(imgTf, moveX, moveTime).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo).Unscaled();
}

void HandGuild::LateFrame() {
    node().SetWorldPosition(target_ ? target_->WorldPosition() + offset_ : offset_);
}

}  // namespace game
