/*
 * Sets up the strikes that do more than deal damage: they may stun, weaken, or add an extra hit
 * that is larger on a target low on health.
 */
#include "battle/skills/strike_skills.h"

#include "battle/attacks/affects.h"
#include "battle/presentation/effects.h"

namespace game {

void ShowTime::OnUnlock() {
    attack->AddAffect(std::make_shared<AffectStun>(stunDuration, stunChance));
}

void WeakeningCurse2::OnUnlock() {
    WeakeningCurse1::OnUnlock();
    Curse(attack);
}

void CriticalHit::OnInit(GameCharacter& unit) {
    StrikeSkill::OnInit(unit);
    // Replaces the factor set by StrikeSkill::OnInit, because DoPassive applies it to the extra
    // hit instead.
    attack->SetDamageFactor(1);
    attack->AddPassive(*this);
}

void CriticalHit::DoPassive(GameCharacter& target, DamageData& damageData) {
    // At 35% health or less, 10 damage becomes 10 * (2.5 + 1) = 35, and above that 25.
    const float factor = damageFactor + (target.HpFraction() <= enemyHpPercen ? damageExtraFactor : 0);
    PlayHitEffect(EffectType::EnemyTakeDamage, target.Position());
    target.TakeHit(character, damageData.damage * factor);
}

}  // namespace game
