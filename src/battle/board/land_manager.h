#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

namespace game {

class Tile;

/// One column of the board.
class Land final : public Component {
public:
    /// From row 0, at the wall, upwards.
    std::vector<Ref<Tile>> tileList;

    void AddTile(Tile& tile);
    Tile& GetTileSpawn() const { return tileList.at(0); }
};

/// Builds the board and answers questions about it. Enemies walk down their land to row 0, and along that row to the
/// exarch's tile in its middle.
class LandManager final : public Component {
public:
    std::vector<Ref<Land>> landList;
    /// In the order they were claimed.
    std::vector<Ref<Tile>> groundList;
    int totalRow = 10;
    /// The rows below this one are drawn and can be claimed.
    int visibleRow = 5;

    // Pictures. The desert's are for the odd maps.
    std::vector<std::string> tileList, tileListDesert;
    std::string ground, groundDesert, tileExrach;

    void OnInit();
    void CreateGround(int landIndex, int tileIndex);
    void AddGround(Tile& tile);

    /// The first free one in the order of claiming, or null.
    Tile* GetEmptyGround() const;
    /// Both give null off the board.
    Tile* GetTile(int landIndx, int rowIndex) const;
    Tile* GetTileAt(Vec2 worldPoint) const;
    /// Left, right, below, above.
    std::vector<Tile*> GetTileAtNear(const Tile& tile) const;
    Tile& GetExrarchTile() const;

    /// Offers the tiles next to the ground for claiming, and says whether there are any.
    bool ShowSelect();
    void HideSelect();
    void OnCellSizeUpdate();

private:
    void SpawnTiles();
    void LinkTiles();
    std::vector<Tile*> UnclaimedTiles() const;
};

}  // namespace game
