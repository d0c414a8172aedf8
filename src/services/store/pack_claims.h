#pragma once

#include "app/prelude.h"
#include "data/rewards/shop_packs.h"

/// Granting the shop's packs. What they hold goes through PaidGoods.
namespace game::Packs {

/// The chest that comes with the starter pack's items.
inline constexpr Constant::LootType kStarterLoot = Constant::LootType::Rare;

/// What the next purchase gives: double until that kind has been bought, except for the starter pack.
std::vector<ItemsInGame> NextItems(const Pack& pack);

/// Asks the scene for the pack's reward popup. It is raised before the purchase is counted, so NextItems is what was
/// bought. The starter pack goes by HomeMessages::OnIAPSucsses instead.
Signal<const Pack&>& Bought();

void Claim(const IAPPack& pack);
void Claim(const GoldPack& pack);
/// Pays for the pack with gems and claims it. With too few, it says so in a toast and returns false.
bool BuyWithGems(const GoldPack& pack);

}  // namespace game::Packs
