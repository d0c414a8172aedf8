/*
 * Rolls critical damage, and wraps a plain amount in a record for TakeDamage.
 */
#include "battle/units/character.h"

#include "app/library/chance.h"

namespace game {

float DamageData::GetTrueDamage(bool& isCritical) const {
    isCritical = GameUtility::GetRating(critRate);
    // The fraction comes on top: 100 damage with 0.5 makes 150.
    return isCritical ? damage * (1 + critDamage) : damage;
}

float DamageData::GetTrueDamage() const {
    bool isCritical = false;
    return GetTrueDamage(isCritical);
}

void Character::TakeHit(Ref<Character> attacker, float amount) {
    DamageData hit{attacker, amount};
    TakeDamage(hit);
}

}  // namespace game
