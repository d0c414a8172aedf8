#pragma once

#include "app/prelude.h"

namespace game {

class AttackComponent;
class GameCharacter;
class Outfit;

/// What a unit of each side fights with, built into its behaviours' node: a soldier has its kind's attack and skills,
/// an enemy only the attack, and the exarch both.
void EquipSoldier(GameCharacter& unit, Node& root);
void EquipEnemy(GameCharacter& unit, Node& root);
void EquipExarch(GameCharacter& unit, Node& root);

/// The kind's ordinary attack, which its soldiers and its enemies share.
AttackComponent& GiveAttack(Outfit& unit);
/// The kind's skills, which only the player's side has.
void TeachSkills(Outfit& unit, AttackComponent& attack);

}  // namespace game
