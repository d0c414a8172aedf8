/*
 * Works through one row of the turn table: ticks add up time, a line-up that is due puts enemies
 * on the top row, and totalEnemy falls as they die or find no room. At zero the turn reports to
 * its Wave and destroys its node. Both SpawnEnemy overloads go through Place, which registers,
 * sets up and seats the enemy and lists it for OnEnemyDead.
 */
#include "battle/flow/turn.h"

#include "app/constant.h"
#include "app/pooling/object_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/wave.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "battle/units/enemy.h"
#include "data/tables/battle_tables.h"
#include "sound/sound_controller.h"

namespace game {

namespace {

/// A turn begins with this much of its first delay already gone.
constexpr float kHeadStart = 2;

}  // namespace

void Turn::OnInit(const StageConfigData& stage, const TurnConfigData& row, const EnemyConfigData& enemyRow, Wave& wave,
                  int index) {
    stageConfigData_ = &stage;
    turnConfigData_ = &row;
    enemyConfigData_ = &enemyRow;
    wave_ = wave;
    totalEnemy = row.numberenemy;
    turnIndex_ = index;
    // With a first delay of 5 and ticks of 1, the first line-up comes on the third tick.
    time_ = kHeadStart;
    lineUpIndex_ = numberEnemySpawn_ = 0;
}

void Turn::OnTurnUpdate() {
    const TurnConfigData& row = *turnConfigData_;
    if (numberEnemySpawn_ >= row.numberenemy || lineUpIndex_ >= std::ssize(row.lineup)) return;

    time_ += GameManager::Instance().gameConfig->turnTime;
    const float delay = row.timelist.at(lineUpIndex_);
    if (time_ < delay) return;
    // The surplus counts towards the next delay: 3.5 gathered against 3 leaves 0.5.
    time_ -= delay;
    if (turnIndex_ == 0 && lineUpIndex_ == 0) wave_->OnFirstTurnStart();

    const int mask = row.lineup[lineUpIndex_];
    if (mask >= 1 << numberColunm) return Log::Info("lineUp >= 32");
    ++lineUpIndex_;
    SendLineUp(mask);
}

void Turn::SendLineUp(int mask) {
    const LandManager& board = GameManager::Instance().landManager;
    for (int land = 0; land < numberColunm && numberEnemySpawn_ < turnConfigData_->numberenemy; ++land) {
        // The highest of the five bits is land 0, so a mask of 5, 00101, fills lands 2 and 4.
        if ((mask >> (numberColunm - 1 - land) & 1) == 0) continue;

        ++numberEnemySpawn_;
        Tile& tile = *board.GetTile(land, board.totalRow - 1);
        if (tile.IsEmpty()) {
            SpawnEnemy(tile);
        } else {
            Log::Info("tile not empty can't spawn enemy {:05b}", mask);
            // The enemy that found no room is written off, or the turn would wait for it forever.
            CountDown();
        }
    }
}

Enemy& Turn::Place(CharacterType kind, Tile& tile, int mergeLevel) {
    // The handle turns a missing template into an exception.
    Enemy& enemy = Ref(ObjectManager::Instance().SpawnEnemy(kind, node()));
    GameManager::Instance().AddCharacter(enemy);
    enemy.OnInit(*stageConfigData_, *enemyConfigData_, *this, mergeLevel);
    tile.Seat(enemy);
    enemytList.emplace_back(enemy);
    return enemy;
}

Enemy& Turn::SpawnEnemy(Tile& tile) {
    Enemy& enemy = Place(enemyConfigData_->index, tile, turnConfigData_->mergelevel);
    if (GameManager::Instance().isSoliderSelected) enemy.ShowHint();
    PlayEffect(EffectType::SpawnEnemy, tile.Position());
    Sounds().PlaySound(Constant::spawn_enemy);
    return enemy;
}

Enemy& Turn::SpawnEnemy(CharacterType characterType, Tile& tile, float baseHp, float baseDamage, int mergeLevel) {
    Log::Info("SpawnEnemy");
    Enemy& enemy = Place(characterType, tile, mergeLevel);
    // This follows Place, whose OnInit works from the turn's own enemy row.
    enemy.ApplyData(baseHp, baseDamage, mergeLevel);
    ++totalEnemy;
    return enemy;
}

void Turn::OnEnemyDead(Enemy& enemy) {
    // A second report of the same death finds no entry and is not counted.
    if (std::erase(enemytList, Ref(enemy)) > 0) CountDown();
}

void Turn::CountDown() {
    if (--totalEnemy > 0) return;
    wave_->OnTurnClear(*this);
    ObjectManager::DesTroysGameOject(node());
}

void Turn::ClearTurn() {
    // The list is emptied first, so a death reported during disposal cannot count down and clear
    // the wave.
    for (const auto& enemy : std::exchange(enemytList, {})) enemy->OnDispose();
    totalEnemy = 0;
    ObjectManager::DesTroysGameOject(node());
}

}  // namespace game
