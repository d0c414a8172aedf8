/*
 * Adjusts a hit or reacts to it. The skills that change damage write into the DamageData they are
 * handed, so whatever handles that hit next sees the new value. OnUnlock attaches a passive to
 * each attack in attackList.
 */
#include "battle/skills/hit_skills.h"

#include "app/library/chance.h"
#include "battle/attacks/affects.h"

namespace game {

void PassiveSkill::OnUnlock() {
    for (const auto& attack : attackList) attack->AddPassive(*this);
}

void BreakThough::DoPassive(GameCharacter& target, DamageData& damageData) {
    // The bonus is a fraction: 0.5 turns 100 damage into 150.
    if (target.classType == classTarget) damageData.damage *= 1 + bonusDamage;
}

void Lifesteal::OnTurnUpdate() {
    ++tick;
    OnUpdateInfo();
}

// Heals by a share of the hit once enough turns have passed. With a coolDown of 3, hits do nothing
// until the third turn update; then 40 damage at a lifesteal of 0.25 heals 10, and the count
// starts again.
void Lifesteal::DoPassive(GameCharacter& /*target*/, DamageData& damageData) {
    if (tick < coolDown) return;
    character->BuffHp(damageData.damage * lifesteal);
    tick = 0;
    StartCoolDown(static_cast<float>(coolDown));
    OnUpdateInfo();
}

void AntiRanged::OnBlock(DamageData& damageData) const {
    const auto* attacker = damageData.owner.As<GameCharacter>();
    // A divisor here, not a fraction: 2 halves the damage, and it must not be 0. The owner may be
    // something other than a GameCharacter, hence the null test.
    if (attacker && attacker->classType == classType) damageData.damage /= damageReduce;
}

void IronConstiution::OnTakeDamage(DamageData& damageData) const {
    // Here damageReduce is a fraction, so 0.3 turns 100 into 70. The floor of 0 keeps a value
    // above 1 from making the damage negative.
    if (character->HpFraction() <= hpActive) damageData.damage = std::max(0.f, damageData.damage * (1 - damageReduce));
}

void BackAction::OnTakeDamage(GameCharacter& attacker) const {
    // Rolls afresh for each hit taken, and stuns the attacker rather than softening the blow.
    if (GameUtility::GetRating(blockChance)) attacker.AddAffect(AffectStun(stunDuration, 1));
}

}  // namespace game
