#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// All that a graphic's drawing depends on, besides its placement.
struct Likeness {
    std::array<const void*, 3> what;
    float time;
    Color color;
    float grey;

    bool operator==(const Likeness&) const = default;
};

/// What graphics drew in this frame, to be moved for others like them: figures in step, as those of one unit are, cost
/// one figure and some moving. Each quad is kept whole, before clipping.
class AlikeDrawings final {
public:
    /// The painter's transform and opacity for a drawing.
    struct Stance {
        Affine toPixel;
        float alpha, grey;
    };

    /// While it lives, what is drawn is recorded as well.
    class Recording {
    public:
        explicit Recording(AlikeDrawings& drawings);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

        /// Keeps what was recorded, for graphics like this one. A drawing that fails part of the way is not kept.
        void Keep(const Likeness& likeness, const Stance& stance);

    private:
        AlikeDrawings& drawings_;
        std::size_t firstQuad_;
    };

    void BeginFrame();
    /// Adds what a graphic of the same likeness drew in this frame at the same size, turn and opacity, moved to where
    /// this one stands. False when there is none.
    bool Replay(const Likeness& likeness, const Stance& stance, DrawList& list, const Rect& clip);

    bool IsRecording() const { return recording_; }
    void Record(const Quad& quad, TextureHandle texture, bool opaque) {
        if (recording_) quads_.push_back({quad, texture, opaque});
    }

private:
    struct RecordedQuad {
        Quad quad;
        TextureHandle texture;
        bool opaque;
    };
    struct Drawing {
        Likeness likeness;
        Stance stance;
        std::size_t firstQuad, quadCount;
        int frame = -1;
    };
    static constexpr int kSlotBits = 8;
    static std::size_t SlotOf(const Likeness& likeness);

    bool recording_ = false;
    int frame_ = 0;
    std::vector<RecordedQuad> quads_;
    std::array<Drawing, std::size_t{1} << kSlotBits> drawings_{};
};

}  // namespace engine
