#pragma once

#include "battle/attacks/attacks.h"
#include "battle/attacks/find_target.h"
#include "battle/skills/skill_component.h"
#include "data/tables/reach.h"
#include "engine/core/type_name.h"

namespace game {

/// Builds the attacks and skills of one life of a unit. The reach and the cooldown are those of its table row.
class Outfit {
public:
    /// Whom a finder looks for. It is told of nobody else, which keeps the triggers cheap.
    enum class Sees { Enemies, Allies, Both };

    Outfit(GameCharacter& unit, Node& root, Reach reach, int coolDown)
        : unit_(unit), root_(root), reach_(reach), coolDown_(coolDown) {}

    CharacterType kind() const { return unit_.characterType; }

    /// The unit's ordinary attack.
    template <class T>
    T& Attack(Sees sees = Sees::Enemies) {
        T& attack = AddAttack<T>(root_, sees);
        unit_.componentList.emplace_back(attack);
        return attack;
    }
    AttackRange& Shoots(BulletType bullet, float speed);

    template <class T>
    T& Skill(int levelRequire) {
        T& skill = root_.AddChild(TypeName<T>()).template Add<T>();
        skill.levelRequire = levelRequire;
        unit_.componentList.emplace_back(skill);
        return skill;
    }
    /// A skill with a blow of its own, and one with a shot of its own.
    template <class T>
    T& MeleeSkill(int levelRequire) {
        T& skill = Skill<T>(levelRequire);
        skill.attack = AddAttack<AttackMelee>(skill.node(), Sees::Enemies);
        return skill;
    }
    template <class T>
    T& ShotSkill(int levelRequire, BulletType bullet, float speed) {
        T& skill = Skill<T>(levelRequire);
        skill.attack = Load(AddAttack<AttackRange>(skill.node(), Sees::Enemies), bullet, speed);
        return skill;
    }

    FindTarget& AddFinder(Node& parent, Sees sees) const;

private:
    template <class T>
    T& AddAttack(Node& parent, Sees sees) {
        T& attack = parent.AddChild("Attack").Add<T>();
        attack.coolDown = coolDown_;
        if (reach_.along > 0) attack.findList.emplace_back(AddFinder(attack.node(), sees));
        return attack;
    }
    static AttackRange& Load(AttackRange& attack, BulletType bullet, float speed);

    GameCharacter& unit_;
    Node& root_;
    Reach reach_;
    int coolDown_;
};

}  // namespace game
