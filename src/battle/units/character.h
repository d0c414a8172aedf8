#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

class Character;

/// One hit. A strike hands the same record to all of its targets, so what a hook changes holds for those that follow.
struct DamageData {
    Ref<Character> owner;
    float damage = 0;
    /// The chance of a critical hit, and the fraction that one adds.
    float critRate = 0, critDamage = 0;

    /// Rolls for a critical hit.
    float GetTrueDamage(bool& isCritical) const;
    float GetTrueDamage() const;
};

class IHealth {
public:
    virtual void TakeDamage(DamageData& damageData) = 0;

protected:
    ~IHealth() = default;
};

/// A character's numbers, which last for one life.
struct Vitals {
    int id = 0;
    std::string _name;
    float maxHp = 0, hp = 0;
    /// With the bonuses, and without them.
    float damage = 0, currentDamage = 0;
    bool isDead = false;
};

/// Something that has hit points.
class Character : public Component, public IHealth, public Vitals {
public:
    /// A hit with a record of its own.
    void TakeHit(Ref<Character> attacker, float amount);
    virtual void OnDead() { isDead = true; }

    float HpFraction() const { return maxHp > 0 ? hp / maxHp : 0; }
};

}  // namespace game
