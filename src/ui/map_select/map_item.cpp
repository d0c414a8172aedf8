/*
 * Copies the values it is given into the widgets of a map page or an enemy portrait, and keeps
 * only the lock for later.
 */
#include "ui/map_select/map_item.h"

#include "data/rewards/reward_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

// With 3 of 10 stages passed, the page shows stage 4, a bar at 0.3 and "3/10". With all 10 passed,
// the stage stays at 10 and the bar is full.
void MapItem::OnInit(const std::string& sprite, int numberStagePass, int numberWave, bool locked, int numberStageMax) {
    isLock = locked;
    imgMap->SetPicture(sprite);
    imgMapGray->SetPicture(sprite);
    imgMapGray->node().SetActive(isLock);
    tmpWave->SetText(fmt::format("Wave 0/{}", numberWave));
    // A finished map plays its last stage again.
    tmpStage->SetNumber(std::min(numberStagePass + 1, numberStageMax));
    // Divided as floats, because whole numbers would give 0 until the last stage is passed.
    imgStageBar->fillAmount = Clamp01(static_cast<float>(numberStagePass) / static_cast<float>(numberStageMax));
    txtProcess->SetText(fmt::format("{}/{}", numberStagePass, numberStageMax));
    txtProcess->node().SetActive(!isLock);
}

void EnemyItem::OnInit(const std::string& sprite, ClassType classEnemy) {
    imgEnemy->SetPicture(sprite);
    imgBox->SetPicture(Table<RewardDatabase>().GetSpriteEstatesEnemy(classEnemy));
}

}  // namespace game
