#pragma once

#include "ui/home/ui_tutorial_manager.h"

/// The loot's share of the home tutorial. In a scene without that tutorial, no step is ever current.
namespace game::LootTutorial {

bool IsAt(int step);
/// Names what the player is to tap, if the step is current.
void Offer(Node* target, int step);
void Advance(int step);

/// Sees to it that the current step has a pack to work on, even for a player who left the first battle without one.
void ProvidePack();

}  // namespace game::LootTutorial
