/*
 * Ties a behaviour to its unit and lets it act.
 */
#include "battle/units/character_component.h"

#include "battle/units/game_character.h"

namespace game {

void CharacterComponent::OnInit(GameCharacter& unit) {
    character = unit;
    isActive = true;
}

}  // namespace game
