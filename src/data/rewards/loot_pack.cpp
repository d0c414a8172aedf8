/*
 * Rolls a chest into one list of items, without touching the save. The stages share that list: new
 * soldiers are added first, and the experience stage then passes over the kinds already in it. A
 * kind rolled as new therefore doesn't also get experience from the same chest. The tutorial's
 * chest skips the dice and has fixed contents.
 */
#include "data/rewards/loot_pack.h"

#include "app/library/colored_text.h"
#include "data/modules/data_solider.h"
#include "data/rows.h"
#include "engine/core/random.h"

namespace game {

using Constant::ItemType;

namespace {

ItemsInGame SoldierItem(CharacterType type, int amount, ItemType itemType = ItemType::Gold) {
    return {.isSoldier = true, .itemType = itemType, .characterType = type, .amount = amount};
}

bool Holds(const std::vector<ItemsInGame>& items, CharacterType type) {
    return FindRow(items, &ItemsInGame::characterType, type) != nullptr;
}

void RollNewSoldiers(const std::vector<NewSoldierInLoot>& chances, std::vector<ItemsInGame>& items) {
    const auto& soldiers = Data<DataSolider>();
    if (soldiers.GetLockList().empty()) return;
    for (const auto& chance : chances) {
        if (Random().Range(0, 100) > chance.percent) continue;
        const auto locked = soldiers.GetLockList(chance.soldierRarity);
        if (locked.empty()) continue;
        const CharacterType type = Random().Pick(locked);
        // Two chances of one rarity can pick the same kind; the second is then dropped, not drawn
        // again. The amount 0 marks a new soldier.
        if (!Holds(items, type)) items.push_back(SoldierItem(type, 0));
    }
}

void RollExperience(const std::vector<ExpSoldierInLoot>& grants, std::vector<ItemsInGame>& items) {
    for (const auto& grant : grants) {
        auto candidates = Data<DataSolider>().GetUnLockList(grant.soldierRarity);
        // The candidates are a copy, so erasing from them leaves the unlocked list alone. If one
        // kind of a rarity is unlocked, a second grant of that rarity finds no candidate and gives
        // nothing.
        std::erase_if(candidates, [&](CharacterType type) { return Holds(items, type); });
        if (!candidates.empty()) items.push_back(SoldierItem(Random().Pick(candidates), grant.amount));
    }
}

}  // namespace

std::vector<ItemsInGame> LootPack::GetItemsResult() const {
    if (isTutorialLoot) return GetItemsResultOfTutorial();
    std::vector<ItemsInGame> items{{.itemType = ItemType::Gold, .amount = Random().Range(goldMin, goldMax)}};
    RollNewSoldiers(newSoldierInLoots, items);
    RollExperience(expSoldierInLoots, items);
    return items;
}

std::vector<ItemsInGame> LootPack::GetItemsResultOfTutorial() {
    return {{.itemType = ItemType::Gold, .amount = kTutorialGold},
            SoldierItem(CharacterType::Fighter, kTutorialExp, ItemType::ExpSoldier_Fighter),
            SoldierItem(CharacterType::Archer, 1, ItemType::ExpSoldier_Archer)};
}

int LootPack::ExpSoldierMin() const {
    // Starts from a real grant, because a start of 0 would beat every positive amount. The list
    // must not be empty, or at() throws.
    int least = expSoldierInLoots.at(0).amount;
    for (const auto& grant : expSoldierInLoots) least = std::min(least, grant.amount);
    return least;
}

int LootPack::ExpSoldierMax() const {
    int most = 0;
    for (const auto& grant : expSoldierInLoots) most = std::max(most, grant.amount);
    return most;
}

int LootPack::GetPercentNewSoldierInLoots(Constant::SoldierRarity rarity) const {
    const auto* chance = FindRow(newSoldierInLoots, &NewSoldierInLoot::soldierRarity, rarity);
    // A rarity that the pack doesn't list has no chance, hence 0.
    return chance ? chance->percent : 0;
}

const LootPack* LootShopDatabase::GetLootPack(Constant::LootType typePack) const {
    // The pointer leads into packItems, so it holds only while that vector is unchanged. It is
    // null for a type without a pack.
    const auto* pack = FindRow(packItems, &LootPack::type, typePack);
    if (!pack)
        Log::Info("{}", Utilities::StringColor(Constant::ColorString::red,
                                               fmt::format(" Can't get GetLootPack {0}", NameOf(typePack))));
    return pack;
}

}  // namespace game
