/*
 * Fills the exarch's card and lets it land from 1.2 times its size. The level comes from the save,
 * but damage and health are the config row's figures as they stand, whatever the level.
 */
#include "ui/hud/popup_exarch.h"

#include "data/modules/data_exarch.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kLandFrom = 1.2f, kLandSeconds = 0.3f;

}  // namespace

void PopupExarch::Created() {
    btnClose->onClick.Add(*this, &PopupExarch::OnBtnCloseClick);
}

void PopupExarch::SetData(CharacterType characterType) {
    IsActive(true);
    auto& exarchs = Data<DataExarch>();
    const ExarchConfigData& row = exarchs.GetDataConfig(characterType);
    tmpName->SetText(Localization::Get(row.name));
    tmpLevel->SetText(fmt::format("Lv. {}", exarchs.GetDataSave(characterType).level));
    tmpAtk->SetText(fmt::format("{}", row.damage));
    tmpHp->SetText(fmt::format("{}", row.hp));

    // Stopping the last landing keeps two tweens from working on one scale.
    KillTweens(*recttContent);
    recttContent->scale = Vec2{kLandFrom};
    ScaleTo(recttContent, 1, kLandSeconds);
}

}  // namespace game
