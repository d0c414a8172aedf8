#pragma once

#include "app/enum_names.h"
#include "app/prelude.h"

namespace game {

GAME_ENUM(EffectType, HealthEndWave, SpawnEnemy, SpawnSolider, Merge, NewGround, SoliderDie, ExarchDie, EnemyTakeDamage,
          SoliderTakeDamage, Barrier, HitArcher, HitFighter, HitArtillerist, BuffHp, BuffAtk);

/// A flourish on the battlefield, which plays from the start each time it is spawned.
class EffectBase : public Component {
public:
    EffectType type{};
    /// It stops itself after this many seconds. Without a duration its user stops it.
    float duration = 0;
    /// Its animation plays once, rather than over and over until the effect is stopped.
    bool playsOnce = false;
    /// Stopping destroys it, rather than giving it back to its pool.
    bool allowDestroy = true;
    Ref<Skeleton> skeleton;

    virtual void Stop();

    void Enabled() override;
};

/// The burst that a dying unit leaves, in the colour of its class.
class EffectDie final : public EffectBase {
public:
    void SetMaterial(Color material);
};

/// Shows the effect at that point of the world. Null when it has no template.
EffectBase* PlayEffect(EffectType type, Vec2 position);
/// The same for a hit, which shows a little above the point where the unit stands.
void PlayHitEffect(EffectType type, Vec2 unitPosition);

}  // namespace game
