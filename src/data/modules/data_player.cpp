/*
 * Keeps the player's level, experience, purchases, passed stages and the reward of a battle.
 * BattleData pays its reward out through the credit helpers, at most once, while the DataPlayer
 * methods write the saved record. Reconcile brings loaded values back into the ranges that the
 * other methods rely on.
 */
#include "data/modules/data_player.h"

#include "app/credit.h"
#include "app/observer.h"
#include "app/time_manager.h"
#include "data/data_manager.h"
#include "data/rows.h"
#include "data/tables/battle_tables.h"

namespace game {

namespace {

/// Far above any level's need, and low enough that a gain can be added to it.
constexpr int kMaxExp = 1'000'000'000;

}  // namespace

void BattleData::DoClaim() {
    if (isClaim) return;
    Log::Error("Battle is claim");
    // Set before the credit, so that a second call made while the reward is being paid returns at
    // once.
    isClaim = true;
    switch (itemType) {
        case Constant::ItemType::Gold: Utils::CreditCurrency(CurrencyType::Gold, value, true); break;
        case Constant::ItemType::Gem: Utils::CreditCurrency(CurrencyType::Gem, value, true); break;
        case Constant::ItemType::ExpPlayer: Utils::CreditExp(nullptr, value); break;
        default: break;
    }
}

void DataPlayer::AddExpPlayer(int exp, int level) {
    if (dataSave_.levelPlayer >= kMaxPlayerLevel) return;
    // The two arguments work differently: level is a gain, while exp replaces the saved value.
    // Below the top, a player at level 3 given exp 40 and level 1 ends at level 4 with 40.
    dataSave_.levelPlayer = std::min(SaturatingAdd(dataSave_.levelPlayer, level), kMaxPlayerLevel);
    // At the top level there is nothing left to earn, so the experience stays at 0.
    dataSave_.expPlayer = dataSave_.levelPlayer == kMaxPlayerLevel ? 0 : exp;
    OnDataChange();
    // Raised after the record is updated, and with the level reached instead of the gain.
    if (level > 0) Observer::Instance().InvokeEvent(ObserverKey::UPGRADE_PLAYER_LEVEL, dataSave_.levelPlayer);
}

void DataPlayer::BuyStarterPack() {
    dataSave_.isBuyStarterPack = true;
    OnDataChange();
}

void DataPlayer::BuyFirstPurchase() {
    dataSave_.isBuyFirstPurchase = true;
    OnDataChange();
}

void DataPlayer::UpdateWatchAdsGemMine(int value) {
    dataSave_.watchAdsGemMine = value;
    OnDataChange();
}

void DataPlayer::UpdateTimeInstallGame() {
    dataSave_.timeInstallGame = TimeManager::GetCurrentRealTime();
    DataManager::SetTimeInstallGame(dataSave_.timeInstallGame);
    OnDataChange();
}

void DataPlayer::UpdatePassStage(int stageId) {
    // The list holds each stage once. The change is not reported here, unlike in the methods
    // above.
    if (!IsPassedStage(stageId)) dataSave_.lsStagePass.push_back(stageId);
}

bool DataPlayer::IsPassedStage(int stageId) const {
    return Contains(dataSave_.lsStagePass, stageId);
}

void DataPlayer::Reconcile() {
    dataSave_.levelPlayer = std::clamp(dataSave_.levelPlayer, 1, kMaxPlayerLevel);
    dataSave_.expPlayer = std::clamp(dataSave_.expPlayer, 0, kMaxExp);
    dataSave_.watchAdsGemMine = std::max(dataSave_.watchAdsGemMine, 0);

    const int stages = CountOf(Table<StageConfig>().dataArray);
    // Stage ids are positions in the stage table: with 50 stages, 0 to 49 are kept.
    std::erase_if(dataSave_.lsStagePass, [stages](int stage) { return stage < 0 || stage >= stages; });
    DropRepeats(dataSave_.lsStagePass, std::identity{});

    BattleData& reward = dataSave_.battleData;
    // An unknown character costs only that field, but an unknown item or a negative value resets
    // the whole reward.
    if (!IsNamed(reward.characterType)) reward.characterType = CharacterType::None;
    if (!IsNamed(reward.itemType) || reward.value < 0) reward = {};
}

}  // namespace game
