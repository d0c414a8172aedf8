/*
 * Decides by level whether a skill joins its unit, and links it to battle events and to its icon.
 * OnInit leads to Setlock, which either removes the skill or runs OnUnlock, where derived skills
 * make their changes or start to listen.
 */
#include "battle/skills/skill_component.h"

#include "app/observer.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_info.h"

namespace game {

void SkillComponent::OnInit(GameCharacter& unit) {
    CharacterComponent::OnInit(unit);
    Setlock(unit.level < levelRequire);
}

void SkillComponent::Setlock(bool locked) {
    isLock = locked;
    node().SetActive(!locked);
    if (locked) return character->RemoveComponent(*this);
    OnUnlock();
}

void SkillComponent::SetInfo(SkillInfo* info) {
    skillInfo = info;
}

void SkillComponent::StartCoolDown(float duration) {
    StartRoutine(SweepCover(duration, [this](float fill) {
        // The card may close during the sweep, which sets skillInfo to null, so it is tested in
        // every frame.
        if (skillInfo) skillInfo->UpdateCooldown(fill);
    }));
}

void SkillComponent::Listen(std::string_view eventKey, std::function<void()> call) {
    Observer::Instance().AddListener(eventKey, *this, [this, call = std::move(call)] {
        // Tested when the event comes, not when the listener is added, so a unit off the board
        // ignores it.
        if (IsRunning() && character->IsOnBoard()) call();
    });
}

void SkillComponent::DoSkillOn(std::string_view eventKey) {
    Listen(eventKey, [this] { DoSkill(); });
}

void SkillComponent::ShowCount(int tick, int coolDown) const {
    if (skillInfo) skillInfo->OnUpdateCoolDown(tick, coolDown);
}

SkillLedger& SkillLedger::OfBattle() {
    return GameManager::Instance().node().GetOrAdd<SkillLedger>();
}

}  // namespace game
