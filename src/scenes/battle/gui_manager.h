#pragma once

#include "app/prelude.h"

namespace game {

class GameManager;
class ObjectManager;

/// All that lies over the battlefield: the HUD, the popups and the tutorial.
void BuildBattleInterface(Node& root, GameManager& gameManager);
/// The buy card, the skill button, the floating numbers and the notice.
void AddBattleInterfaceTemplates(ObjectManager& objects);

}  // namespace game
