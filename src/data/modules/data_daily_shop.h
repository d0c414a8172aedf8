#pragma once

#include <vector>

#include "data/base_data.h"
#include "data/kinds.h"
#include "engine/storage/date_time.h"

namespace game {

/// One card; None is an empty one.
struct DailyShopSaveData {
    CharacterType characterType = CharacterType::None;

    void Map(RecordMapper& field);
};

struct DailyShopSave final : BaseDataSave {
    static constexpr int kRefreshesPerDay = 6;

    std::vector<DailyShopSaveData> dailyShopSaveDatas;
    /// When the cards were last drawn.
    DateTime currentDay;
    /// The draws made that day beyond the first.
    int refresh = 0;

    /// Empties the cards for a new day's draw.
    void ClearData();
    /// Empties the cards for another draw on the same day.
    void RefreshData();
    void Map(RecordMapper& field) override;
};

/// The soldier kinds on today's cards of the daily shop.
class DataDailyShop final : public SavedData<game::DailyShopSave> {
public:
    static constexpr std::string_view kName = "DataDailyShop";
    DataDailyShop() : SavedData(kName, SavingKey::DAILY_SHOP) {}

    game::DailyShopSave& DailyShopSave() { return dataSave_; }
    /// Good until the cards change.
    DailyShopSaveData* GetData(CharacterType type);
    void OnSetData(CharacterType type, DateTime date);

private:
    void Reconcile() override;
};

struct SoliderDailyShopSaveData {
    CharacterType characterType = CharacterType::None;
    /// The kind's card was bought since its last upgrade.
    bool isBuy = false;
    int level = 0;

    void Map(RecordMapper& field);
};

struct SoliderDailyShopSave final : BaseDataSave {
    std::vector<SoliderDailyShopSaveData> dailyShopSaveDatas;

    void Map(RecordMapper& field) override;
};

/// Which kinds' cards are sold out. A card can be bought once for each level of its kind.
class DataSoliderDailyShop final : public SavedData<game::SoliderDailyShopSave> {
public:
    static constexpr std::string_view kName = "DataSoliderDailyShop";
    DataSoliderDailyShop() : SavedData(kName, SavingKey::SOLIDER_DAILY_SHOP) {}

    game::SoliderDailyShopSave& SoliderDailyShopSave() { return dataSave_; }
    /// Good until a row is added.
    SoliderDailyShopSaveData* GetData(CharacterType type);
    int GetSizeSolider() const;
    void CreateNewData(CharacterType type, int level);
    bool IsCanBuyItem() const { return !GetCharacterTypeListCanBeBuy().empty(); }
    std::vector<CharacterType> GetCharacterTypeListCanBeBuy() const;

    // Both raise SOLIDER_DAILY_SHOP_DATA_CHANGE.
    /// Marks the kind's card as bought.
    void ChangeDataItem(CharacterType type);
    void SoliderLevelUp(CharacterType type);

private:
    void Reconcile() override;
};

}  // namespace game
