#pragma once

namespace game {

class AttackComponent;
class Outfit;

/// The kind's ordinary attack, which its soldiers and its enemies share.
AttackComponent& GiveAttack(Outfit& unit);
/// The kind's skills, which only the player's side has.
void TeachSkills(Outfit& unit, AttackComponent& attack);

}  // namespace game
