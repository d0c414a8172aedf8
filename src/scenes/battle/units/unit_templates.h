#pragma once

#include "app/prelude.h"

namespace game {

class ObjectManager;

/// The soldiers, the enemies and the exarch, with their figures, their shots and the battle's effects.
void AddUnitTemplates(ObjectManager& objects);

}  // namespace game
