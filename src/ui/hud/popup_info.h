#pragma once

#include "app/prelude.h"

namespace game {

class AttackInfo;
class GameCharacter;
class SkillInfo;

/// The card over a unit that the player has tapped: its numbers, its attack and its skills.
class PopupInfo final : public Component {
public:
    Ref<Node> panelTF;
    /// Any of these may be left out.
    Ref<Label> tmpName, tmpHealth, tmpDamage, tmpLevel;
    Ref<Image> imgIcon;
    Ref<AttackInfo> attackInfo;
    std::vector<Ref<SkillInfo>> skillInfoList;
    /// The padlock over each skill slot.
    std::vector<Ref<Node>> skillLockList;
    Ref<GameCharacter> gc;

    /// Stands the card on that world point, or as near to it as the screen allows.
    void SetPosition(float x, float y);
    void SetChar(GameCharacter& c);
    void OnHealthUpdate();
    void OnHide();

private:
    void ShowSkills(GameCharacter& c);
};

}  // namespace game
