/*
 * Rates a layout of soldiers with a single score and finds the best change by trying each
 * candidate on the posts and scoring again. Each threat is walked along the enemies' path to the
 * gate until a soldier blocks it; the score then weighs who takes the blow and who has something
 * in reach. Trials swap or fill the posts in place and undo it, so the layout is unchanged after
 * each question.
 */
#include "drive/bot/tactics.h"

#include <algorithm>
#include <cstdlib>

namespace drive {

namespace {

constexpr int kLands = 5, kRows = 10;
constexpr Cell kGate{2, 0};

/// The weight of the enemy that may yet come down any lane, and of one that is still far away.
constexpr float kPossibleThreat = 0.05f, kDistantThreat = 0.4f;
constexpr int kDistantRow = 7;
constexpr float kBreachCost = 3, kToughnessWorth = 0.6f, kSupportWorth = 0.15f;
constexpr float kLeastGain = 0.15f;

// Down the lane, then sideways along row 0: from 4,1 to 4,0, 3,0 and the gate at 2,0. Calling it
// on the gate would step past it, so the walk has to stop there.
Cell NextCell(Cell cell) {
    if (cell.row > 0) return {cell.land, cell.row - 1};
    return {cell.land + (cell.land < kGate.land ? 1 : -1), 0};
}

bool Reaches(Cell from, game::Reach reach, Cell to) {
    return std::abs(from.land - to.land) <= reach.aside && std::abs(from.row - to.row) <= reach.along;
}

}  // namespace

Tactics::Tactics(std::vector<Post> posts, const std::vector<Cell>& enemies) : posts_(std::move(posts)) {
    for (int land = 0; land < kLands; ++land) threats_.push_back({{land, kRows - 1}, kPossibleThreat});
    for (const Cell enemy : enemies) threats_.push_back({enemy, enemy.row >= kDistantRow ? kDistantThreat : 1});
}

float Tactics::Score() const {
    const Piece* standing[kLands][kRows]{};
    // Starting at 1 avoids division by zero. Swapping pieces leaves both maxima alone, so scores
    // within one search can be compared.
    float mostHp = 1, mostOutput = 1;
    for (const Post& post : posts_) {
        if (!post.piece) continue;
        standing[post.cell.land][post.cell.row] = &*post.piece;
        mostHp = std::max(mostHp, post.piece->hp);
        mostOutput = std::max(mostOutput, post.piece->output);
    }

    float score = 0;
    std::vector<Threat> halted = threats_;
    for (auto& [cell, weight] : halted) {
        const Piece* blocker = nullptr;
        while (cell != kGate && !(blocker = standing[NextCell(cell).land][NextCell(cell).row])) cell = NextCell(cell);
        // A near enemy that gets through costs 3, a distant one 1.2 and an empty lane's possible
        // one 0.15. The toughest soldier in the way earns 0.6 of the weight.
        score += weight * (blocker ? kToughnessWorth * blocker->hp / mostHp : -kBreachCost);
    }

    for (const Post& post : posts_) {
        if (!post.piece) continue;
        float busy = 0;
        if (post.piece->isSupport) {
            for (const Post& other : posts_) {
                if (other.piece && &other != &post && Reaches(post.cell, post.piece->reach, other.cell))
                    busy += kSupportWorth;
            }
        } else {
            // Reach is measured to where the enemy is halted, not to where it stands now.
            for (const auto& [cell, weight] : halted) busy += Reaches(post.cell, post.piece->reach, cell) ? weight : 0;
        }
        // A second target in range adds little, since a soldier strikes one at a time.
        score += post.piece->output / mostOutput * (std::min(busy, 1.f) + 0.1f * busy);
    }
    return score;
}

std::optional<std::pair<Cell, Cell>> Tactics::BestMove() {
    std::optional<std::pair<Cell, Cell>> best;
    // The margin keeps soldiers from being shuffled about for tiny gains.
    float bestScore = Score() + kLeastGain;
    for (Post& from : posts_) {
        if (!from.piece || from.isFixed) continue;
        for (Post& to : posts_) {
            // A pair of soldiers is tried once, not in both orders; an empty post is tried
            // wherever it lies.
            if (to.isFixed || (to.piece && &to <= &from)) continue;
            std::swap(from.piece, to.piece);
            if (const float score = Score(); score > bestScore) {
                bestScore = score;
                best = {from.cell, to.cell};
            }
            std::swap(from.piece, to.piece);
        }
    }
    return best;
}

std::optional<Cell> Tactics::BestPlace(const Piece& piece) {
    std::optional<Cell> best;
    float bestScore = 0;
    for (Post& post : posts_) {
        if (post.piece) continue;
        post.piece = piece;
        // Scores can be negative when lanes are open, so the first free post is taken whatever it
        // scores.
        if (const float score = Score(); !best || score > bestScore) {
            bestScore = score;
            best = post.cell;
        }
        post.piece.reset();
    }
    return best;
}

float Tactics::ClaimRank(Cell cell) {
    const auto across = static_cast<float>(cell.land - kGate.land), up = static_cast<float>(cell.row - 1);
    // The best tile is 2,1 with 0. One step aside costs 1 and one step up 1.2, so the ground grows
    // sideways first.
    return across * across + 1.2f * up * up;
}

}  // namespace drive
