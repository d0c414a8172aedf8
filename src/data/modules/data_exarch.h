#pragma once

#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/tables/battle_tables.h"

namespace game {

struct ExarchSaveData {
    int index = 0;
    std::string stringId;
    int level = 1;
    bool isUnlock = false;

    void Map(RecordMapper& field);
};

struct ExarchSave final : BaseDataSave {
    std::vector<ExarchSaveData> dataList;

    void Map(RecordMapper& field) override;
};

/// The hero who holds the bottom of the board.
class DataExarch final : public SavedData<ExarchSave> {
public:
    static constexpr std::string_view kName = "DataExarch";
    DataExarch() : SavedData(kName, SavingKey::EXARCH) {}

    const ExarchConfig& DataConfig() const { return Table<ExarchConfig>(); }
    /// Both throw for a kind that is no exarch.
    const ExarchConfigData& GetDataConfig(CharacterType type) const;
    ExarchSaveData& GetDataSave(CharacterType type);

    /// Adds the exarchs that the table has gained.
    void UpdateData();

private:
    void Reconcile() override;
};

}  // namespace game
