#pragma once

#include <vector>

#include "data/base_data.h"
#include "data/tables/player_tables.h"
#include "engine/storage/date_time.h"

namespace game {

/// The reward that a won battle leaves for the home screen to credit.
struct BattleData {
    bool isClaim = true;
    Constant::ItemType itemType = Constant::ItemType::Gold;
    CharacterType characterType = CharacterType::None;
    int value = 0;

    /// Flies gold, gems or player experience into its bar, once.
    void DoClaim();
    void Map(RecordMapper& field);
};

struct PlayerSaveData final : BaseDataSave {
    /// Towards the next level.
    int expPlayer = 0;
    int levelPlayer = 1;
    bool isBuyStarterPack = false, isBuyFirstPurchase = false;
    int watchAdsGemMine = 0;
    DateTime timeInstallGame = DateTime::UnixEpoch();
    /// The stages won at least once, in the order first won.
    std::vector<int> lsStagePass;
    BattleData battleData;

    void Map(RecordMapper& field) override;
};

/// What belongs to the player as a whole: level, purchases, stages won and the reward still to be credited.
class DataPlayer final : public SavedData<PlayerSaveData> {
public:
    static constexpr std::string_view kName = "DataPlayer";
    DataPlayer() : SavedData(kName, SavingKey::PLAYER) {}

    /// `exp` is the new total, and `level` the levels gained. A gain raises UPGRADE_PLAYER_LEVEL with the new level.
    void AddExpPlayer(int exp, int level);
    void BuyStarterPack();
    void BuyFirstPurchase();
    void UpdateWatchAdsGemMine(int value);
    /// Stamps the record and DataManager::TimeInstallGame.
    void UpdateTimeInstallGame();
    void UpdatePassStage(int stageId);
    bool IsPassedStage(int stageId) const;

private:
    void Reconcile() override;
};

}  // namespace game
