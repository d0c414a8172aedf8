#pragma once

#include "app/prelude.h"

namespace game {

/// The pointing hand. Its node is the fingertip, which stays on its mark when the window changes shape.
class HandGuild final : public Component {
public:
    /// The sway's reach, and the seconds from one side to the other.
    float moveX = 50, moveTime = 1;
    Ref<Node> imgTf;

    void Show(Vec2 position);
    /// Keeps to the target, at an offset in world units.
    void Show(Node& target, Vec2 offset = Vec2{0});
    void Hide();
    /// 0 mirrors the hand, and any other angle does not.
    void SetRotate(float angle);
    void DoAnim();

    void Enabled() override { DoAnim(); }
    void LateFrame() override;

private:
    Ref<Node> target_;
    Vec2 offset_{0};
};

}  // namespace game
