#pragma once

#include "app/constant.h"
#include "home/loot/loot_offer.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

/// Tells what a pack of the loot shop may hold, and sells it. A bought pack is opened at once.
class LootInfoBox final : public UIPopupBase {
public:
    Ref<Button> btClick;
    Ref<Image> imgIcon, imgIconCost;
    Ref<Label> txtTittle, txtGold, txtBp, txtCost;
    /// The chances of a new soldier: of none, and by rarity from Common to Legend.
    Ref<Label> txtPercentAll, txtPercentCommon, txtPercentRare, txtPercentEpic, txtPercentRoyal;
    LootOffer::Icons sprCurrency;

    void Init(const LootPack* pack);
    void OnClickBuy();
    void OnClickRewardedVideo();

    void Created() override;
    void OnDespawned() override;

private:
    void ShowChances();
    void OnVideoWatched();
    /// A pack that is paid for is owed until it is claimed. One for a video is `grantedAtOnce`, in the frame that
    /// starts the wait for the next one.
    void HandOver(const LootPack& pack, bool grantedAtOnce = false);

    /// Null once it is sold.
    const LootPack* lootPack_ = nullptr;
    LootOffer offer_;
};

}  // namespace game
