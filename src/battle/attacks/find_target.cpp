/*
 * Tracks which soldiers stand in reach of a unit, driven by the enter and exit events of its box
 * collider. Each event is filtered by OtherUnit, sorted by side into one of two lists, and passed
 * on to the attack if there is one. The size and offset in cells shape both the collider and the
 * tiles of GetRangeList. UnitsFound then joins the lists of several finders.
 */
#include "battle/attacks/find_target.h"

#include "battle/attacks/attack_component.h"
#include "battle/board/land_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "data/rows.h"
#include "engine/world/collider.h"

namespace game {

namespace {

/// How far the box reaches beyond the centres of its outermost cells.
constexpr float kMargin = 0.4f;

}  // namespace

void FindTarget::OnInit(GameCharacter& owner, AttackComponent* reportTo) {
    character_ = owner;
    attack_ = reportTo;
    UpdateCollider();
}

void FindTarget::UpdateCollider() {
    auto* box = node().Get<BoxCollider>();
    if (!box) return;
    const float cellSize = GameManager::Instance().gameConfig->cellSize;
    // The reach runs from the centre to each side, hence the doubling. With cells of 1 and a reach
    // of 1 the box is 2.8 wide: it passes the next cell's centre by 0.4 and stops short of the one
    // after. The margin does not grow with the cell size.
    box->size = (Vec2{sizeX, sizeY} * cellSize + kMargin) * 2.f;
    box->offset = Vec2{offSetX, offSetY} * cellSize;
}

void FindTarget::UpdateSize(int x, int y) {
    sizeX = static_cast<float>(x);
    sizeY = static_cast<float>(y);
    UpdateCollider();
}

void FindTarget::AddSize(int n) {
    // A reach of 0 stays 0, so a finder that looks along one line keeps doing so: 2 by 0 widened
    // by 1 becomes 3 by 0.
    if (sizeX > 0) AddSizeX(n);
    if (sizeY > 0) AddSizeY(n);
}

void FindTarget::AddSizeX(int n) {
    sizeX += static_cast<float>(n);
    UpdateCollider();
}

void FindTarget::AddSizeY(int n) {
    sizeY += static_cast<float>(n);
    UpdateCollider();
}

void FindTarget::AddEnemy(GameCharacter& unit) {
    if (!Contains(enemyList, Ref(unit))) enemyList.emplace_back(unit);
}

void FindTarget::AddAlliance(GameCharacter& unit) {
    if (&unit != character_.get() && !Contains(allianceList, Ref(unit))) allianceList.emplace_back(unit);
}

void FindTarget::RemoveEnemy(GameCharacter& unit) {
    std::erase(enemyList, Ref(unit));
}

void FindTarget::RemoveAlliance(GameCharacter& unit) {
    std::erase(allianceList, Ref(unit));
}

void FindTarget::OnDispose() {
    // The attack is not told about these departures.
    enemyList.clear();
    allianceList.clear();
}

std::vector<Tile*> FindTarget::GetRangeList(const Tile& center) const {
    const LandManager& board = GameManager::Instance().landManager;
    std::vector<Tile*> tiles;
    // An offset of 1 with a reach of 1 covers the columns from 0 to 2 right of the centre. Cells
    // beyond the board come back null and are dropped.
    for (int i = static_cast<int>(offSetX - sizeX); static_cast<float>(i) <= offSetX + sizeX; ++i) {
        for (int j = static_cast<int>(offSetY - sizeY); static_cast<float>(j) <= offSetY + sizeY; ++j) {
            Tile* tile = board.GetTile(center.landIndex + i, center.rowIndex + j);
            if (tile && tile != &center) tiles.push_back(tile);
        }
    }
    return tiles;
}

GameCharacter* FindTarget::OtherUnit(const BoxCollider& box) const {
    auto* unit = box.node().Get<GameCharacter>();
    // While the owner is off the board exits are ignored as well as entries, so its lists stay as
    // they were until OnDispose.
    const bool counts = unit && character_ && character_->IsOnBoard() && unit != character_.get();
    return counts && IsSoldier(unit->characterType) ? unit : nullptr;
}

void FindTarget::TriggerEntered(BoxCollider& other) {
    GameCharacter* unit = OtherUnit(other);
    if (!unit) return;
    if (unit->IsEnemy() == character_->IsEnemy()) {
        // The list changes before the attack hears of it, so the attack finds the unit already
        // there.
        AddAlliance(*unit);
        if (attack_) attack_->OnAllianceInRange(*unit);
    } else {
        AddEnemy(*unit);
        if (attack_) attack_->OnEnemyInRange(*unit);
    }
}

void FindTarget::TriggerExited(BoxCollider& other) {
    GameCharacter* unit = OtherUnit(other);
    if (!unit) return;
    if (unit->IsEnemy() == character_->IsEnemy()) {
        RemoveAlliance(*unit);
        if (attack_) attack_->OnAllianceOutRange(*unit);
    } else {
        RemoveEnemy(*unit);
        if (attack_) attack_->OnEnemyOutRange(*unit);
    }
}

std::vector<GameCharacter*> UnitsFound(const std::vector<Ref<FindTarget>>& finders,
                                       std::vector<Ref<GameCharacter>> FindTarget::*list) {
    std::vector<GameCharacter*> units;
    for (const auto& finder : finders) {
        for (const auto& unit : *finder.*list) {
            // A listed unit may have left the board since, so this is checked again here. Units
            // keep the order in which they are first met.
            if (unit && unit->IsOnBoard() && !Contains(units, unit.get())) units.push_back(unit.get());
        }
    }
    return units;
}

}  // namespace game
