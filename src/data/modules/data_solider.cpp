/*
 * Turns a soldier kind's saved level into stats and upgrade prices, and changes the saved rows,
 * the unlocked kinds and the line-up. Damage, health, costs and experience limits all go through
 * LevelRow, which takes the level from the save row, so even a plain question can add a missing
 * row through GetDataSave. Experience comes in through AddExp, IsCanUpgrade compares it with the
 * table, and OnUpgradeLevel spends it on a level. The lists of kinds by lock state are worked out
 * afresh from the table on each call.
 */
#include "data/modules/data_solider.h"

#include "app/library/exception_log.h"
#include "app/observer.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_daily_shop.h"
#include "data/rows.h"

namespace game {

namespace {

// Level 1 and no experience come from the struct's defaults. The name matters most, since
// GetDataSave finds the row by it.
SoliderSaveData NewRow(CharacterType type) {
    return {static_cast<int>(type), std::string(NameOf(type))};
}

void KeepEachSoldierOnce(std::vector<CharacterType>& kinds) {
    std::erase_if(kinds, [](CharacterType type) { return !IsSoldier(type) || !IsNamed(type); });
    DropRepeats(kinds, std::identity{});
}

template <class Predicate>
std::vector<CharacterType> KindsWhere(Predicate matches) {
    std::vector<CharacterType> kinds;
    // Walking the table, not the save, gives the result the table's order whatever order the kinds
    // were unlocked in.
    for (const auto& soldier : Table<SoliderConfig>().dataArray) {
        if (matches(soldier)) kinds.push_back(soldier.index);
    }
    return kinds;
}

}  // namespace

int DataSolider::SoliderCount() const {
    return CountOf(DataConfig().dataArray);
}

int DataSolider::SoliderUnLockCount() const {
    return CountOf(dataSave_.unlockList);
}

const SoliderConfigData& DataSolider::GetDataConfig(CharacterType type) const {
    // The enum value is used as the row's position, so the table must stay in the order of
    // CharacterType. A value outside it makes at() throw.
    return DataConfig().dataArray.at(static_cast<int>(type));
}

SoliderSaveData& DataSolider::GetDataSave(CharacterType type) {
    if (auto* row = FindRow(dataSave_.dataList, &SoliderSaveData::stringId, NameOf(type))) return *row;
    Log::Error("Missing data-save :{0}", NameOf(type));
    // The caller may keep this reference: adding at the end of a deque leaves references to its
    // other rows valid.
    return dataSave_.dataList.emplace_back(NewRow(type));
}

const ExpConfigData& DataSolider::LevelRow(CharacterType type, int levelsAhead) {
    // The level is the row's position without a shift: a kind at level 3 reads row 3, and row 4
    // with levelsAhead 1. Past the last row at() throws, so callers that look ahead check
    // IsMaxLevel first.
    return ExpConfig().dataArray.at(GetLevel(type) + levelsAhead);
}

bool DataSolider::IsUnLock(CharacterType type) const {
    return Contains(dataSave_.unlockList, type);
}

float DataSolider::GetDamage(CharacterType type) {
    const auto& soldier = GetDataConfig(type);
    // The level's atk counts increments and is not damage itself: base 10, increase 2 and atk 3
    // give 16. GetHp works the same way.
    return soldier.damage + soldier.damageincrease * static_cast<float>(LevelRow(type).atk);
}

float DataSolider::GetHp(CharacterType type) {
    const auto& soldier = GetDataConfig(type);
    return soldier.hp + soldier.hpincrease * static_cast<float>(LevelRow(type).hp);
}

int DataSolider::GetExpNeeded(CharacterType type) {
    // At the top level there is no next price, so the experience held is returned and the two
    // figures match.
    return IsMaxLevel(type) ? GetExp(type) : LevelRow(type).expneeded;
}

bool DataSolider::IsCanUpgrade(CharacterType type) {
    return !IsMaxLevel(type) && GetExp(type) >= LevelRow(type).expneeded;
}

int DataSolider::GetCostUpGrade(CharacterType type) {
    return LevelRow(type).cost;
}

int DataSolider::GetExpRecieve(CharacterType type) {
    return IsMaxLevel(type) ? 0 : LevelRow(type).expplayerreceived;
}

float DataSolider::GetDamageUpgrade(CharacterType type) {
    if (IsMaxLevel(type)) return 0;
    // The base damage cancels out, leaving the difference in increments: atk going from 3 to 5
    // with an increase of 2 gives 4.
    return GetDataConfig(type).damageincrease * static_cast<float>(LevelRow(type, 1).atk - LevelRow(type).atk);
}

float DataSolider::GetHpUpgrade(CharacterType type) {
    if (IsMaxLevel(type)) return 0;
    return GetDataConfig(type).hpincrease * static_cast<float>(LevelRow(type, 1).hp - LevelRow(type).hp);
}

float DataSolider::GetEc(CharacterType type) {
    return CombatStrength(GetDamage(type), GetHp(type), GetDataConfig(type).range);
}

float DataSolider::GetEc(const std::vector<CharacterType>& typeList) {
    // Starting from 0 makes an empty list give 0.
    float strongest = 0;
    for (const auto type : typeList) strongest = std::max(strongest, GetEc(type));
    return strongest;
}

// A locked kind that is no soldier matches neither branch and changes nothing. An exception, even
// one from an event's listener, is logged here, so OnDataChange still runs for whatever was
// changed before it.
void DataSolider::AddExp(CharacterType type, int exp) {
    try {
        if (IsUnLock(type)) {
            auto& row = GetDataSave(type);
            row.currentExp = SaturatingAdd(row.currentExp, exp);
            Observer::Instance().InvokeEvent(ObserverKey::ADD_EXP, type);
        } else if (IsSoldier(type)) {
            dataSave_.unlockList.push_back(type);
            Observer::Instance().InvokeEvent(ObserverKey::UNLOCK_SOLIDER, type);
        }
    } catch (const std::exception& error) {
        Utils::Log(error);
    }
    OnDataChange();
}

void DataSolider::OnUpgradeLevel(CharacterType type) {
    // The gold and the experience are both priced by the current level, so they must be taken
    // before the level is raised; afterwards LevelRow would give the next level's prices.
    Data<DataCurrency>().AddCurrency(CurrencyType::Gold, -GetCostUpGrade(type));
    auto& row = GetDataSave(type);
    // Surplus experience carries over: 25 held with 20 needed leaves 5 towards the next level.
    row.currentExp -= LevelRow(type).expneeded;
    ++row.level;
    OnDataChange();
    // The daily shop and the listeners come last, so they find the new level and the reduced
    // experience already in the row.
    Data<DataSoliderDailyShop>().SoliderLevelUp(type);
    Observer::Instance().InvokeEvent(ObserverKey::UPGRADE_SOLIDER_LEVEL, type);
}

void DataSolider::SetTeam(std::vector<CharacterType> heroList) {
    KeepEachSoldierOnce(heroList);
    dataSave_.teamList = std::move(heroList);
}

void DataSolider::AddTeam(CharacterType type) {
    if (!Contains(dataSave_.teamList, type)) dataSave_.teamList.push_back(type);
    OnDataChange();
}

void DataSolider::RemoveTeam(CharacterType type) {
    std::erase(dataSave_.teamList, type);
    OnDataChange();
}

std::vector<CharacterType> DataSolider::GetUnLockList(Constant::SoldierRarity soldierRarity) const {
    return KindsWhere(
        [&](const auto& row) { return row.rariry == static_cast<int>(soldierRarity) && IsUnLock(row.index); });
}

std::vector<CharacterType> DataSolider::GetLockList() const {
    return KindsWhere([&](const auto& row) { return !IsUnLock(row.index); });
}

std::vector<CharacterType> DataSolider::GetLockList(Constant::SoldierRarity soldierRarity) const {
    return KindsWhere(
        [&](const auto& row) { return row.rariry == static_cast<int>(soldierRarity) && !IsUnLock(row.index); });
}

void DataSolider::UpdateData() {
    const auto& soldiers = DataConfig().dataArray;
    // Rows are matched by count, not by kind: with 10 saved and 12 in the table, entries 10 and 11
    // are added. New kinds therefore belong at the table's end.
    for (auto i = dataSave_.dataList.size(); i < soldiers.size(); ++i)
        dataSave_.dataList.push_back(NewRow(soldiers[i].index));
    OnDataChange();
}

SoliderSave DataSolider::FirstRunRecord() const {
    SoliderSave fresh;
    for (const auto& soldier : DataConfig().dataArray) fresh.dataList.push_back(NewRow(soldier.index));
    fresh.teamList = fresh.unlockList = {CharacterType::Fighter};
    return fresh;
}

void DataSolider::Reconcile() {
    Log::Error("DataSave - checking ");
    for (auto& row : dataSave_.dataList) {
        // The name decides and the index follows it, so a saved index is corrected if the enum's
        // values have moved. A name that no longer parses leaves the index alone.
        if (const auto type = ParseEnum<CharacterType>(row.stringId)) row.index = static_cast<int>(*type);
        row.level = std::clamp(row.level, 1, maxLevel);
        row.currentExp = std::max(row.currentExp, 0);
    }
    KeepEachSoldierOnce(dataSave_.unlockList);
    KeepEachSoldierOnce(dataSave_.teamList);
    // Cutting comes after the cleaning, so that invalid entries don't use up slots. The check
    // keeps resize from padding a shorter line-up with default kinds.
    if (CountOf(dataSave_.teamList) > kTeamSize) dataSave_.teamList.resize(kTeamSize);

    Log::Error("check data");
    // Done after the cleaning, so the unlocked list is never left empty.
    if (!IsUnLock(CharacterType::Fighter)) dataSave_.unlockList.push_back(CharacterType::Fighter);
}

}  // namespace game
