// The saved form of every record. These names are in players' files, so a field may be added but never renamed.

#include "data/modules/data_building.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_daily_reward.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_exarch.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_stage.h"
#include "data/modules/data_tutorial.h"
#include "data/save/record_mapper.h"

namespace game {

// The same calls serve reading and writing. Their order sets the order of the members in the
// written text, while reading looks each one up by name, so moving a line does not break old
// files.
void CurrencySaveData::Map(RecordMapper& field) {
    field("key", key);
    field("id", id);
    field("type", type);
    field("value", value);
}

void PaidItemSaveData::Map(RecordMapper& field) {
    field("itemType", itemType);
    field("amount", amount);
}

void CurrencySave::Map(RecordMapper& field) {
    field("dataList", dataList);
    // Reading a text without this member keeps the list that the record already held, so read into
    // a fresh record when old paid items must not survive.
    field.UnlessEmpty("paidItems", paidItems);
}

void StageSaveData::Map(RecordMapper& field) {
    field("id", id);
    field("isUnlock", isUnlock);
    field("isPass", isPass);
    field("isReward", isReward);
}

// Reading replaces a list as a whole. Null entries are dropped, so a text of [a, null, b] gives
// two elements and b moves from position 2 to 1.
void StageSave::Map(RecordMapper& field) {
    field("stageTarget", stageTarget);
    field("stageSaveDataList", stageSaveDataList);
}

void SoliderSaveData::Map(RecordMapper& field) {
    field("index", index);
    field("stringId", stringId);
    field("level", level);
    field("currentExp", currentExp);
}

void SoliderSave::Map(RecordMapper& field) {
    field("dataList", dataList);
    field("teamList", teamList);
    field("unlockList", unlockList);
}

void ExarchSaveData::Map(RecordMapper& field) {
    field("index", index);
    field("stringId", stringId);
    field("level", level);
    field("isUnlock", isUnlock);
}

// The list sits inside an object rather than being the whole text, which leaves room for further
// fields beside it.
void ExarchSave::Map(RecordMapper& field) {
    field("dataList", dataList);
}

void MapSaveData::Map(RecordMapper& field) {
    field("id", id);
    field("numberPassStage", numberPassStage);
    field("isLock", isLock);
}

void MapSave::Map(RecordMapper& field) {
    field("dataList", dataList);
}

void LootSaveData::Map(RecordMapper& field) {
    field("index", index);
    field("type", type);
    field("timeRemaining", timeRemaining);
    field("stage", stage);
    field("isInitiate", isInitiate);
}

// A text without maxHorse keeps the value that the record had before the read, so the defaults of
// a fresh record decide what older files get.
void LootSave::Map(RecordMapper& field) {
    field("maxHorse", maxHorse);
    field("dataList", dataList);
}

void BattleData::Map(RecordMapper& field) {
    field("isClaim", isClaim);
    field("itemType", itemType);
    field("characterType", characterType);
    field("value", value);
}

void PlayerSaveData::Map(RecordMapper& field) {
    field("expPlayer", expPlayer);
    field("levelPlayer", levelPlayer);
    field("isBuyStarterPack", isBuyStarterPack);
    field("isBuyFirstPurchase", isBuyFirstPurchase);
    field("watchAdsGemMine", watchAdsGemMine);
    field("timeInstallGame", timeInstallGame);
    field("lsStagePass", lsStagePass);
    field("battleData", battleData);
}

void TutorialSaveData::Map(RecordMapper& field) {
    field("tutorialIndex", tutorialIndex);
    field("isPass", isPass);
    field("uiTutorialStep", uiTutorialStep);
}

void TutorialSave::Map(RecordMapper& field) {
    field("data", data);
}

// The two enumerations are written by name and the date as ISO text. An unknown building name is
// read as -1 and marks the record as understood in part, while a malformed date throws and ends
// the read. A level of 3000000000 is read as 2147483647.
void BuildingSaveData::Map(RecordMapper& field) {
    field("buildingType", buildingType);
    field("id", id);
    field("level", level);
    field("buildingState", buildingState);
    field("timeUpgrading", timeUpgrading);
}

// A missing dataList leaves the buildings untouched, but an empty one, [], clears them.
void BuildingSave::Map(RecordMapper& field) {
    field("dataList", dataList);
}

// Names are matched with their case, so the capitals of IsPass7Day and CurrentRewardDailyLogin are
// part of the saved form.
void DailyRewardSaveData::Map(RecordMapper& field) {
    field("IsPass7Day", IsPass7Day);
    field("lastTimeClaimReward", lastTimeClaimReward);
    field("CurrentRewardDailyLogin", CurrentRewardDailyLogin);
}

void DailyShopSaveData::Map(RecordMapper& field) {
    field("characterType", characterType);
}

void DailyShopSave::Map(RecordMapper& field) {
    field("dailyShopSaveDatas", dailyShopSaveDatas);
    field("currentDay", currentDay);
    field("refresh", refresh);
}

void SoliderDailyShopSaveData::Map(RecordMapper& field) {
    field("characterType", characterType);
    field("isBuy", isBuy);
    field("level", level);
}

// DailyShopSave uses the same member name. The two do not clash, because a name counts only within
// its own object.
void SoliderDailyShopSave::Map(RecordMapper& field) {
    field("dailyShopSaveDatas", dailyShopSaveDatas);
}

}  // namespace game
