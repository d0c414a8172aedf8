/*
 * Sets up the exarch for a life, and turns his death into a failed stage. Leroy's hits take a
 * fixed amount of hit points while the damage itself wears down his barrire, and each one is
 * announced to the observers.
 */
#include "battle/units/exarch.h"

#include "app/constant.h"
#include "app/observer.h"
#include "battle/board/land_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "data/modules/data_exarch.h"
#include "sound/sound_controller.h"

namespace game {

void Exarch::OnInit(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave) {
    BeginLife();
    // Every life starts mortal, so immortality has to be set after this call.
    isImmortal = false;
    exarchTile = GameManager::Instance().landManager->GetExrarchTile();
    ApplyData(dataConfig, dataSave);
    InitComponent();
}

void Exarch::ApplyData(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave) {
    _name = dataConfig.name;
    baseHp = dataConfig.hp;
    baseDamage = dataConfig.damage;
    level = dataSave.level;
    UpdateProperties();
}

void Exarch::OnDead() {
    // An immortal exarch stays on the board even with no hit points left.
    if (isImmortal || !IsOnBoard()) return;
    GameCharacter::OnDead();
    PlayEffect(EffectType::ExarchDie, Position());
    GameManager::Instance().OnFailStage();
    ReturnToPool();
}

void Exarch::DoShake() {
    // Hits that land while a shake is waiting for the frame's end share it.
    if (!shake_.IsRunning()) shake_ = StartRoutine(ShakeAfterFrame());
}

Routine Exarch::ShakeAfterFrame() {
    co_await EndOfFrame();
    GameManager::Instance().DoShake();
}

void Leroy::OnInit(const ExarchConfigData& dataConfig, const ExarchSaveData& dataSave) {
    Exarch::OnInit(dataConfig, dataSave);
    AnnounceHp();
}

void Leroy::TakeDamage(DamageData& damageData) {
    if (!IsOnBoard()) return;
    OnHit();
    // A hit of 5 and one of 500 cost the same here, and differ only in the barrire.
    hp = std::max(hp - kHpPerHit, 0.f);
    barrire -= damageData.damage;
    if (barrire <= 0) ClearBarrire();
    ShowDamageNumber(kHpPerHit);

    ShowHealth();
    if (hp > 0) {
        DoVibrate();
    } else {
        OnDead();
    }
    DoShake();
    Sounds().PlaySound(Constant::castle_hit);
    // Sent after a fatal hit too, so listeners see the 0.
    AnnounceHp();
}

void Leroy::OnAttack() {
    Sounds().PlaySound(Constant::solider_attack);
}

void Leroy::AnnounceHp() const {
    Observer::Instance().InvokeEvent(ObserverKey::UPDATE_HP_EXARCH, static_cast<int>(hp));
}

}  // namespace game
