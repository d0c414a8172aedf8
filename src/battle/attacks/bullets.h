#pragma once

#include "app/enum_names.h"
#include "battle/attacks/attack_component.h"

namespace game {

GAME_ENUM(BulletType, normal, explosion, arrow, canon, firecanon, thundercanon, curse);

/// A shot. It flies straight to where its target stood, and then hits the target wherever that is. When the target
/// leaves the board first, the shot lands at once and misses it.
class BulletBase : public Component {
public:
    BulletType type = BulletType::normal;
    float damage = 0;
    /// In world units a second.
    float speed = 0;
    /// Only for its class and its side: it may have left the board since.
    Ref<GameCharacter> onwer;
    UnitHandle target;
    AffectList affectList;
    Ref<Sprite> sprite;

    void OnInit(GameCharacter& owner, float hitDamage);
    void SetLayer();
    /// In degrees from pointing up.
    void SetRotation(float angle) { node().rotation = angle; }
    void SetSpeed(float value) { speed = value; }
    void AddAffect(std::shared_ptr<const AffectBase> affect) { affectList.push_back(std::move(affect)); }
    /// Starts the flight from where the shot is.
    virtual void SetTarget(GameCharacter& unit);
    /// Lands, and goes back to the pool.
    virtual void OnCompelte();

    void Frame() final;

protected:
    /// Moves on by that many seconds, and says whether it has arrived.
    virtual bool Fly(float seconds);
    void MoveTo(Vec2 point);
    void HandOverAffects(GameCharacter& unit) const;
    void HitTarget();
    void Finish();

    /// Where the target is, or was last seen.
    Vec2 targetPosition_{0};
    Ref<Tile> targetTile_;

private:
    void WatchTarget();

    Vec2 destination_{0};
};

class Arrow final : public BulletBase {};

/// Also hurts the target's fellows on the four tiles next to it.
class BulletExplosion : public BulletBase {
public:
    float explosionDamageFactor = 0.5f;

    void SetExplosionDamageFactor(float factor) { explosionDamageFactor = factor; }
    void OnCompelte() override;
};

/// Rises to a point above its target and drops on it, following it as it moves. The flight takes 2 / speed seconds.
/// When the target leaves the board on the way, the shot simply goes: no hit and no splash.
class BulletCanon final : public BulletExplosion {
public:
    void SetTarget(GameCharacter& unit) override;

private:
    bool Fly(float seconds) override;

    /// From 0 through 1, at the top, to 2.
    float time_ = 0;
    Vec2 start_{0};
};

}  // namespace game
