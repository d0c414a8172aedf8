#pragma once

#include <string_view>
#include <vector>

#include "app/prelude.h"

namespace game {

class Enemy;
class GameCharacter;

/// One cell of the board: who stands on it, where enemies go from it, and its highlights.
class Tile final : public Component {
public:
    Ref<GameCharacter> user;
    /// The next tile on the enemies' route, which ends at the exarch's tile.
    Ref<Tile> nextTile;
    /// The enemy that waits here to be absorbed by one that is on its way in.
    Ref<Enemy> enemyMergeTarget;
    bool canAttackExarch = false;
    /// Claimed, so that soldiers may stand here.
    bool isGround = false;
    /// Offered for claiming.
    bool allowSelect = false;
    int landIndex = 0, rowIndex = 0;
    /// Left, right, below, above.
    std::vector<Ref<Tile>> nearList;

    Ref<Sprite> spriteRender, objGround, objRange, objSelect;
    /// Says that what the player holds can merge with the soldier here.
    Ref<Sprite> objMergeMark;

    bool IsEmpty() const { return !user; }
    bool IsNearGround() const;
    Vec2 Position() const { return node().WorldPosition(); }

    /// Makes the unit and the tile each other's, and puts the unit there.
    void Seat(GameCharacter& unit);
    void BuildGround();
    void SetIndex(int land, int row);
    void SetUser(GameCharacter& unit);
    void SetTileNext(Tile* tile) { nextTile = tile; }
    void SetVisible(bool visible);
    void SetSprite(std::string_view picture);
    void SetImage(std::string_view picture) { SetSprite(picture); }
    void SetGroundSprite(std::string_view picture);
    void SetAttackExarch(std::string_view groundPicture);
    void SetAllowSelect(bool allow);
    void ShowRange(bool show);
    void ShowMergeMark(bool show);

    /// When the answer rests on a merge with the enemy that stands here, this also reserves that merge.
    bool CanMove(Enemy& enemy);
    void OnEnemyCome(Enemy& enemy);
    void OnEnemyLeave(Enemy& enemy);
    /// Forgets a unit that leaves in any way. An enemy that shared the tile with it has the tile to itself again.
    void Vacate(GameCharacter& unit);

    void Created() override;
};

}  // namespace game
