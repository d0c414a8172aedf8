/*
 * Reads the running battle straight from its managers and gives back names, figures and points to
 * touch. The lookups of units and tiles ask for the battle anew on each call, and a null battle
 * gives an empty answer. FindTile takes the same land and row that UnitsOnBoard reports, so a unit
 * seen there can be aimed at, the exarch included.
 */
#include "drive/battle_sight.h"

#include <cstdio>

#include "battle/board/buy_solider_item.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/flow/stage_manager.h"
#include "battle/game_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/exarch.h"
#include "battle/units/solider.h"
#include "engine/core/scenes.h"
#include "engine/world/collider.h"

namespace drive {

using namespace game;

namespace {

SeenUnit Describe(const char* side, const GameCharacter& unit, int land, int row) {
    return {side, NameOf(unit.characterType), unit.mergeLevel, land, row, unit.hp, unit.maxHp, unit.damage};
}

SeenUnit Describe(const char* side, const GameCharacter& unit) {
    return Describe(side, unit, unit.tile->landIndex, unit.tile->rowIndex);
}

}  // namespace

std::vector<SeenUnit> UnitsOnBoard() {
    std::vector<SeenUnit> units;
    const GameManager* battle = GameManager::Existing();
    if (!battle) return units;

    if (const auto& exarch = battle->soliderManager->exarch; exarch && !exarch->isDead) {
        units.push_back(Describe("exarch", *exarch, battle->landManager->GetExrarchTile().landIndex, -1));
    }
    for (const auto& soldier : battle->soliderManager->soliderList) units.push_back(Describe("soldier", *soldier));
    for (const Enemy* enemy : battle->stageManager->GetEnemyList()) units.push_back(Describe("enemy", *enemy));
    return units;
}

std::optional<Vec2> FindTile(std::string_view landAndRow) {
    const GameManager* battle = GameManager::Existing();
    int land = 0, row = 0;
    // sscanf needs a terminated string, which a view does not promise, hence the copy. Both
    // numbers must be read: 2,0 passes, a bare 2 does not.
    if (!battle || std::sscanf(std::string(landAndRow).c_str(), "%d,%d", &land, &row) != 2) return std::nullopt;
    // Row -1 means the exarch only together with its own land; any other pair goes on to GetTile.
    if (row == -1 && land == battle->landManager->GetExrarchTile().landIndex) {
        const auto& exarch = battle->soliderManager->exarch;
        if (!exarch || exarch->isDead) return std::nullopt;
        const auto* box = exarch->node().Get<BoxCollider>();
        return box ? box->WorldRect().centre() : exarch->node().WorldPosition();
    }
    const Tile* tile = battle->landManager->GetTile(land, row);
    return tile ? std::optional(tile->Position()) : std::nullopt;
}

std::optional<Vec2> FindCard(std::string_view kind) {
    // If there are several cards of the kind, the first one found is used.
    for (const auto* card : Scenes::FindAll<BuySoliderItem>()) {
        if (NameOf(card->characterType) == kind) return card->node().WorldRect().centre();
    }
    return std::nullopt;
}

}  // namespace drive
