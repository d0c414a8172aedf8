#pragma once

#include "app/prelude.h"

namespace game {

class GUIManager;
class TutorialManager;

/// The tutorial and its widgets, over an interface whose HUD and exarch card are built.
TutorialManager& BuildBattleTutorial(Node& root, GUIManager& gui, Node& sellArea);

}  // namespace game
