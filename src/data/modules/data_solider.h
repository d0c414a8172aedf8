#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/constant.h"
#include "data/base_data.h"
#include "data/tables/soldier_tables.h"

namespace game {

struct SoliderSaveData {
    int index = 0;
    /// The kind's name, by which the row is found.
    std::string stringId;
    int level = 1, currentExp = 0;

    void Map(RecordMapper& field);
};

struct SoliderSave final : BaseDataSave {
    /// A deque, so that the rows that screens hold stay where they are when another is added.
    std::deque<SoliderSaveData> dataList;
    std::vector<CharacterType> teamList, unlockList;

    void Map(RecordMapper& field) override;
};

/// Each soldier kind's level and experience, which kinds are unlocked, and the line-up for the next fight. Its events
/// (ADD_EXP, UNLOCK_SOLIDER, UPGRADE_SOLIDER_LEVEL) carry the CharacterType.
class DataSolider final : public SavedData<SoliderSave> {
public:
    static constexpr std::string_view kName = "DataSolider";
    DataSolider() : SavedData(kName, SavingKey::SOLIDER) {}

    /// The slots of the line-up. The screens keep to it, and a saved line-up is cut to it.
    static constexpr int kTeamSize = 4;

    int maxLevel = kMaxSoldierLevel;

    const SoliderConfig& DataConfig() const { return Table<SoliderConfig>(); }
    const game::ExpConfig& ExpConfig() const { return Table<game::ExpConfig>(); }
    int SoliderCount() const;
    int SoliderUnLockCount() const;
    /// Throws for a kind that is no soldier.
    const SoliderConfigData& GetDataConfig(CharacterType type) const;
    /// Makes the row when it is missing.
    SoliderSaveData& GetDataSave(CharacterType type);

    bool IsUnLock(CharacterType type) const;
    bool IsMaxLevel(CharacterType type) { return GetLevel(type) >= maxLevel; }
    int GetLevel(CharacterType type) { return GetDataSave(type).level; }
    int GetExp(CharacterType type) { return GetDataSave(type).currentExp; }
    float GetDamage(CharacterType type);
    float GetHp(CharacterType type);

    // The next upgrade.
    int GetExpNeeded(CharacterType type);
    /// Looks at the experience, not at the gold.
    bool IsCanUpgrade(CharacterType type);
    int GetCostUpGrade(CharacterType type);
    /// The player experience that it gives.
    int GetExpRecieve(CharacterType type);
    float GetDamageUpgrade(CharacterType type);
    float GetHpUpgrade(CharacterType type);

    /// The combat strength of one kind, of the strongest of several, and of the strongest unlocked.
    float GetEc(CharacterType type);
    float GetEc(const std::vector<CharacterType>& typeList);
    float GetSoliderEc() { return GetEc(dataSave_.unlockList); }

    /// A locked kind is unlocked instead, and the amount is dropped.
    void AddExp(CharacterType type, int exp);
    /// Spends the gold and the experience. The caller checks first that there is enough, and a level to go to.
    void OnUpgradeLevel(CharacterType type);

    std::vector<CharacterType>& GetTeamList() { return dataSave_.teamList; }
    void SetTeam(std::vector<CharacterType> heroList);
    void AddTeam(CharacterType type);
    void RemoveTeam(CharacterType type);

    /// In the order unlocked; the other three are in the table's order.
    std::vector<CharacterType>& GetUnLockList() { return dataSave_.unlockList; }
    std::vector<CharacterType> GetUnLockList(Constant::SoldierRarity soldierRarity) const;
    std::vector<CharacterType> GetLockList() const;
    std::vector<CharacterType> GetLockList(Constant::SoldierRarity soldierRarity) const;

    /// Adds the kinds that the table has gained.
    void UpdateData();

private:
    SoliderSave FirstRunRecord() const override;
    void Reconcile() override;
    const ExpConfigData& LevelRow(CharacterType type, int levelsAhead = 0);
};

}  // namespace game
