#pragma once

#include "app/messages.h"
#include "home/loot/loot_offer.h"

namespace game {

class Notify;

/// A tile of the loot shop. It opens the popup that sells its kind of pack.
class LootItem final : public Component {
public:
    Constant::LootType lootType = Constant::LootType::Common;
    Ref<Label> txtTittle, txtPrice;
    Ref<Image> imgIconCost;
    Ref<Button> btClick;
    Ref<Notify> notify;
    LootOffer::Icons sprCurrency;

    void InitData();
    void UpdateUI();
    void OnClickBuy();
    void OnClaimLootHandle(const HomeMessages::ClaimLootMessage& message);

    void FirstFrame() override;

private:
    const LootPack* lootPack_ = nullptr;
    LootOffer offer_;
};

}  // namespace game
