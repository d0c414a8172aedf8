/*
 * Shows one skill's icon for the current soldier kind, greyed and locked until the saved level
 * reaches levelRequire.
 */
#include "army/widgets/skill_item.h"

#include "app/library/numbers.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr int kLevelsPerSkill = 5;
constexpr float kLockedGrey = 0.5f;

}  // namespace

void SkillItem::FirstFrame() {
    tmplevel->SetText(Utils::toLevelString(levelRequire));
}

void SkillItem::OnUpdate(const SoliderSaveData& soliderSaveData, const CharacterVisualData& characterVisualData) {
    // Levels 5, 10 and 15 pick icons 0, 1 and 2. A level below 5 gives index -1, which at()
    // rejects by throwing.
    imgIcon->SetPicture(characterVisualData.skillIconList.at(levelRequire / kLevelsPerSkill - 1));
    const bool locked = soliderSaveData.level < levelRequire;
    objLock->SetActive(locked);
    effIcon->effectFactor = locked ? kLockedGrey : 0;
}

std::string SkillItem::GetSprite() const {
    return imgIcon->picture() ? imgIcon->picture()->name : "";
}

}  // namespace game
