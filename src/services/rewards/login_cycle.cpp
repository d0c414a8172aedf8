/*
 * Keeps the rules of the login cycle over one saved record: the last claimed day's id, the date of
 * that claim and whether the first cycle is over. RecordClaim moves the record on and WrapIfOver
 * rewinds it for the next cycle. OnReward only hands out rewards and leaves the record alone, so a
 * caller needs both it and RecordClaim.
 */
#include "services/rewards/login_cycle.h"

#include "app/time_manager.h"
#include "data/modules/data_daily_reward.h"
#include "data/rewards/loot_pack.h"
#include "data/rewards/reward_tables.h"
#include "home/loot/open_loot_box.h"
#include "ui/rewards/currency_effect.h"

namespace game {

using Constant::AllReward;
using Constant::ItemType;
using Constant::LootType;

namespace {

DailyRewardSaveData& Record() {
    return Data<DataDailyReward>().DataSave();
}

void Grant(const DailyLoginRewardData& reward, int multi, const Node& cell) {
    // `multi` counts for gold and gems alone; loot packs ignore it, which is why CanDouble turns
    // them down.
    const auto fly = [&cell, amount = reward.amount * multi](ItemType type) {
        CurrencyEffect::FlyReward(&cell, type, [type, amount] { RewardDatabase::Claim(type, amount); });
    };
    const auto open = [](LootType type) { OpenLootBox::Open(Table<LootShopDatabase>().GetLootPack(type)); };
    switch (reward.type) {
        case AllReward::Gold: return fly(ItemType::Gold);
        case AllReward::Gem: return fly(ItemType::Gem);
        case AllReward::RareSupply: return open(LootType::Rare);
        case AllReward::RoyalLoot: return open(LootType::Royal);
        case AllReward::CommonSupply: return open(LootType::Common);
        case AllReward::MysteriousTreasure: return;
    }
}

}  // namespace

const std::vector<DailyLoginReward>& LoginCycle::Days() {
    const auto& table = Table<LoginDatabase>();
    return Record().IsPass7Day ? table.daily : table.first7Days;
}

bool LoginCycle::IsClaimed(const DailyLoginReward& day) {
    // Ids start at 0: a record of 2 means that days 0 to 2 are claimed and 3 is next.
    return day.IdDaily <= Record().CurrentRewardDailyLogin;
}

bool LoginCycle::IsClaimedOn(DateTime now) {
    return Record().LastTimeCheckInDailyLogin().Date() == now.Date();
}

bool LoginCycle::IsClaimable(const DailyLoginReward& day, DateTime now) {
    return day.IdDaily == Record().CurrentRewardDailyLogin + 1 && !IsClaimedOn(now);
}

bool LoginCycle::CanDouble(const DailyLoginReward& day) {
    if (day.dataList.size() != 1) return false;
    const AllReward type = day.dataList.front().type;
    return type == AllReward::Gold || type == AllReward::Gem;
}

void LoginCycle::WrapIfOver(DateTime now) {
    auto& record = Record();
    // On the date of the last claim the cycle stays as it is, so its days still show as claimed;
    // it wraps on another date.
    if (IsClaimedOn(now) || record.CurrentRewardDailyLogin < LoginDatabase::kCycleDays - 1) return;
    // One below the first id, so that day 0 is the next to be claimed.
    record.CurrentRewardDailyLogin = -1;
    record.IsPass7Day = true;
    Data<DataDailyReward>().OnDataChange();
}

void LoginCycle::RecordClaim(const DailyLoginReward& day, DateTime now) {
    Record().CurrentRewardDailyLogin = day.IdDaily;
    Record().SetLastTimeCheckInDailyLogin(TimeManager::ParseTimeStartDay(now));
    Data<DataDailyReward>().OnDataChange();
}

void LoginCycle::OnReward(const DailyLoginReward& day, int multi, const Node& cell) {
    for (const auto& reward : day.dataList) Grant(reward, multi, cell);
}

}  // namespace game
