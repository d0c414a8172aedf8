#pragma once

#include "app/prelude.h"

namespace game {

/// A pooled number in the world that pops, rises and gives itself back. Place it before showing it.
class NumberText final : public Component {
public:
    Ref<Label> tmpValue;

    void ShowDamage(int num, bool isCritDamage);
    void ShowStamina(int value, Color color = kWhite);
    /// An ordinary hit has the size 1.5.
    void ShowText(std::string text, Color color, float size);
    void SetPosition(Vec2 pos) { node().SetWorldPosition(pos); }

    void Enabled() override { node().scale = Vec2{1}; }
    void Disabled() override { KillTweens(node()); }

private:
    void DoAnimation();
    void Recycle();
};

}  // namespace game
