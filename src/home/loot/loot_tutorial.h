#pragma once

#include "app/prelude.h"

/// The loot's share of the home tutorial. In a scene without that tutorial, no step is ever current.
namespace game::LootTutorial {

enum Step { kTapBox, kStart, kOpen, kClaim };

bool IsAt(Step step);
/// Names what the player is to tap, if the step is current.
void Offer(Node* target, Step step);
void Advance(Step step);

/// Sees to it that the current step has a pack to work on, even for a player who left the first battle without one.
void ProvidePack();

}  // namespace game::LootTutorial
