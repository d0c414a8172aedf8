#pragma once

#include "app/prelude.h"

namespace game {

class CharacterVisual;
class ObjectManager;

enum class UnitSide { Soldier, Enemy, Exarch };

/// A unit's look, on a node that stands at the centre of its tile.
CharacterVisual& BuildCharacterVisual(Node& node, UnitSide side);
/// The templates of the figures, the dragged ghost, the shots and the effects.
void AddUnitArt(ObjectManager& objects);

}  // namespace game
