#pragma once

#include "app/prelude.h"

namespace game {

class ObjectManager;

/// The map-selection scene: the map, commander and soldier screens on three tabs, and the team popup.
void BuildSelectScene(Node& root);

/// The cards and marks that this scene and the home scene's army screens spawn.
void AddArmyTemplates(ObjectManager& objects);

}  // namespace game
