/*
 * Draws cooldowns as a cover over an icon and binds that icon to one skill or attack at a time.
 * SetSkill and SetAttack release the former owner, give the icon to the new one, then ask it for
 * its count, which a skill sends back through ShowCount.
 */
#include "battle/skills/skill_info.h"

#include "battle/attacks/attack_component.h"
#include "battle/skills/skill_component.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kSweepSeconds = 1;

}  // namespace

Routine SweepCover(float duration, std::function<void(float)> show) {
    for (float remaining = duration; remaining > 0;) {
        // The step comes off before the fill is shown, so the last value can fall just below 0,
        // and UpdateCooldown clamps it. A duration of 0 skips the loop and never divides.
        remaining -= Time::kFixedStep;
        show(remaining / duration);
        co_await NextFrame();
    }
}

void CooldownIcon::UpdateCooldown(float fillAmount) {
    imgCoolDown->fillAmount = Clamp01(fillAmount);
}

void CooldownIcon::StartCoolDown(float duration) {
    StopSweep();
    sweep_ = StartRoutine(SweepCover(duration, [this](float fill) { UpdateCooldown(fill); }));
}

void CooldownIcon::ShowCount(int tick, int countDown, bool maySweep) {
    // Turn 1 of 4 gives (4 - 1) / 4 = 0.75.
    if (countDown > 1) return UpdateCooldown(static_cast<float>(countDown - tick) / static_cast<float>(countDown));
    if (maySweep && !IsUpdateCooldown()) StartCoolDown(kSweepSeconds);
}

void SkillInfo::SetSkillIcon(std::string_view sprite) {
    imgIcon->SetPicture(sprite);
}

void SkillInfo::SetBg(std::string_view sprite) {
    imgBg->SetPicture(sprite);
}

void SkillInfo::SetLock(bool isUnlok) {
    UpdateCooldown(isUnlok ? 0 : 1);
}

void SkillInfo::SetSkill(SkillComponent& shown) {
    OnHide();
    skill = shown;
    // The skill must know the icon before OnUpdateInfo, or its ShowCount has nowhere to draw.
    shown.SetInfo(this);
    shown.OnUpdateInfo();
}

void SkillInfo::OnHide() {
    StopSweep();
    if (skill) skill->SetInfo(nullptr);
}

void AttackInfo::SetSkillIcon(std::string_view sprite) {
    imgIcon->SetPicture(sprite);
    UpdateCooldown(0);
}

void AttackInfo::SetAttack(AttackComponent& shown) {
    OnHide();
    attack = shown;
    shown.attackInfo = this;
    shown.OnUpdateInfo();
}

void AttackInfo::OnHide() {
    StopSweep();
    if (attack) attack->attackInfo = {};
}

}  // namespace game
