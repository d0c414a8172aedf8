/*
 * Spawns effects under the battle's effect node and ends them. Being enabled starts the animation
 * and, if there is a duration, a timer that calls Stop; otherwise the effect stays until its user
 * calls Stop.
 */
#include "battle/presentation/effects.h"

#include "app/pooling/object_manager.h"
#include "battle/game_manager.h"
#include "engine/world/skeleton.h"

namespace game {

void EffectBase::Enabled() {
    if (skeleton) skeleton->Play("play", playsOnce ? Playback::Once : Playback::Loop);
    if (duration > 0) After(*this, duration, [this] { Stop(); });
}

// With allowDestroy the node is gone for good, so a pooled effect must have it off.
void EffectBase::Stop() {
    if (allowDestroy) return node().Destroy();
    ObjectManager::DesTroysGameOject(node());
}

// Moves the colour halfway to white, so a pure red becomes (1, 0.5, 0.5).
void EffectDie::SetMaterial(Color material) {
    // Paled, so that it reads as a puff of smoke.
    skeleton->color = Lerp(material, kWhite, 0.5f);
}

EffectBase* PlayEffect(EffectType type, Vec2 position) {
    auto* effect = ObjectManager::Instance().SpawnEffect(type, GameManager::Instance().gameLocation->effectLocation);
    // SpawnEffect can yield null, and callers must expect the same from here.
    if (effect) effect->node().SetWorldPosition(position);
    return effect;
}

void PlayHitEffect(EffectType type, Vec2 unitPosition) {
    PlayEffect(type, unitPosition + Vec2{0, 0.2f});
}

}  // namespace game
