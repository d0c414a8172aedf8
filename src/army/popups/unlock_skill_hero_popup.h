#pragma once

#include <string>

#include "ui/framework/ui_popup_base.h"

namespace game {

struct SoliderSaveData;

/// Announces the skill that an upgrade has just unlocked.
class UnlockSkillHeroPopup final : public UIPopupBase {
public:
    Ref<Label> tmpSoliderLevel, tmpBP, tmpSkillName;
    Ref<Image> imgFillAmountBp, imgSkill;
    Ref<Skeleton> animSoldier;
    Ref<Button> btnClaim;

    void Init(const SoliderSaveData& data, int needBP, const std::string& skill, const std::string& skeletonDataAsset,
              const std::string& skinLv);
    void OnBtnClaimClicked() { ClosePopup(); }
};

}  // namespace game
