/*
 * Gives each kind of attack its own effect on top of the shared turn count. Melee and ranged
 * attacks replace only the blow on one target, while healing, food and the exarch's swing replace
 * the whole strike. The aura works through the range callbacks instead, and remembers whom it has
 * raised so that it can take back the same amount.
 */
#include "battle/attacks/attacks.h"

#include "app/pooling/object_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "battle/units/exarch.h"

namespace game {

void AttackMelee::OnAttack(GameCharacter& target, DamageData& damageData) {
    PlayHitEffect(EffectType::HitFighter, target.Position());
    // Status effects go on before the damage, while the target is still there to receive them.
    AttackComponent::OnAttack(target, damageData);
    target.TakeDamage(damageData);
    character->OnAttack();
}

void AttackRange::OnAttack(GameCharacter& target, DamageData& damageData) {
    Node& parent = GameManager::Instance().gameLocation->bulletLocation;
    BulletBase& bullet = Ref(ObjectManager::Instance().SpawnBullet(bulletType, parent));
    if (bulletType == BulletType::explosion) {
        // The cast is to a reference, so it throws if the pool returns another class for this
        // type.
        dynamic_cast<BulletExplosion&>(bullet).SetExplosionDamageFactor(explosionDamageFactor);
    }
    bullet.node().SetWorldPosition(node().WorldPosition());
    bullet.OnInit(character, damageData.damage);
    bullet.SetSpeed(bulletSpeed);
    for (const auto& affect : affectList) bullet.AddAffect(affect);
    // The target comes last, once the bullet has its damage, speed and effects.
    bullet.SetTarget(target);
    character->OnAttack();
}

void BuffDamage::IncreaseDamgeBuff(float value) {
    for (const UnitHandle& ally : allianceList_) {
        if (ally) ally.get()->AddDamage(value);
    }
    // Present allies get the difference and later ones the full sum. Raising 1 by 0.5 leaves
    // everyone at 1.5, which is what Withdraw takes back.
    damageBuff += value;
}

bool BuffDamage::Holds(const GameCharacter& unit) const {
    return std::any_of(allianceList_.begin(), allianceList_.end(),
                       [&](const UnitHandle& ally) { return ally.get() == &unit; });
}

void BuffDamage::OnAllianceInRange(GameCharacter& unit) {
    // An ally reported twice, for instance by two finders, gets the bonus once.
    if (Holds(unit)) return;
    allianceList_.emplace_back(unit);
    unit.AddDamage(damageBuff);
    unit.visual->AddMark(AffectType::BuffDamage);
    PlayEffect(EffectType::BuffAtk, unit.Position());
}

void BuffDamage::OnAllianceOutRange(GameCharacter& unit) {
    if (Holds(unit)) Withdraw(unit);
    // Erased after Withdraw, since Holds looks in this list. Handles of units that no longer exist
    // go too.
    std::erase_if(allianceList_, [&](const UnitHandle& ally) { return !ally || ally.get() == &unit; });
}

void BuffDamage::OnLeave() {
    AttackComponent::OnLeave();
    for (const UnitHandle& ally : std::exchange(allianceList_, {})) {
        if (ally) Withdraw(*ally.get());
    }
}

void BuffDamage::Withdraw(GameCharacter& unit) const {
    unit.AddDamage(-damageBuff);
    unit.visual->RemoveMark(AffectType::BuffDamage);
}

void BuffHP::DoAttack() {
    for (GameCharacter* ally : GetAllianceList()) ally->BuffHp(character->damage);
    // Restarts even when no ally was in reach, unlike the base strike.
    RestartCount();
}

void BuffStamina::OnInit(GameCharacter& unit) {
    AttackComponent::OnInit(unit);
    // Begins each life from the base amount, dropping earlier upgrades.
    staminaBuff = baseStaminaBuff;
}

void BuffStamina::DoAttack() {
    GameManager::Instance().soliderManager->AddStamina(staminaBuff);
    RestartCount();
}

void BuffStamina::UpgradeStanima(float stanimaBuffPercen) {
    // Builds on the current amount and cuts off the fraction: 4 raised by 0.3 gives 5, and raised
    // again gives 6.
    staminaBuff = static_cast<int>((1 + stanimaBuffPercen) * static_cast<float>(staminaBuff));
}

void ExarchAttack::DoAttack() {
    const auto intruder = dynamic_cast<Exarch&>(*character).exarchTile->user;
    if (intruder && intruder->IsEnemy()) {
        character->visual->OnAttackAnim();
        StartRoutine(Blow(*intruder));
        // Reset only when there was an intruder; otherwise the attack stays due for the next turn.
        tick = 0;
        character->OnAttack();
    }
    OnUpdateInfo();
}

Routine ExarchAttack::Blow(UnitHandle enemy) {
    co_await Seconds(animTime);
    // The enemy may have gone during the swing, which is why the routine holds a handle.
    if (!enemy) co_return;
    PlayHitEffect(EffectType::EnemyTakeDamage, enemy.get()->Position());
    enemy.get()->TakeHit(character, character->damage);
}

}  // namespace game
