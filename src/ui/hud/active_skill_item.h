#pragma once

#include "app/prelude.h"

namespace game {

class SkillComponent;

/// The button of a skill that the player sets off. It is grey, and counts the turns, while the skill cools down.
class ActiveSkillItem final : public Component {
public:
    Ref<Button> btnActiveSkill;
    Ref<Image> imgIcon;
    Ref<Label> tmpCoolDown;
    Ref<GreyOut> effButton;
    /// Calls for attention while the skill is ready.
    Ref<Node> objReady;
    Ref<SkillComponent> sc;

    void OnInit(SkillComponent& skill);
    void SetActive(bool isActive);
    bool IsActive() const { return isActive_; }
    void SetIcon(std::string_view sprite);
    void OnBtnActiveSkillClick();
    /// `tick` is the number of turns left; at 0 the button can be pressed.
    void UpdateCoolDownText(int tick);
    /// Grey, without a count.
    void Max();
    void ResetSkill();

private:
    void ShowTurnsLeft(int turns);

    bool isActive_ = false;
};

}  // namespace game
