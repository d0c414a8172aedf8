/*
 * Quads drawn during a frame gather in one list, and a fixed table of slots remembers which run of
 * them belongs to which likeness. A recording notes where the list stood when it began, Keep
 * stores the run from there to the end, and Replay copies that run, shifted, into a draw list.
 * BeginFrame empties the list, so runs from earlier frames no longer count.
 */
#include "engine/render/alike_drawings.h"

#include <bit>
#include <cstdint>

namespace engine {

AlikeDrawings::Recording::Recording(AlikeDrawings& drawings) : drawings_(drawings), firstQuad_(drawings.quads_.size()) {
    drawings_.recording_ = true;
}

AlikeDrawings::Recording::~Recording() {
    drawings_.recording_ = false;
}

void AlikeDrawings::Recording::Keep(const Likeness& likeness, const Stance& stance) {
    drawings_.drawings_[SlotOf(likeness)] = {likeness, stance, firstQuad_, drawings_.quads_.size() - firstQuad_,
                                             drawings_.frame_};
}

void AlikeDrawings::BeginFrame() {
    ++frame_;
    quads_.clear();
}

bool AlikeDrawings::Replay(const Likeness& likeness, const Stance& stance, DrawList& list, const Rect& clip) {
    const Drawing& drawn = drawings_[SlotOf(likeness)];
    // Different likenesses can share a slot, so the whole likeness is compared, not just its hash.
    if (drawn.frame != frame_ || drawn.likeness != likeness || drawn.stance.toPixel.x != stance.toPixel.x ||
        drawn.stance.toPixel.y != stance.toPixel.y || drawn.stance.alpha != stance.alpha ||
        drawn.stance.grey != stance.grey) {
        return false;
    }
    const Vec2 moved = stance.toPixel.origin - drawn.stance.toPixel.origin;
    for (std::size_t i = drawn.firstQuad; i < drawn.firstQuad + drawn.quadCount; ++i) {
        RecordedQuad recorded = quads_[i];
        for (Vertex& corner : recorded.quad) corner.position += moved;
        list.Add(recorded.quad, recorded.texture, recorded.opaque, clip);
    }
    return true;
}

std::size_t AlikeDrawings::SlotOf(const Likeness& likeness) {
    std::uint64_t bits = std::bit_cast<std::uint32_t>(likeness.time);
    for (const void* part : likeness.what) bits = bits * 31 + reinterpret_cast<std::uintptr_t>(part);
    // The top 8 of the 64 mixed bits pick one of 256 slots. Colour and grey take no part, so
    // likenesses that differ only there displace each other.
    return (bits * 0x9E3779B97F4A7C15) >> (64 - kSlotBits);
}

}  // namespace engine
