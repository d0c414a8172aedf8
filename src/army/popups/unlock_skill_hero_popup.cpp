/*
 * Fills the popup from a soldier's save data and the look passed in by the caller. The skill
 * arrives as an icon, from which its name is looked up.
 */
#include "army/popups/unlock_skill_hero_popup.h"

#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/skeleton.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

// The icon's position in the kind's icon list picks the name at the same position. An unknown icon
// gives an empty text.
std::string SkillName(CharacterType type, const std::string& icon) {
    const auto& visual = VisualOf(type);
    for (std::size_t i = 0; i < visual.skillIconList.size(); ++i) {
        if (visual.skillIconList[i] == icon) return Localization::Get(visual.skillNameList.at(i));
    }
    return {};
}

}  // namespace

void UnlockSkillHeroPopup::Init(const SoliderSaveData& data, int needBP, const std::string& skill,
                                const std::string& skeletonDataAsset, const std::string& skinLv) {
    tmpSoliderLevel->SetNumber(data.level);
    tmpBP->SetText(fmt::format("{}/{}", data.currentExp, needBP));
    // With 5 of 20 the bar is a quarter full. Reaching the need gives 1, which also avoids
    // dividing by a need of 0.
    imgFillAmountBp->fillAmount =
        data.currentExp >= needBP ? 1 : static_cast<float>(data.currentExp) / static_cast<float>(needBP);
    imgSkill->SetPicture(skill);
    tmpSkillName->SetText(SkillName(static_cast<CharacterType>(data.index), skill));
    ShowFigure(animSoldier, skeletonDataAsset, skinLv);
}

}  // namespace game
