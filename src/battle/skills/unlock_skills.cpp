/*
 * Alters parts of a unit, such as its aura or attack, when a skill unlocks or the unit merges. A
 * part looked up by GetComp may be absent, and then the skill changes nothing. FoodManagerment
 * instead alters a price that the whole battle shares, and counts its holders in SkillLedger.
 */
#include "battle/skills/unlock_skills.h"

#include "battle/attacks/affects.h"
#include "battle/attacks/attacks.h"
#include "battle/attacks/find_target.h"
#include "battle/board/solider_manager.h"
#include "battle/game_manager.h"

namespace game {

void CheerUp::OnUnlock() {
    if (auto* aura = character->GetComp<BuffDamage>()) aura->IncreaseDamgeBuff(damageBuff);
}

void QuickReload::OnUnlock() {
    if (attack) attack->SetNumberTarget(numberTarget);
}

void HighTower::DoSkill() {
    for (const auto& finder : findXTargetlist) finder->AddSizeX(sizeExtra);
    for (const auto& finder : findYTargetlist) finder->AddSizeY(sizeExtra);
}

void WideRange::OnUnlock() {
    auto* attack = character->GetComp<AttackRange>();
    if (!attack) return;
    attack->SetBulletType(BulletType::explosion);
    attack->SetExplosionDamageFactor(explosionDamageFactor);
}

void WeakeningCurse1::OnUnlock() {
    if (auto* attack = character->GetComp<AttackComponent>()) Curse(*attack);
}

void WeakeningCurse1::Curse(AttackComponent& cursed) const {
    cursed.AddAffect(std::make_shared<AffectReduceDamage>(duration, damageReduce, 1.f));
}

void FoodManagerment::OnUnlock() {
    ++SkillLedger::OfBattle().foodManagers;
    // Set rather than added, so two such units still give 0.2.
    GameManager::Instance().soliderManager->salePercen = salePercen;
}

void FoodManagerment::OnLeave() {
    // The lock is tested first, because a locked skill was never counted. With two units counted,
    // the first to leave takes 2 to 1 and keeps the price, and the second resets it.
    if (isLock || --SkillLedger::OfBattle().foodManagers > 0) return;
    GameManager::Instance().soliderManager->salePercen = 0;
}

void NewMethod::OnMerge() {
    if (auto* pulse = character->GetComp<BuffStamina>()) pulse->UpgradeStanima(stanimaBuffPercen);
}

}  // namespace game
