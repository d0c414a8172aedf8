#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/render/raster_workers.h"
#include "platform/render/texture_store.h"

namespace platform {

/// Has pictures and glyphs rasterised when they are first asked for, at the screen's own scale or a number of √2 steps
/// from it; until they are collected, they are blank. What grows or shrinks makes do with the steps that are there,
/// and gets its own once it has come to rest. On full pages, what has been drawn the longest ago makes room.
class TextureAtlas final : public engine::Atlas {
public:
    /// While this is set, what is asked for is not for this frame, and is made at leisure.
    bool lookingAhead = false;

    explicit TextureAtlas(SDL_Renderer* renderer);

    /// `screenScale` is in pixels to the canvas unit. Unless the frame is part of a `moving` picture, everything in it
    /// gets its own step at once.
    void BeginFrame(float screenScale, bool moving);
    /// Waits for what this frame has asked for, though no longer than `patience`, and answers whether any has come.
    bool Collect(std::optional<std::chrono::milliseconds> patience);
    /// Has the pages made in this frame, so that it is not done in the middle of the scene. What was made ahead for the
    /// scene before is no longer worth more than anything else.
    void BeginScene();
    /// For when the graphics device has lost its textures.
    void ForgetTextures();

    const engine::AtlasRegion& Find(const engine::Picture& picture, float pixelsPerUnit, bool grey) override;
    const engine::AtlasRegion& FindGlyph(char32_t character, float fontSize, float outline,
                                         float pixelsPerUnit) override;
    const engine::AtlasRegion& FindWhite(engine::TextureHandle preferred) override { return store_.White(preferred); }

    int rasterisedThisFrame() const { return rasterised_; }
    /// Since the last call: what was drawn with a stand-in or left out, as it was still being made.
    int TakeLate() { return std::exchange(late_, 0); }
    int FramesSinceCleared() const { return frame_ - clearedAt_; }
    long Bytes() const { return store_.PageBytes() + ownBytes_; }

private:
    static constexpr int kLowestStep = -8, kHighestStep = 6;

    /// One picture or glyph at one step. It holds a job until that has been collected, and the result from then on.
    struct Raster {
        std::shared_ptr<RasterJob> job;
        /// Which workers have been given the job.
        bool urgent = false, leisurely = false;
        TextureStore::Stored stored;
        int lastUsed = 0, lastLookedAhead = -1;
    };

    struct Step {
        std::unique_ptr<Raster> raster;
        /// The unbroken run of frames in which it has been asked for while it was not there.
        int wantedSince = 0, lastWanted = 0;

        bool IsThere() const { return raster && !raster->job; }
    };

    using Steps = std::array<Step, kHighestStep - kLowestStep + 1>;

    /// Where a picture is, or is not yet, in `pictures_`: its key there, and its steps.
    struct Shortcut {
        std::uint64_t key = 0;
        Steps* steps = nullptr;
    };

    Steps& StepsOf(const engine::Picture& picture, bool grey);
    Steps& GlyphSteps(std::uint64_t key);
    int StepFor(float pixelsPerUnit) const;
    template <class MakeTask>
    const engine::AtlasRegion& Lookup(Steps& steps, int wanted, const MakeTask& makeTask);
    int ChooseStep(Steps& steps, int wanted) const;
    const engine::AtlasRegion& StandIn(Steps& steps, int wanted) const;
    const engine::AtlasRegion* FinerStandIn(Steps& steps, int wanted) const;
    void Store(Step& step);
    TextureStore::Stored Place(const Bitmap& bitmap, const PixelRect& part);
    bool EmptyShelvesFor(const PixelRect& part);
    int PageBudget() const;
    void Clear();
    void EmptyPages();
    void FollowScreenScale(float screenScale);
    void DropUnusedTextures();

    TextureStore store_;
    /// Apart, so that a backdrop for later never holds up what is needed now.
    RasterWorkers urgentWorkers_, leisurelyWorker_{1};
    std::unordered_map<std::uint64_t, Steps> pictures_, glyphs_;
    /// By the picture's serial and whether it is grey, to spare a search of `pictures_` for every quad.
    std::vector<Shortcut> shortcuts_;
    /// By a hash of the glyph's key, to spare a search of `glyphs_` for every letter: a frame draws few glyphs.
    std::array<Shortcut, 256> glyphShortcuts_{};
    /// The steps that hold a job, those that are on a page, and those that hold a texture of their own.
    std::vector<Step*> ordered_, shared_, owners_;
    /// Where this frame and the last have looked, in the order of their first look. A frame draws much the same as the
    /// last, and between the two the graphics library's threads push the atlas out of the caches: so each lookup asks
    /// for where the last frame looked a little later, and the frame does not wait for each picture in turn.
    std::vector<const void*> looked_, lookedLastFrame_;
    /// A first look leaves the places of its step, its raster and when that was used.
    static constexpr std::size_t kPlacesPerLook = 3, kLookAhead = 16;
    long ownBytes_ = 0;

    float scale_ = 0, nextScale_ = 0;
    int frame_ = 0, scaleChangedAt_ = 0, clearedAt_ = 0, sceneBegunAt_ = 0, leastPages_ = 1, rasterised_ = 0, late_ = 0;
    bool moving_ = false;
};

}  // namespace platform
