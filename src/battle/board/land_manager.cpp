/*
 * Builds the board as columns of tiles and answers questions about it by index, by position and by
 * neighbourhood. OnInit makes the tiles first, since placing, linking and claiming all look them
 * up in landList. A tile's landIndex is its column and its rowIndex its place in that column, and
 * these match its position in the lists. Claimed tiles are also kept in groundList, in the order
 * they were claimed.
 */
#include "battle/board/land_manager.h"

#include "app/pooling/object_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "data/modules/data_map.h"

namespace game {

namespace {

constexpr int kExarchLand = 2;
constexpr std::pair<int, int> kStartingGround[]{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};

float CellSize() {
    return GameManager::Instance().gameConfig->cellSize;
}

}  // namespace

void Land::AddTile(Tile& tile) {
    tileList.emplace_back(tile);
}

void LandManager::OnInit() {
    SpawnTiles();
    OnCellSizeUpdate();
    LinkTiles();
    GetExrarchTile().SetAttackExarch(tileExrach);
    for (const auto& [land, row] : kStartingGround) CreateGround(land, row);
}

void LandManager::SpawnTiles() {
    // Maps with an odd index use the desert pictures, the others the usual ones.
    const bool isDesert = Data<DataMap>().GetMapIndex() % 2 != 0;
    const auto& pictures = isDesert ? tileListDesert : tileList;
    std::size_t made = 0;
    for (int land = 0; land < std::ssize(landList); ++land) {
        for (int row = 0; row < totalRow; ++row) {
            Tile& tile = ObjectManager::Instance().SpawnTile(landList[land]->node());
            tile.SetIndex(land, row);
            // Rows from visibleRow on are made and linked like the rest, but not shown.
            tile.SetVisible(row < visibleRow);
            // The count runs on from column to column. With 2 pictures and 5 rows the second
            // column starts with the second picture, which gives a chequered board.
            tile.SetSprite(pictures.at(made++ % pictures.size()));
            tile.SetGroundSprite(isDesert ? groundDesert : ground);
            landList[land]->AddTile(tile);
        }
    }
}

void LandManager::LinkTiles() {
    for (const auto& land : landList) {
        for (const auto& tile : land->tileList) {
            const int i = tile->landIndex, j = tile->rowIndex;
            // The next tile leads down the column to row 0, then sideways to the exarch: from (4,
            // 1) to (4, 0), (3, 0) and (2, 0). The exarch's own tile gets no next one and ends the
            // path.
            if (j > 0) {
                tile->SetTileNext(GetTile(i, j - 1));
            } else if (i != kExarchLand) {
                tile->SetTileNext(GetTile(i < kExarchLand ? i + 1 : i - 1, 0));
            }
            for (Tile* near : GetTileAtNear(tile)) tile->nearList.emplace_back(near);
        }
    }
}

void LandManager::OnCellSizeUpdate() {
    const Vec2 corner = landList.front()->node().WorldPosition();
    for (const auto& land : landList) {
        for (const auto& tile : land->tileList) {
            // The first column's node marks the centre of tile (0, 0). With cells of 1.5, tile (3,
            // 2) lies 4.5 to the right of it and 3 up.
            tile->node().SetWorldPosition(corner + Vec2(tile->landIndex, tile->rowIndex) * CellSize());
        }
    }
}

void LandManager::CreateGround(int landIndex, int tileIndex) {
    Tile& tile = landList.at(landIndex)->tileList.at(tileIndex);
    // Keeps a tile from entering groundList twice.
    if (tile.isGround) return;
    tile.BuildGround();
    AddGround(tile);
}

void LandManager::AddGround(Tile& tile) {
    groundList.emplace_back(tile);
}

Tile* LandManager::GetEmptyGround() const {
    // Goes by the order of claiming, so the starting ground is tried first, from (1, 0) on.
    for (const auto& tile : groundList) {
        if (tile->IsEmpty()) return tile.get();
    }
    return nullptr;
}

Tile* LandManager::GetTile(int landIndx, int rowIndex) const {
    // Indices off the board give null, which lets callers probe neighbours and finger positions
    // without checking first.
    if (landIndx < 0 || landIndx >= std::ssize(landList)) return nullptr;
    const auto& tiles = landList[landIndx]->tileList;
    return rowIndex >= 0 && rowIndex < std::ssize(tiles) ? tiles[rowIndex].get() : nullptr;
}

Tile* LandManager::GetTileAt(Vec2 worldPoint) const {
    const Vec2 cell = (worldPoint - landList.front()->node().WorldPosition()) / CellSize();
    // Undoes the placing in OnCellSizeUpdate. Positions are tile centres, so rounding finds the
    // nearest: 1.4 gives 1, 1.6 gives 2, and -0.6 gives -1, which is off the board.
    return GetTile(static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y)));
}

std::vector<Tile*> LandManager::GetTileAtNear(const Tile& tile) const {
    const int i = tile.landIndex, j = tile.rowIndex;
    std::vector<Tile*> near{GetTile(i - 1, j), GetTile(i + 1, j), GetTile(i, j - 1), GetTile(i, j + 1)};
    // Tiles at the edge have fewer neighbours: (0, 0) keeps only (1, 0) and (0, 1).
    std::erase(near, nullptr);
    return near;
}

Tile& LandManager::GetExrarchTile() const {
    return landList.at(kExarchLand)->tileList.at(0);
}

std::vector<Tile*> LandManager::UnclaimedTiles() const {
    std::vector<Tile*> tiles;
    for (const auto& land : landList) {
        for (const auto& tile : land->tileList) {
            if (tile->rowIndex < visibleRow && !tile->isGround) tiles.push_back(tile.get());
        }
    }
    return tiles;
}

bool LandManager::ShowSelect() {
    auto offered = UnclaimedTiles();
    // Only tiles that border on ground are offered, so the ground grows in one piece. False tells
    // the caller that there is nothing to choose.
    std::erase_if(offered, [](Tile* tile) { return !tile->IsNearGround(); });
    for (Tile* tile : offered) tile->SetAllowSelect(true);
    return !offered.empty();
}

void LandManager::HideSelect() {
    // Goes over all unclaimed tiles, so the ones offered need not be remembered.
    for (Tile* tile : UnclaimedTiles()) tile->SetAllowSelect(false);
}

}  // namespace game
