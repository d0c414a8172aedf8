/*
 * Decides on a team, upgrades and purchases from the game's current data, then carries the
 * decisions out by touch through Hands. The upgrade and shop loops ask their helpers again before
 * each tap on a card or offer, because an earlier one may have changed the gold or the levels. An
 * errand with nothing to do returns before it opens a page, and one that runs to its end closes
 * the page it opened.
 */
#include "campaign/army.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "campaign/hands.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/rows.h"
#include "drive/bot/roles.h"

namespace campaign {

using namespace game;
using drive::Role;
using drive::RoleOf;

namespace {

/// A kind outside the team is upgraded when the purse holds this many times the price.
constexpr int kSpareGold = 4;
/// How many of the kinds on the bench get their turn after defeats.
constexpr int kSubstitutes = 3;
constexpr int kShopLevel = 2;

DataSolider& Soldiers() {
    return Data<DataSolider>();
}

bool HasGold(int amount) {
    return Data<DataCurrency>().HasCurrency(CurrencyType::Gold, amount);
}

/// The kinds are balanced for their prices, so the level decides, and a rarer kind is worth a little more.
float Promise(CharacterType kind) {
    // A step of rarity weighs 0.9, just under a level: level 5 at rarity 0 scores 5.0 and beats
    // level 4 at rarity 1 with 4.9, but loses to level 4 at rarity 2 with 5.8.
    return static_cast<float>(Soldiers().GetLevel(kind)) +
           0.9f * static_cast<float>(Soldiers().GetDataConfig(kind).rariry);
}

CharacterType NextUpgrade() {
    // The weighted price serves both as the gold needed and as the rank. With 500 gold, a team
    // kind at 300 goes before a bench kind at 100, which counts as 400; a bench kind at 50 counts
    // as 200 and goes first.
    const auto price = [](CharacterType kind) {
        return Soldiers().GetCostUpGrade(kind) * (Contains(Soldiers().GetTeamList(), kind) ? 1 : kSpareGold);
    };
    Team ready = Soldiers().GetUnLockList();
    std::erase_if(ready, [&](auto kind) { return !Soldiers().IsCanUpgrade(kind) || !HasGold(price(kind)); });
    // The minimum of an empty range is undefined, so None stands for "nothing to upgrade".
    return ready.empty() ? CharacterType::None : std::ranges::min(ready, {}, price);
}

bool IsWorthBuying(CharacterType kind) {
    if (kind == CharacterType::None || Soldiers().IsMaxLevel(kind) || Soldiers().IsCanUpgrade(kind)) return false;
    const auto* sale = Data<DataSoliderDailyShop>().GetData(kind);
    // The gold test uses twice the upgrade's cost, not the offer's price: for an upgrade of 200
    // the purse must hold 400.
    return sale && !sale->isBuy && HasGold(2 * Soldiers().GetCostUpGrade(kind));
}

}  // namespace

Team ChooseTeam(int defeats) {
    Team bench = Soldiers().GetUnLockList(), team;
    // Kinds of equal promise keep their order from the unlock list, so the choice is repeatable.
    std::ranges::stable_sort(bench, std::greater{}, Promise);
    for (const Role role : {Role::Melee, Role::Ranged, Role::Support}) {
        const auto best = std::ranges::find(bench, role, RoleOf);
        // A role that nobody unlocked fills is left out, so the team can have fewer than four
        // members.
        if (best == bench.end()) continue;
        team.push_back(*best);
        bench.erase(best);
    }
    std::erase_if(bench, [](CharacterType kind) { return RoleOf(kind) == Role::Support; });
    // With five kinds left, defeats 0, 1, 2, 3 pick places 0, 1, 2, 0; with two left they
    // alternate. The check for an empty bench also prevents a remainder by zero.
    if (!bench.empty()) team.push_back(bench.at(defeats % std::min(kSubstitutes, CountOf(bench))));
    return team;
}

std::string Describe(const Team& team) {
    std::string text;
    for (const CharacterType kind : team) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", NameOf(kind), Soldiers().GetLevel(kind));
    }
    return text;
}

void LineUp(Hands& hands, const Team& team) {
    // A copy, so the comparisons below still refer to the old line-up while the taps change the
    // real one.
    const Team before = Soldiers().GetTeamList();
    if (std::ranges::is_permutation(before, team)) return;

    hands.Tap("buttonEditTeam");
    for (int slot = 0; slot < CountOf(before); ++slot) {
        // Those who leave are tapped out first, which frees their slots for the newcomers. Slots
        // are named from 1.
        if (!Contains(team, before[slot])) hands.Tap(fmt::format("UIHeroSelected/slot{}", slot + 1));
    }
    for (const CharacterType kind : team) {
        if (!Contains(before, kind)) hands.ScrollAndTap(fmt::format("card{}", NameOf(kind)));
    }
    hands.Tap("UIHeroSelected/btnClose");
    if (!std::ranges::is_permutation(Soldiers().GetTeamList(), team)) {
        throw std::runtime_error("the line-up did not become " + Describe(team));
    }
}

void UpgradeSoldiers(Hands& hands) {
    if (NextUpgrade() == CharacterType::None) return;

    hands.Tap("buttonHero");
    for (auto kind = NextUpgrade(); kind != CharacterType::None; kind = NextUpgrade()) {
        const int level = Soldiers().GetLevel(kind);
        hands.ScrollAndTap(fmt::format("card{}", NameOf(kind)));
        hands.Tap("btnUpGrade");
        // Without this check, a tap that had no effect would make NextUpgrade return the same kind
        // forever.
        if (Soldiers().GetLevel(kind) == level) throw std::runtime_error(Describe({kind}) + " was not upgraded");
        hands.Settle();
    }
    hands.Tap("UIHeroManager/btnClose");
}

void BuyDailyCards(Hands& hands) {
    const auto& offers = Data<DataDailyShop>().DailyShopSave().dailyShopSaveDatas;
    if (Data<DataPlayer>().DataSave().levelPlayer < kShopLevel) return;
    if (std::ranges::none_of(offers, IsWorthBuying, &DailyShopSaveData::characterType)) return;

    hands.Turn("btnShop");
    hands.Turn("tabDaily");
    for (int offer = 0; offer < CountOf(offers); ++offer) {
        // Asked again for each offer, as an earlier purchase can change the answer. Offers are
        // named from 0.
        if (IsWorthBuying(offers[offer].characterType)) hands.ScrollAndTap(fmt::format("Offer{}/btnBuyClick", offer));
    }
    hands.Tap("btnBack");
}

}  // namespace campaign
