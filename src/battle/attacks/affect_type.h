#pragma once

namespace game {

/// The kinds of status effect. A unit holds at most one of each.
enum class AffectType { Stun, ReduceDamage, Polymorph, BuffDamage };
inline constexpr int kAffectTypes = 4;

}  // namespace game
