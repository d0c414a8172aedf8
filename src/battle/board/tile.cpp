/*
 * Tracks who holds a cell and lets two enemies share it until they merge. CanMove reserves the
 * enemy standing there, OnEnemyCome carries out the merge once the newcomer is the tile's user,
 * and Vacate undoes the links when a unit goes. BuildGround turns the cell into ground and tells
 * the HUD and observers.
 */
#include "battle/board/tile.h"

#include "app/constant.h"
#include "app/observer.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "engine/world/sprite.h"
#include "sound/sound_controller.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/screen_in_game.h"

namespace game {

void Tile::Created() {
    // With a tileLayer of -10 the sprites get -10 to -6 in this order, so the merge mark lies on
    // top.
    int order = GameManager::Instance().gameConfig->tileLayer;
    for (const auto& sprite : {spriteRender, objGround, objRange, objSelect, objMergeMark}) {
        sprite->sortingOrder = order++;
    }
}

bool Tile::IsNearGround() const {
    return std::any_of(nearList.begin(), nearList.end(), [](const auto& tile) { return tile->isGround; });
}

void Tile::Seat(GameCharacter& unit) {
    SetUser(unit);
    unit.tile = this;
    unit.node().SetWorldPosition(Position());
}

void Tile::BuildGround() {
    objGround->node().SetActive(true);
    spriteRender->SetEnabled(false);
    SetAllowSelect(false);
    isGround = true;
    if (const auto& hud = GUIManager::Instance().screenInGame) hud->CanStart(true);
    Observer::Instance().InvokeEvent(ObserverKey::BUILD_GROUND, Ref(this));
    Sounds().PlaySound(Constant::new_spot);
}

void Tile::SetIndex(int land, int row) {
    landIndex = land;
    rowIndex = row;
}

void Tile::SetUser(GameCharacter& unit) {
    user = unit;
}

void Tile::SetVisible(bool visible) {
    spriteRender->SetEnabled(visible);
}

void Tile::SetSprite(std::string_view picture) {
    spriteRender->SetPicture(picture);
}

void Tile::SetGroundSprite(std::string_view picture) {
    objGround->SetPicture(picture);
}

void Tile::SetAttackExarch(std::string_view groundPicture) {
    canAttackExarch = true;
    SetGroundSprite(groundPicture);
}

void Tile::SetAllowSelect(bool allow) {
    allowSelect = allow;
    objSelect->node().SetActive(allow);
}

void Tile::ShowRange(bool show) {
    objRange->node().SetActive(show);
}

void Tile::ShowMergeMark(bool show) {
    objMergeMark->node().SetActive(show);
}

bool Tile::CanMove(Enemy& enemy) {
    if (IsEmpty()) return true;
    auto* occupant = user.As<Enemy>();
    // Only one merge can be pending, so a third enemy is refused until the reservation is gone.
    if (!occupant || enemyMergeTarget || !occupant->CanMerge(enemy)) return false;
    enemyMergeTarget = occupant;
    return true;
}

void Tile::OnEnemyCome(Enemy& enemy) {
    if (user.get() != &enemy) return;
    // The reservation is used up even if the pair can no longer merge, which is asked again here.
    Enemy* waiting = std::exchange(enemyMergeTarget, {}).get();
    if (!waiting || !enemy.CanMerge(*waiting)) return;
    enemy.OnMerge();
    waiting->OnDispose();
}

void Tile::OnEnemyLeave(Enemy& enemy) {
    Vacate(enemy);
}

void Tile::Vacate(GameCharacter& unit) {
    // The waiting enemy may go while the newcomer is already the user; then only the reservation
    // falls.
    if (enemyMergeTarget.get() == &unit) enemyMergeTarget = {};
    if (user.get() != &unit) return;

    user = {};
    enemyMergeTarget = {};
    // An enemy still pointing at this tile becomes its user, or the tile would count as empty
    // under it.
    for (Enemy* enemy : GameManager::Instance().stageManager->GetEnemyList()) {
        if (enemy != &unit && enemy->tile.get() == this) user = enemy;
    }
}

}  // namespace game
