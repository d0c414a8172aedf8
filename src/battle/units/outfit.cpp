/*
 * Holds the parts of Outfit that need no template: loading a ranged attack, and building the
 * finder box that senses units in reach.
 */
#include "battle/units/outfit.h"

#include "engine/world/collider.h"

namespace game {

AttackRange& Outfit::Shoots(BulletType bullet, float speed) {
    return Load(Attack<AttackRange>(), bullet, speed);
}

AttackRange& Outfit::Load(AttackRange& attack, BulletType bullet, float speed) {
    attack.bulletType = bullet;
    attack.bulletSpeed = speed;
    return attack;
}

FindTarget& Outfit::AddFinder(Node& parent, Sees sees) const {
    const unsigned own = unit_.IsEnemy() ? GameCharacter::kEnemyLayer : GameCharacter::kPlayerLayer;
    const unsigned other = unit_.IsEnemy() ? GameCharacter::kPlayerLayer : GameCharacter::kEnemyLayer;

    Node& node = parent.AddChild("Finder");
    auto& box = node.Add<BoxCollider>();
    box.layers = 0;
    // Sides are relative to the unit. For an enemy, Allies gives 4, Enemies gives 2 and Both gives
    // 6. With no layer of its own, the box only senses.
    box.senses = (sees != Sees::Enemies ? own : 0) | (sees != Sees::Allies ? other : 0);

    auto& finder = node.Add<FindTarget>();
    finder.sizeX = static_cast<float>(reach_.aside);
    finder.sizeY = static_cast<float>(reach_.along);
    return finder;
}

}  // namespace game
