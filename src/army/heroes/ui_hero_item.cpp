/*
 * Draws a hero card from its kind's level, lock state and experience, and passes presses on only
 * when the kind is unlocked.
 */
#include "army/heroes/ui_hero_item.h"

#include "app/library/numbers.h"
#include "data/modules/data_solider.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"
#include "ui/framework/notify.h"

namespace game {

namespace {
constexpr float kLockedGrey = 0.75f;
}

void UIHeroItem::Initiate(CharacterType heroType, Callback<UIHeroItem&> OnClickHandle) {
    // Handler and kind are stored before the refresh, because UpdateExp looks the badge up by
    // kind.
    OnClickEvent = std::move(OnClickHandle);
    characterType = heroType;
    RefreshUI();
}

void UIHeroItem::RefreshUI() {
    ShowKind(level());
    tmpLevel->SetText(isUnLock ? Utils::toLevelString(level()) : "");
    SetLock();
    UpdateExp();
}

void UIHeroItem::SetLock() {
    objLock->SetActive(!isUnLock);
    objCover->SetActive(!isUnLock);
    objSelect->SetActive(isUnLock);
    for (const auto& effect : greyEffects) effect->effectFactor = isUnLock ? 0 : kLockedGrey;
}

// Kept apart from RefreshUI so that a gain of experience or an upgrade can update the bar and
// badge alone.
void UIHeroItem::UpdateExp() {
    ShowExp();
    notify->SetNotify(Data<DataSolider>().IsCanUpgrade(characterType), "1");
}

void UIHeroItem::OnBtnHeroClick() {
    if (isUnLock) return OnClickEvent(*this);
    Log::Error("Solider is lock");
    ShowLockedToast();
}

}  // namespace game
