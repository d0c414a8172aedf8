/*
 * Plays one round of village chores through the Hands, starting on the base tab and ending on the
 * home tab. It reads the game's own data to decide what is worth a tap, and acts on it through the
 * interface alone. Building comes first, then the mines, then the upgrades, whose prices are held
 * against the purse as it is at that moment.
 */
#include "campaign/village.h"

#include <fmt/core.h>

#include "campaign/hands.h"
#include "data/modules/data_building.h"
#include "data/modules/data_currency.h"
#include "home/buildings/mines.h"
#include "home/buildings/upgrades.h"

namespace campaign {

using namespace game;
using Constant::BuildingState;
using Constant::BuildingType;
using enum BuildingType;

namespace {

constexpr double kConstruction = 6;
/// A building may take this share of the gold; the rest is for the soldiers.
constexpr float kGoldShare = 0.4f;
// Earlier entries have first claim on the money, since the purse is read anew for each. GemHouse
// is emptied like GoldHouse but has no place here, so it is not upgraded.
constexpr BuildingType kUpgradeOrder[] = {GoldHouse, MainHouse, BrarackHouse, ArcherHouse, WizaedHouse, SpHouse};

void TapPart(Hands& hands, BuildingType building, std::string_view part) {
    hands.ScrollAndTap(fmt::format("{}/{}", NameOf(building), part));
}

void PressInPopup(Hands& hands, BuildingType building, std::string_view button) {
    TapPart(hands, building, "infoButton");
    hands.Tap(button);
    hands.Tap("HousePopup/closeButton");
    hands.Settle();
}

void BuildOnPlots(Hands& hands) {
    for (const BuildingSaveData& building : Data<DataBuilding>().DataSave().dataList) {
        if (building.buildingState != BuildingState::CanBuild) continue;
        TapPart(hands, building.buildingType, "buildButton");
        hands.Wait(kConstruction);
        TapPart(hands, building.buildingType, "giftButton");
    }
}

bool CanUpgrade(BuildingType building) {
    if (Upgrades::IsRunning(building) || Upgrades::IsAtLastLevel(building)) return false;
    const BuildingFigures figures = BuildingTableOf(building).Figures(Upgrades::RecordOf(building).level);
    const auto purse = static_cast<float>(Data<DataCurrency>().GetCurrency(figures.currency));
    // With 1000 gold a price of 400 passes and 401 does not; for another currency the whole purse
    // counts.
    const float share = figures.currency == CurrencyType::Gold ? kGoldShare : 1;
    return Upgrades::IsConditionMet(building) && static_cast<float>(figures.price) <= share * purse;
}

}  // namespace

void TendVillage(Hands& hands, bool upgrades) {
    hands.Turn("tabBase");
    BuildOnPlots(hands);
    for (const BuildingType mine : {GoldHouse, GemHouse}) {
        if (Mines::AmountReady(mine) > 0) PressInPopup(hands, mine, "collectButton");
    }
    for (const BuildingType building : kUpgradeOrder) {
        if (upgrades && CanUpgrade(building)) PressInPopup(hands, building, "upgradeButton");
    }
    hands.Turn("tabHome");
}

}  // namespace campaign
