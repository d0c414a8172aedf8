#pragma once

#include <string_view>

#include "battle/units/game_character.h"

namespace game {

class SkillInfo;

/// The base of the skills. Each sits on a node of its own, which is switched off when the unit's level is too low.
/// Skills last for one life of their unit, so they take back only what they did to others.
class SkillComponent : public CharacterComponent {
public:
    bool isLock = false;
    int levelRequire = 5;
    /// Its icon on the unit's card, while that is open.
    Ref<SkillInfo> skillInfo;

    void OnInit(GameCharacter& unit) override;
    virtual void Setlock(bool locked);
    virtual void DoSkill() {}
    /// Makes the skill ready at once.
    virtual void OnReset() {}
    virtual void OnUpdateInfo() {}
    virtual void SetInfo(SkillInfo* info);
    /// Runs the cover of its icon down once.
    void StartCoolDown(float duration);

protected:
    virtual void OnUnlock() {}
    /// Listens to the battle's events for as long as the unit is on the board.
    void Listen(std::string_view eventKey, std::function<void()> call);
    void DoSkillOn(std::string_view eventKey);
    void ShowCount(int tick, int coolDown) const;
};

/// What the skills of one battle share, so that many soldiers with one skill act as one. It goes with the battle.
class SkillLedger final : public Component {
public:
    /// The unlocked FoodManagerment skills on the board.
    int foodManagers = 0;
    /// CutCorners and DutyCall have had their turn in this wave.
    bool hasCutCorners = false, hasCalledDuty = false;

    static SkillLedger& OfBattle();
};

}  // namespace game
