#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/constant.h"

#include "data/tables/table.h"

namespace game {

/// The earlier store of building progress, which DataBuilding has replaced. It starts empty and is never saved.
struct HouseSoftData {
    struct HouseInfo {
        int Index = 0, Level = 0;
        bool IsDone = false;
        /// Unix seconds: when construction ends, and from when production is counted.
        std::int64_t TimeFinish = 0, TimeReward = 0;

        std::int64_t GetTimeRemain() const;
        bool IsGiftReceived() const { return GetTimeRemain() < 0; }
        void SetTimeFinish(int time);
        void SetDone(bool status);
        void ResetTimeReward();
        int GetReward(float rewardPerHour, float maxValue) const;
    };

    std::vector<HouseInfo> Data;

    int GetLevelByIndex(int index) const;
    const HouseInfo* GetHouseData(int index) const;
    void AddHouse(HouseInfo house, int time);
    void SetBuildDone(int index, bool status);
    void Upgrade(int houseIndex);
};

/// The earlier note of how far a building has come.
struct PlayerBuildingData {
    struct BuildingDataInfo {
        Constant::BuildingType buildingType = Constant::BuildingType::MainHouse;
        int level = 0;
        Constant::BuildingState buildingState = Constant::BuildingState::Default;
    };

    std::optional<BuildingDataInfo> buildingData;
    int buildingState = 0;

    /// The states from 1 to 5, counted from 0; `count` for any other, or without a building.
    float StatetBuilding(float count) const {
        return buildingData && buildingState >= 1 && buildingState <= 5 ? static_cast<float>(buildingState - 1) : count;
    }
};

}  // namespace game
