#include "engine/core/world_pass.h"

#include <bit>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/run_state.h"

namespace engine {

/// What the passes worked out, in a small table that stays in the caches from one pass to the next. A place of an
/// older pass counts as empty, so that a pass need not clear the table first.
struct WorldPass::Places {
    struct Placed {
        const Node* node = nullptr;
        std::uint64_t pass = 0;
        Affine toWorld;
        Rect rect;
    };

    static constexpr std::size_t kFirstSize = 1024;

    std::uint64_t lastPass = 0;
    /// The places kept since no pass was running, whichever pass kept them.
    std::size_t filled = 0;
    int running = 0;
    std::vector<Placed> table = std::vector<Placed>(kFirstSize);

    /// Where the node's place is, or is to go.
    Placed& Find(const Node& node, std::uint64_t pass) {
        const std::size_t mask = table.size() - 1;
        const int shift = 64 - std::countr_zero(table.size());
        std::size_t at = reinterpret_cast<std::uintptr_t>(&node) * 0x9E3779B97F4A7C15 >> shift;
        while (table[at].pass == pass && table[at].node != &node) at = (at + 1) & mask;
        return table[at];
    }
};

WorldPass::WorldPass() : id_(++RunState<Places>().lastPass), places_(RunState<Places>()) {
    // A pass within another shares the room that is left, so that the table never fills and every search ends.
    if (places_.running++ > 0) return;
    // A table more than half full is doubled, for the passes to come.
    if (places_.filled * 2 > places_.table.size()) places_.table.assign(places_.table.size() * 2, {});
    places_.filled = 0;
}

WorldPass::~WorldPass() {
    --places_.running;
}

Affine WorldPass::ToWorld(const Node& node) const {
    Affine toWorld;
    Rect rect;
    Place(node, toWorld, rect);
    return toWorld;
}

// The same steps as Node::ToWorld, in the same order, so that it gives the same figures to the last bit.
void WorldPass::Place(const Node& node, Affine& toWorld, Rect& rect) const {
    if (const Places::Placed& placed = places_.Find(node, id_); placed.pass == id_) {
        toWorld = placed.toWorld;
        rect = placed.rect;
        return;
    }
    if (const Node* parent = node.parent()) Place(*parent, toWorld, rect);
    toWorld = toWorld * node.ToParent(rect);
    rect = node.LocalRect(rect);
    // Past three quarters full, the table only answers what it has.
    if (places_.filled * 4 >= places_.table.size() * 3) return;
    places_.Find(node, id_) = {&node, id_, toWorld, rect};
    ++places_.filled;
}

}  // namespace engine
