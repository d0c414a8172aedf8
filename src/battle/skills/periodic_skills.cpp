/*
 * Runs the skills that act by a turn count. For a PeriodicSkill, each turn raises the count, and a
 * due count leads through DoSkill to Candidates and CastOn, which the derived skills supply.
 * MaterialSupply has its own path: turns fill the count, Frame waits for room in the storage, and
 * DoSkill pays out the food and empties the count.
 */
#include "battle/skills/periodic_skills.h"

#include "battle/attacks/affects.h"
#include "battle/attacks/attack_component.h"
#include "battle/attacks/find_target.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "battle/units/enemy.h"
#include "battle/units/solider.h"
#include "engine/core/random.h"
#include "ui/hud/active_skill_item.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/screen_in_game.h"

namespace game {

void PeriodicSkill::OnTurnUpdate() {
    // The count is raised first, so a cooldown of 6 casts on the sixth turn. The icon is refreshed
    // after the cast and so shows the count already back at 0.
    if (++tick >= coolDown) DoSkill();
    OnUpdateInfo();
}

void PeriodicSkill::DoSkill() {
    const auto candidates = Candidates();
    // Leaving before the reset keeps the count at or above the cooldown, so the next turn tries
    // again.
    if (candidates.empty()) return;
    tick = 0;
    CastOn(*Random().Pick(candidates));
}

std::vector<GameCharacter*> ChorusOfLife::Candidates() const {
    const auto& battle = GameManager::Instance();
    std::vector<GameCharacter*> side;
    if (character->IsEnemy()) {
        for (Enemy* enemy : battle.stageManager->GetEnemyList()) side.push_back(enemy);
    } else {
        for (const auto& solider : battle.soliderManager->soliderList) side.push_back(solider.get());
    }
    return side;
}

void ChorusOfLife::CastOn(GameCharacter& target) {
    target.BuffHp(hpBuff * target.maxHp);
    target.AddAffect(AffectBuffDamage(duration, damageBuff, 1));
    PlayEffect(EffectType::BuffAtk, target.Position());
}

std::vector<GameCharacter*> Dazzling::Candidates() const {
    const auto* attack = character->GetComp<AttackComponent>();
    auto enemies = attack ? attack->GetEnemyList() : std::vector<GameCharacter*>();
    // Two enemies that are about to merge share a tile, which the convert could not have to itself.
    std::erase_if(enemies, [](GameCharacter* enemy) {
        return enemy->tile->user.get() != enemy || enemy->tile->enemyMergeTarget;
    });
    return enemies;
}

void Dazzling::CastOn(GameCharacter& target) {
    // The convert is built from the base stats, not the current health. The target is disposed of
    // last, because its tile and values are still read here.
    if (character->IsEnemy()) {
        GameManager::Instance().stageManager->SpawnEnemy(target.characterType, target.tile, target.baseHp,
                                                         target.baseDamage, target.mergeLevel);
    } else {
        Solider::Summon(target.characterType, target.tile, target.baseHp, target.baseDamage, target.mergeLevel);
    }
    target.OnDispose();
}

void Polymorph::OnInit(GameCharacter& unit) {
    PeriodicSkill::OnInit(unit);
    for (const auto& finder : findList) finder->OnInit(unit, nullptr);
}

std::vector<GameCharacter*> Polymorph::GetEnemyList() const {
    return UnitsFound(findList, &FindTarget::enemyList);
}

void Polymorph::DoSkill() {
    Log::Error("Polymorph do skill");
    PeriodicSkill::DoSkill();
}

void Polymorph::CastOn(GameCharacter& target) {
    target.AddAffect(AffectPolymorph(duration, 1));
}

void MaterialSupply::OnUnlock() {
    // Runs only on unlocking, so a locked skill has no item, and the other methods test for it.
    item = GUIManager::Instance().screenInGame->SpawnUseSkillItem(*this);
    item->Max();
}

bool MaterialSupply::IsMax() const {
    const SoliderManager& side = GameManager::Instance().soliderManager;
    return side.stamina >= side.maxStamina;
}

void MaterialSupply::OnTurnUpdate() {
    if (tick >= coolDown) return;
    ++tick;
    // On the turn that fills the count, a full storage holds the button back until Frame sees
    // room. Otherwise the text goes to 40 - 40 = 0.
    waitsForRoom_ = tick >= coolDown && IsMax();
    Log::Error("{}", tick);
    if (!item) return;
    if (waitsForRoom_) return item->Max();
    item->UpdateCoolDownText(coolDown - tick);
}

// Watched in every frame, because food is also spent between waves, when there are no turns.
void MaterialSupply::Frame() {
    if (waitsForRoom_ && !IsMax()) OnReset();
}

void MaterialSupply::DoSkill() {
    Log::Error("MaterialSupply DoSkill");
    if (tick < coolDown || !character->IsOnBoard()) return;
    auto& battle = GameManager::Instance();
    SoliderManager& side = battle.soliderManager;
    // The lower limit of 0 keeps the bounds of std::clamp in order. With 100 full health and room
    // for 200, the food is 50 in battle and 100 between waves.
    const int room = std::max(side.maxStamina - side.stamina, 0);
    const int amount = std::clamp(static_cast<int>(staminaFactor * character->maxHp), 0, room);
    side.AddStamina(battle.stageManager->isBattle ? amount : amount * 2);
    tick = 0;
    waitsForRoom_ = false;
    // Between waves no turn comes to start the count.
    if (item) item->UpdateCoolDownText(coolDown);
}

void MaterialSupply::OnReset() {
    tick = coolDown;
    waitsForRoom_ = false;
    if (item) item->UpdateCoolDownText(0);
}

}  // namespace game
