/*
 * Counts turns and, when the attack is due, starts two routines side by side: one strikes after
 * timeDelayAttack, the other turns the figure and winds it up for that moment. DoAttack looks for
 * targets afresh, so the wind-up's choice is only a forecast. The count restarts after a strike,
 * not when the routines start, which is what keeps an attack without targets due. Subclasses
 * change the blow through OnAttack or the whole strike through DoAttack.
 */
#include "battle/attacks/attack_component.h"

#include "battle/attacks/find_target.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/skills/skill_info.h"
#include "battle/units/exarch.h"
#include "engine/core/random.h"

namespace game {

namespace {

/// The wind-up begins when the steps of this turn have brought everyone to where the strike will find them.
constexpr float kWindUpDelay = 0.14f;

}  // namespace

void AttackComponent::OnInit(GameCharacter& unit) {
    CharacterComponent::OnInit(unit);
    tick = 0;
    timeDelayAttack = GameManager::Instance().gameConfig->timeDelayAttack;
    for (const auto& finder : findList) finder->OnInit(unit, this);
}

void AttackComponent::OnTurnUpdate() {
    if (!isActive) return;
    // With a coolDown of 2 the first turn only counts and the second starts the strike. The
    // comparison is not an equality because tick grows past coolDown while nobody is found.
    if (++tick >= coolDown) {
        StartRoutine(Strike());
        StartRoutine(WindUp());
    }
    OnUpdateInfo();
}

Routine AttackComponent::Strike() {
    co_await Seconds(timeDelayAttack);
    DoAttack();
}

Routine AttackComponent::WindUp() {
    co_await Seconds(kWindUpDelay);
    const auto targets = LikelyTargets();
    if (targets.empty() || character->isTouching) co_return;

    float direction = 0;
    // Offsets are summed, so distance counts: one target 1 to the left and one 3 to the right give
    // +2.
    for (const GameCharacter* target : targets) direction += target->Position().x - character->Position().x;
    character->visual->Face(direction);
    // The wind-up started kWindUpDelay late, so the shorter time makes it end with the strike: a
    // delay of 0.5 leaves 0.36.
    character->visual->WindUp(timeDelayAttack - kWindUpDelay);
}

std::vector<GameCharacter*> AttackComponent::LikelyTargets() const {
    if (GameCharacter* exarch = ExarchInReach()) return {exarch};
    return GetEnemyList();
}

GameCharacter* AttackComponent::ExarchInReach() const {
    // The tile is tested before its flag is read, since a unit may stand on none.
    if (!character->IsEnemy() || !character->tile || !character->tile->canAttackExarch) return nullptr;
    const auto& exarch = GameManager::Instance().soliderManager->exarch;
    return exarch && exarch->IsOnBoard() ? exarch.get() : nullptr;
}

void AttackComponent::DoAttack() {
    // The unit may have gone or been picked up during the delay; the attack then loses its turn
    // and counts from zero.
    if (!character || character->isTouching) {
        tick = 0;
        return;
    }

    DamageData hit{character, GetDamage()};
    int slot = 0;
    bool hasStruck = false;
    if (GameCharacter* exarch = ExarchInReach()) {
        OnAttack(*exarch, hit);
        hasStruck = true;
        // The exarch takes up one of the numberTarget places, so an attack with a single target
        // strikes him alone.
        ++slot;
    }

    // Handles rather than pointers, because a blow or a passive may remove units that are still
    // waiting to be drawn.
    std::vector<UnitHandle> candidates;
    for (GameCharacter* enemy : GetEnemyList()) candidates.emplace_back(*enemy);
    for (; slot < numberTarget && !candidates.empty(); ++slot) {
        const auto drawn = candidates.begin() + Random().Range(0, static_cast<int>(candidates.size()));
        if (GameCharacter* target = drawn->get()) {
            for (IAttackPassive* passive : passiveList) passive->DoPassive(*target, hit);
            // A passive may have been the end of it.
            if (*drawn) OnAttack(*target, hit);
            hasStruck = true;
        }
        // Each draw leaves the pool. With numberTarget 3 and two candidates the loop ends after
        // two.
        candidates.erase(drawn);
    }
    // Returns with tick untouched, so the next turn tries again.
    if (!hasStruck) return;

    character->DoVibrate();
    character->visual->OnAttack();
    RestartCount();
}

void AttackComponent::OnAttack(GameCharacter& target, DamageData& /*damageData*/) {
    for (const auto& affect : affectList) target.AddAffect(*affect);
}

void AttackComponent::RestartCount() {
    tick = 0;
    OnUpdateInfo();
}

void AttackComponent::OnUpdateInfo() {
    if (skillInfo) skillInfo->OnUpdateCoolDown(tick, coolDown);
    if (attackInfo) attackInfo->OnUpdateCoolDown(tick, coolDown);
}

Routine AttackComponent::IAttackCooldown(float duration) {
    // A duration of zero or less skips the loop, and with it the division.
    for (float countdown = duration; countdown > 0;) {
        countdown -= Time::Delta();
        if (attackInfo) attackInfo->UpdateCooldown(countdown / duration);
        co_await NextFrame();
    }
}

std::vector<GameCharacter*> AttackComponent::GetEnemyList() const {
    return UnitsFound(findList, &FindTarget::enemyList);
}

std::vector<GameCharacter*> AttackComponent::GetAllianceList() const {
    return UnitsFound(findList, &FindTarget::allianceList);
}

std::vector<Tile*> AttackComponent::GetRangeList(const Tile& center) const {
    std::vector<Tile*> tiles;
    for (const auto& finder : findList) {
        for (Tile* tile : finder->GetRangeList(center)) tiles.push_back(tile);
    }
    return tiles;
}

void AttackComponent::OnLeave() {
    tick = 0;
    // Drops a strike or wind-up still waiting, which would otherwise act after the unit has left.
    StopAllRoutines();
    for (const auto& finder : findList) character->isDead ? finder->OnDead() : finder->OnDispose();
}

void AttackComponent::Disabled() {
    CharacterComponent::Disabled();
    isActive = false;
}

}  // namespace game
