/*
 * Turns a purchase into owed goods. The items go to PaidGoods before any popup is signalled, so
 * the debt does not depend on the popup, and the purchase is counted last. That order matters,
 * because NextItems doubles by the count and the popup calls it again to show the amounts that
 * were owed.
 */
#include "services/store/pack_claims.h"

#include "data/modules/data_player.h"
#include "services/payment.h"
#include "services/store/paid_goods.h"
#include "sound/sound_controller.h"

namespace game {

namespace {

struct BoughtSignal {
    Signal<const Pack&> signal;
};

bool IsStarterPack(const Pack& pack) {
    return pack.type == Constant::IapType::STARTER_PACK;
}

void Grant(const Pack& pack) {
    PaidGoods::Owe(Packs::NextItems(pack));
    Guarded("The pack's reward popup", [&] { Packs::Bought()(pack); });
}

void GrantStarterPack(const Pack& pack) {
    auto items = Packs::NextItems(pack);
    // The chest is owed as one more item, which the loot popup's claim later delivers as its roll.
    items.push_back(PaidGoods::LootItem(Packs::kStarterLoot));
    PaidGoods::Owe(items);
    Data<DataPlayer>().BuyStarterPack();
}

void Count(const Pack& pack) {
    pack.SetCountBuyPack(pack.CountBuyPack() + 1);
}

}  // namespace

std::vector<ItemsInGame> Packs::NextItems(const Pack& pack) {
    auto items = pack.GetItemsResult();
    // A first purchase of 500 owes 1000 and the next one 500.
    if (pack.CountBuyPack() > 0 || IsStarterPack(pack)) return items;
    for (auto& item : items) item.amount *= 2;
    return items;
}

Signal<const Pack&>& Packs::Bought() {
    return RunState<BoughtSignal>().signal;
}

void Packs::Claim(const IAPPack& pack) {
    if (pack.itemsResult.empty()) return;
    // Other product types are counted but owe no items and signal no popup.
    if (pack.productType != ProductType::Consumable) return Count(pack);

    if (IsStarterPack(pack)) {
        GrantStarterPack(pack);
    } else {
        Sounds().PlaySound(Constant::buy_item);
        Grant(pack);
    }
    Count(pack);
}

void Packs::Claim(const GoldPack& pack) {
    Grant(pack);
    Count(pack);
}

bool Packs::BuyWithGems(const GoldPack& pack) {
    // A refused payment leaves both the owed goods and the count untouched.
    if (!Pay(CurrencyType::Gem, pack.cost, Constant::ReasonUseGem::Buy_Gold)) {
        Log::Error("GoldItem OnClickBuy {} false", NameOf(pack.type));
        return false;
    }
    Claim(pack);
    return true;
}

}  // namespace game
