/*
 * Binds one button to one skill. A press casts through the bound component and switches the button
 * off at once; the turn counts passed in later switch it on again when they reach 0. The text and
 * the icon's fade follow the count, while the grey, the press and the ready sign follow the active
 * flag.
 */
#include "ui/hud/active_skill_item.h"

#include "battle/game_manager.h"
#include "battle/skills/skill_component.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kIconAlphaUnderCount = 0.25f;

}  // namespace

void ActiveSkillItem::OnInit(SkillComponent& skill) {
    // Removing the handler first keeps a repeated OnInit from making one press cast twice.
    btnActiveSkill->onClick.RemoveAll(*this);
    btnActiveSkill->onClick.Add(*this, &ActiveSkillItem::OnBtnActiveSkillClick);
    sc = skill;
    SetActive(false);
}

void ActiveSkillItem::SetActive(bool isActive) {
    isActive_ = isActive;
    effButton->effectFactor = isActive ? 0.f : 1.f;
    btnActiveSkill->interactable = isActive;
    objReady->SetActive(isActive);
}

void ActiveSkillItem::SetIcon(std::string_view sprite) {
    imgIcon->SetPicture(sprite);
}

void ActiveSkillItem::OnBtnActiveSkillClick() {
    // A fallen exarch takes his skill with him.
    if (!isActive_ || GameManager::Instance().IsOver()) return;
    sc->DoSkill();
    SetActive(false);
    GameManager::Instance().ReportAction("CLAIM_MEAT");
}

void ActiveSkillItem::UpdateCoolDownText(int tick) {
    // A negative count changes nothing.
    if (tick < 0) return;
    ShowTurnsLeft(tick);
    SetActive(tick == 0);
}

void ActiveSkillItem::Max() {
    ShowTurnsLeft(0);
    SetActive(false);
}

void ActiveSkillItem::ShowTurnsLeft(int turns) {
    tmpCoolDown->SetText(turns == 0 ? "" : std::to_string(turns));
    imgIcon->color.a = turns == 0 ? 1 : kIconAlphaUnderCount;
}

void ActiveSkillItem::ResetSkill() {
    sc->OnReset();
}

}  // namespace game
