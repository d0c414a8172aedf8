#pragma once

#include <vector>

#include "data/base_data.h"
#include "data/tables/battle_tables.h"

namespace game {

struct StageSaveData {
    int id = 0;
    bool isUnlock = false, isPass = false, isReward = false;

    void Map(RecordMapper& field);
};

struct StageSave final : BaseDataSave {
    int stageTarget = 0;
    std::vector<StageSaveData> stageSaveDataList;

    void Map(RecordMapper& field) override;
};

/// Serves the stage, wave and turn tables. Its record has a row for each stage; progress itself is kept by DataMap.
class DataStage final : public SavedData<StageSave> {
public:
    static constexpr std::string_view kName = "DataStage";
    DataStage() : SavedData(kName, SavingKey::STAGE) {}

    const game::StageConfig& StageConfig() const { return Table<game::StageConfig>(); }
    const game::WaveConfig& WaveConfig() const { return Table<game::WaveConfig>(); }
    const game::TurnConfig& TurnConfig() const { return Table<game::TurnConfig>(); }

    /// Adds the stages that the table has gained.
    void UpdateData();

private:
    StageSave FirstRunRecord() const override;
    void Reconcile() override;
};

}  // namespace game
