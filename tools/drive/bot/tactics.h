#pragma once

#include <optional>
#include <vector>

#include "data/tables/reach.h"

namespace drive {

struct Cell {
    int land = 0, row = 0;

    bool operator==(const Cell&) const = default;
};

/// What matters about a soldier when it is being placed.
struct Piece {
    float hp = 0;
    /// Damage, or for a supporter help to its neighbours, in a tick.
    float output = 0;
    game::Reach reach;
    bool isSupport = false;
};

/// A ground tile that no enemy stands on.
struct Post {
    Cell cell;
    std::optional<Piece> piece;
    /// Its soldier is stunned or the like.
    bool isFixed = false;
};

/// The bot's judgement of where soldiers should stand: no enemy gets through, the toughest take the blows, and everyone
/// has something in range.
class Tactics final {
public:
    Tactics(std::vector<Post> posts, const std::vector<Cell>& enemies);

    /// The move or swap that helps most, if any is worth the trouble.
    std::optional<std::pair<Cell, Cell>> BestMove();
    /// Where a new soldier would help most, if there is room.
    std::optional<Cell> BestPlace(const Piece& piece);

    /// Lower for the tiles to claim first, which keep the ground compact.
    static float ClaimRank(Cell cell);

private:
    struct Threat {
        Cell cell;
        float weight;
    };

    float Score() const;

    std::vector<Post> posts_;
    std::vector<Threat> threats_;
};

}  // namespace drive
