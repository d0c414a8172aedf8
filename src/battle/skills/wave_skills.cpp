/*
 * Runs skills on events of the battle. OnUnlock subscribes DoSkill to the start or end of a wave,
 * or to a change of the team, and the event reaches it while the unit is on the board. CutCorners
 * and DutyCall share flags in SkillLedger, so that one unit acts for all, and the opposite wave
 * event clears the flag.
 */
#include "battle/skills/wave_skills.h"

#include "app/observer.h"
#include "battle/attacks/attack_component.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/game_manager.h"
#include "battle/units/solider.h"
#include "data/modules/data_solider.h"

namespace game {

namespace {

SoliderManager& Army() {
    return GameManager::Instance().soliderManager;
}

}  // namespace

void RighteousGeneral::Setlock(bool locked) {
    Log::Error("RighteousGeneral set lock : {}", locked ? "True" : "False");
    SkillComponent::Setlock(locked);
}

void RighteousGeneral::OnUnlock() {
    DoSkillOn(ObserverKey::WAVE_START);
}

void RighteousGeneral::DoSkill() {
    Log::Error("RighteousGeneral is called");
    float sturdiest = 0;
    for (Solider* fighter : Army().GetListSolider(CharacterType::Fighter)) {
        sturdiest = std::max(sturdiest, fighter->baseHp);
    }
    // A sturdiest base health of 500 gives 500 * 0.12 = 60. With no Fighter it stays 0, and no
    // barrier is added.
    if (sturdiest > 0) character->AddBarrire(sturdiest * barrirerFactor);
}

void StandFirm::OnUnlock() {
    DoSkillOn(ObserverKey::WAVE_START);
}

void StandFirm::DoSkill() {
    const auto* attack = character->GetComp<AttackComponent>();
    if (!attack) return;
    for (GameCharacter* ally : attack->GetAllianceList()) ally->AddBarrire(character->damage * barrirePercen);
}

void CutCorners::OnUnlock() {
    DoSkillOn(ObserverKey::WAVE_START);
    Listen(ObserverKey::WAVE_COMPLETE, [] { SkillLedger::OfBattle().hasCutCorners = false; });
}

void CutCorners::DoSkill() {
    // The exchange sets the flag and returns its old value, so only the first caller goes on.
    if (std::exchange(SkillLedger::OfBattle().hasCutCorners, true)) return;
    const auto& soldiers = Army().soliderList;
    const auto lowest = std::min_element(soldiers.begin(), soldiers.end(),
                                         [](const auto& a, const auto& b) { return a->mergeLevel < b->mergeLevel; });
    if (lowest != soldiers.end()) (*lowest)->UpgradeMergeLevel();
}

void DutyCall::OnUnlock() {
    DoSkillOn(ObserverKey::WAVE_COMPLETE);
    Listen(ObserverKey::WAVE_START, [] { SkillLedger::OfBattle().hasCalledDuty = false; });
}

void DutyCall::DoSkill() {
    Log::Error("DutyCall is Active - is use : {}", SkillLedger::OfBattle().hasCalledDuty ? "True" : "False");
    Tile* tile = GameManager::Instance().landManager->GetEmptyGround();
    // The tile is tested first, so a full board does not use up the turn.
    if (!tile || std::exchange(SkillLedger::OfBattle().hasCalledDuty, true)) return;

    constexpr auto kCalled = CharacterType::Fighter;
    int mergeLevel = character->mergeLevel;
    // A caller of level 3 with Fighters of 2 and 4 summons at level 2, and with no Fighters at 3.
    for (Solider* fighter : Army().GetListSolider(kCalled)) mergeLevel = std::min(mergeLevel, fighter->mergeLevel);
    auto& soldiers = Data<DataSolider>();
    Solider::Summon(kCalled, *tile, soldiers.GetHp(kCalled), soldiers.GetDamage(kCalled), mergeLevel);
}

void StrongHarmony::OnUnlock() {
    DoSkillOn(ObserverKey::STRONG_HARMONY_UPDATE);
    // The listener is added first, so this event also makes the new skill count its team.
    Observer::Instance().InvokeEvent(ObserverKey::STRONG_HARMONY_UPDATE);
}

void StrongHarmony::OnLeave() {
    if (!isLock) Observer::Instance().InvokeEvent(ObserverKey::STRONG_HARMONY_UPDATE);
}

void StrongHarmony::DoSkill() {
    Log::Error("StrongHarmony is called");
    if (character->IsEnemy()) return;
    const int total = Army().GetSoliderCount(character->characterType);
    // Only the change since the last count is applied: going from 3 to 5 soldiers adds 0.1 * 2 =
    // 0.2, and a smaller team gives a negative amount.
    character->AddDamage(damageBuff * static_cast<float>(total - std::exchange(oldTotalSolider_, total)));
}

}  // namespace game
