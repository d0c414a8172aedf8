#pragma once

#include <vector>

#include "data/base_data.h"
#include "data/tables/building_tables.h"

namespace game {

struct BuildingSave final : BaseDataSave {
    std::vector<BuildingSaveData> dataList;

    void OnInit(const BuildingConfigDatabase& config);
    /// Adds a copy of each template whose kind has no record.
    void OnUpdate(const BuildingConfigDatabase& config);
    BuildingSaveData* GetBuilding(Constant::BuildingType type);
    void Map(RecordMapper& field) override;
};

/// The level and state of each building of the base. It writes what it is given; the screens drive the changes.
class DataBuilding final : public SavedData<BuildingSave> {
public:
    static constexpr std::string_view kName = "DataBuilding";
    DataBuilding() : SavedData(kName, SavingKey::BUILDING) {}

    /// The saved row itself. Once loaded, every kind has one, and it stays where it is.
    BuildingSaveData* GetBuilding(Constant::BuildingType type) { return dataSave_.GetBuilding(type); }
    void UpdateStageBuilding(Constant::BuildingType type, Constant::BuildingState state);
    void UpdateLevelBuilding(Constant::BuildingType type, int level);

private:
    void Reconcile() override;
};

}  // namespace game
