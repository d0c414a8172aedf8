#pragma once

#include "app/prelude.h"

namespace game {

class ObjectManager;

/// The battle: the field, the board, the managers and the interface.
void BuildBattleScene(Node& root);
/// The templates of tiles, waves and turns.
void AddBoardTemplates(ObjectManager& objects);

}  // namespace game
