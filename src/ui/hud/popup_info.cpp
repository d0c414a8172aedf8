/*
 * Fills the card of a tapped unit from three sources: the unit itself for its numbers, the class
 * row for its icon, and the visual row for its attack and skill icons. SetChar remembers the unit,
 * and OnHealthUpdate then rewrites the health alone from it. Table rows may be null, so each use
 * checks them first.
 */
#include "ui/hud/popup_info.h"

#include "battle/attacks/attack_component.h"
#include "battle/skills/skill_info.h"
#include "battle/units/game_character.h"
#include "data/tables/soldier_tables.h"
#include "data/tables/table.h"
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr int kLevelsPerSkill = 5;
constexpr float kPopFrom = 0.8f, kPopSeconds = 0.25f;
constexpr float kScreenMargin = 0.06f;

}  // namespace

void PopupInfo::SetPosition(float x, float y) {
    const Rect screen = Screen::WorldRect();
    // The panel's size is in canvas units and has to be converted before it is compared with the
    // screen's world rectangle. Here x is the card's middle and y its lower edge, so the sides are
    // clamped by half the width and the top by the full height.
    const Vec2 size = panelTF->size * kWorldPerCanvas;
    const float halfWidth = size.x / 2 + kScreenMargin;
    panelTF->SetWorldPosition({std::clamp(x, screen.min.x + halfWidth, screen.max.x - halfWidth),
                               std::min(y, screen.max.y - size.y - kScreenMargin)});
}

void PopupInfo::SetChar(GameCharacter& c) {
    node().SetActive(true);
    gc = c;
    if (tmpName) tmpName->SetText(Localization::Get(c._name));
    if (tmpDamage) tmpDamage->SetNumber(static_cast<long long>(c.damage));
    if (tmpLevel) tmpLevel->SetText(fmt::format("Lv. {}", c.mergeLevel));
    OnHealthUpdate();

    const CharacterClassData* classRow = Table<CharacterClassDataConfig>().GetData(c.classType);
    const CharacterVisualData* look = Table<CharacterVisualDataConfig>().GetData(c.characterType);
    if (imgIcon) imgIcon->SetPicture(classRow ? classRow->imgIcon : "");
    if (auto* attack = c.GetComp<AttackComponent>()) attackInfo->SetAttack(*attack);
    // The unit's own attack icon wins, and the class's normal one stands in for it.
    if (look && !look->attackIcon.empty()) {
        attackInfo->SetSkillIcon(look->attackIcon);
    } else {
        attackInfo->SetSkillIcon(classRow ? classRow->normalAttackIcon : "");
    }
    ShowSkills(c);

    KillTweens(*panelTF);
    panelTF->scale = Vec2{kPopFrom};
    ScaleTo(panelTF, 1, kPopSeconds).Ease(Ease::OutBack);
}

void PopupInfo::ShowSkills(GameCharacter& c) {
    const CharacterVisualData* look = Table<CharacterVisualDataConfig>().GetData(c.characterType);
    const auto skills = c.GetSkillList();
    for (std::size_t i = 0; i < skillInfoList.size(); ++i) {
        SkillInfo& slot = skillInfoList[i];
        const bool hasSkill = look && i < look->skillIconList.size();
        slot.node().SetActive(hasSkill);
        if (!hasSkill) continue;

        // Slot 0 opens at level 5, slot 1 at level 10, slot 2 at level 15.
        const bool unlocked = c.level >= kLevelsPerSkill * static_cast<int>(i + 1);
        slot.SetSkillIcon(look->skillIconList[i]);
        slot.SetLock(unlocked);
        skillLockList.at(i)->SetActive(!unlocked);
        // The unit may have fewer skills than its look has icons; such a slot shows its icon
        // alone.
        if (unlocked && i < skills.size()) slot.SetSkill(*skills[i]);
    }
}

void PopupInfo::OnHealthUpdate() {
    if (!tmpHealth || !gc) return;
    const auto hp = static_cast<long long>(gc->hp), maxHp = static_cast<long long>(gc->maxHp);
    tmpHealth->SetText(gc->hp < gc->maxHp ? fmt::format("<color=#E63B28>{}</color>/{}", hp, maxHp)
                                          : fmt::format("{}/{}", hp, maxHp));
}

void PopupInfo::OnHide() {
    attackInfo->OnHide();
    for (const auto& slot : skillInfoList) slot->OnHide();
    node().SetActive(false);
}

}  // namespace game
