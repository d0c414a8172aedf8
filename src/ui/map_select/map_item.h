#pragma once

#include <string>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

/// One page of the map selection screen: a map's picture and the player's progress through it.
class MapItem final : public Component {
public:
    /// The grey picture lies over the other while the map is locked.
    Ref<Image> imgMap, imgMapGray, imgStageBar;
    Ref<Label> tmpStage, tmpWave, txtProcess;
    bool isLock = false;

    void OnInit(const std::string& sprite, int numberStagePass, int numberWave, bool locked, int numberStageMax);
};

/// The portrait of an enemy that a map holds.
class EnemyItem final : public Component {
public:
    Ref<Image> imgEnemy, imgBox;

    void OnInit(const std::string& sprite, ClassType classEnemy);
};

}  // namespace game
