/*
 * Carries a shot from its shooter to its target and settles the landing. Each frame BulletBase
 * refreshes what it knows of the target, asks the virtual Fly whether the flight is over, and if
 * so calls the virtual OnCompelte. The splash shot changes only the landing and the lob only the
 * path. Shots are pooled, so a landing ends in Finish and SetTarget sets up the next flight.
 */
#include "battle/attacks/bullets.h"

#include "app/library/geometry.h"
#include "app/pooling/object_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "engine/world/sprite.h"

namespace game {

namespace {

constexpr Vec2 kLobHeight{0, 1};

std::optional<EffectType> HitEffectOf(BulletType type) {
    switch (type) {
        case BulletType::arrow:
        case BulletType::firecanon:
        case BulletType::thundercanon:
        case BulletType::curse: return EffectType::HitArcher;
        case BulletType::canon: return EffectType::HitArtillerist;
        case BulletType::normal:
        case BulletType::explosion: break;
    }
    return std::nullopt;
}

}  // namespace

void BulletBase::OnInit(GameCharacter& owner, float hitDamage) {
    onwer = owner;
    damage = hitDamage;
    SetLayer();
}

void BulletBase::SetLayer() {
    sprite->sortingOrder = GameManager::Instance().gameConfig->bulletLayer;
}

void BulletBase::SetTarget(GameCharacter& unit) {
    target = unit;
    WatchTarget();
    // Fixed for the whole flight: WatchTarget later updates only targetPosition_, so a straight
    // shot does not bend after a moving target.
    destination_ = targetPosition_;
    SetRotation(GameUtility::GetAngle(destination_ - node().WorldPosition()));
}

void BulletBase::WatchTarget() {
    // With the target gone, its last position and tile stay, and the landing still has a place to
    // use.
    if (!target) return;
    targetPosition_ = target.get()->Position();
    targetTile_ = target.get()->tile;
}

void BulletBase::Frame() {
    WatchTarget();
    if (Fly(Time::Delta())) OnCompelte();
}

bool BulletBase::Fly(float seconds) {
    const Vec2 here = node().WorldPosition();
    const float distance = Length(destination_ - here), step = speed * seconds;
    // At speed 10 a frame of 0.05 s gives a step of 0.5, so a shot 2 units away covers a quarter
    // of the way. A distance of zero returns here and never reaches the division.
    if (!target || distance <= step) return true;
    MoveTo(Lerp(here, destination_, step / distance));
    return false;
}

void BulletBase::MoveTo(Vec2 point) {
    const Vec2 step = point - node().WorldPosition();
    constexpr float kLeastStep = 1e-4f;
    // A step this short has no usable direction, so the shot keeps its last angle.
    if (Length(step) > kLeastStep) SetRotation(GameUtility::GetAngle(step));
    node().SetWorldPosition(point);
}

void BulletBase::OnCompelte() {
    HitTarget();
    Finish();
}

void BulletBase::HitTarget() {
    if (const auto effect = HitEffectOf(type)) PlayHitEffect(*effect, targetPosition_);
    GameCharacter* unit = target.get();
    if (!unit) return;
    HandOverAffects(*unit);
    unit->TakeHit(onwer, damage);
}

void BulletBase::HandOverAffects(GameCharacter& unit) const {
    for (const auto& affect : affectList) unit.AddAffect(*affect);
}

void BulletBase::Finish() {
    // A pooled shot would otherwise carry these affects into its next flight.
    affectList.clear();
    ObjectManager::DesTroysGameOject(node());
}

void BulletExplosion::OnCompelte() {
    HitTarget();
    // The exarch stands on no tile.
    if (!targetTile_) return Finish();

    // The splash needs affectList, which Finish clears, so Finish comes last. With damage 40 and a
    // factor of 0.5 each opposing neighbour takes 20.
    for (Tile* tile : GameManager::Instance().landManager->GetTileAtNear(targetTile_)) {
        GameCharacter* unit = tile->user.get();
        if (!unit || unit->IsEnemy() == onwer->IsEnemy()) continue;
        unit->TakeHit(onwer, damage * explosionDamageFactor);
        HandOverAffects(*unit);
    }
    Finish();
}

void BulletCanon::SetTarget(GameCharacter& unit) {
    BulletExplosion::SetTarget(unit);
    time_ = 0;
    start_ = node().WorldPosition();
}

bool BulletCanon::Fly(float seconds) {
    // A lob is aimed at its target all the way, so with the target gone there is nothing left to hit.
    if (!target) {
        Finish();
        // Finish has already put the shot away; true would make Frame land and finish it again.
        return false;
    }
    time_ += seconds * speed;
    const Vec2 top = targetPosition_ + kLobHeight;
    // Time 0.5 is halfway up and 1.5 halfway down. The clamp keeps a long last frame from
    // overshooting the target.
    MoveTo(time_ < 1 ? Lerp(start_, top, time_) : Lerp(top, targetPosition_, Clamp01(time_ - 1)));
    return time_ >= 2;
}

}  // namespace game
