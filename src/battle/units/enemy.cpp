/*
 * Gives an enemy its numbers, walks it along the tiles and takes it off the board. Killing and
 * disposal both end in Depart, which returns it to the pool and then tells its turn. EnemyMove
 * changes the tiles' occupancy first and moves the node afterwards, so the two differ during a
 * step.
 */
#include "battle/units/enemy.h"

#include "app/constant.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/turn.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "data/tables/battle_tables.h"
#include "sound/sound_controller.h"

namespace game {

void Enemy::OnInit(const StageConfigData& stageConfigData, const EnemyConfigData& enemyConfigData, Turn& sender,
                   int levelMerge) {
    BeginLife();
    turn = sender;
    mergeLevel = levelMerge;
    ApplyData(stageConfigData, enemyConfigData);
    InitComponent();
    level = 1;
}

void Enemy::ApplyData(const StageConfigData& stageConfigData, const EnemyConfigData& enemyConfigData) {
    id = static_cast<int>(enemyConfigData.index);
    _name = enemyConfigData.name;
    classType = enemyConfigData.characterclass;
    // The stage scales the table's numbers: 200 hit points at a ratio of 1.5 make 300.
    baseHp = enemyConfigData.hp * stageConfigData.hpratio;
    baseDamage = enemyConfigData.damage * stageConfigData.damageratio;
    UpdateProperties();
}

void Enemy::ApplyData(float startHp, float startDamage, int levelMerge) {
    mergeLevel = levelMerge;
    baseHp = startHp;
    baseDamage = startDamage;
    UpdateProperties();
    ShowLevel();
}

void Enemy::TakeDamage(DamageData& damageData) {
    if (!IsOnBoard()) return;
    hp = std::max(hp - damageData.damage, 0.f);
    ShowDamageNumber(damageData.damage);
    if (hp > 0) return ShowHealth();

    auto& battle = GameManager::Instance();
    // Food is paid here and not in OnDead, so an enemy that is removed without a fatal hit pays
    // nothing.
    battle.soliderManager->AddStamina(
        GameFormular::GetStaminaKillEnemy(mergeLevel, battle.gameConfig->baseStaminaEnemy));
    OnDead();
}

void Enemy::OnDead() {
    if (!IsOnBoard()) return;
    GameCharacter::OnDead();
    Depart();
}

void Enemy::OnDispose() {
    if (!IsOnBoard()) return;
    GameCharacter::OnDispose();
    Depart();
}

// The turn is told last, because that may end the wave or the battle.
void Enemy::Depart() {
    ReturnToPool();
    // The link is cleared before the call, so the turn hears of this enemy once.
    if (const auto sender = std::exchange(turn, {})) sender->OnEnemyDead(*this);
}

void Enemy::SetMove(bool flag) {
    if (auto* move = GetComp<EnemyMove>()) move->SetActive(flag);
}

void Enemy::OnLeaveTile() {
    HideRange();
}

void Enemy::OnReachTile() {
    node().SetWorldPosition(tile->Position());
    if (popupInfo) PlaceInfo();
    tile->OnEnemyCome(*this);
}

void EnemyComponent::OnInit(GameCharacter& unit) {
    CharacterComponent::OnInit(unit);
    enemy = dynamic_cast<Enemy&>(unit);
}

bool EnemyMove::FindNextTarget() {
    return enemy->tile && enemy->tile->nextTile && enemy->tile->nextTile->CanMove(enemy);
}

void EnemyMove::OnTurnUpdate() {
    if (isActive && FindNextTarget()) StartRoutine(IMoving());
}

Routine EnemyMove::IMoving() {
    Tile& oldTile = enemy->tile;
    oldTile.OnEnemyLeave(enemy);
    enemy->tile = oldTile.nextTile;
    // The next tile is claimed before the first wait, so it names its user for the whole step.
    enemy->tile->user = enemy;
    enemy->visual->Face(enemy->tile->Position().x - oldTile.Position().x);
    Sounds().PlaySound(Constant::enemy_move);

    const GameConfig& config = GameManager::Instance().gameConfig;
    const float moveTime = config.moveTime;
    Node& body = enemy->visual->node();
    // With a moveTime of 0.2 the body grows until 0.1 and shrinks until 0.3, while the walk runs
    // from 0.2 to 0.4.
    Sequence(body)
        .Append(ScaleTo(body, config.enemyMoveScale, moveTime / 2))
        .Append(ScaleTo(body, 1.f, moveTime).Ease(Ease::InQuint));
    co_await Seconds(moveTime);

    enemy->OnLeaveTile();
    for (float elapsed = 0; elapsed < moveTime;) {
        elapsed += Time::Delta();
        // Each frame starts from the position already reached, and the clamped share is 1 on the
        // last, which lands on the tile.
        enemy->node().SetWorldPosition(Lerp(enemy->Position(), enemy->tile->Position(), Clamp01(elapsed / moveTime)));
        co_await NextFrame();
    }
    enemy->OnReachTile();
}

}  // namespace game
