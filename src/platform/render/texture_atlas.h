#pragma once

#include <array>
#include <unordered_map>

#include "platform/render/texture_store.h"
#include "platform/render/typeface.h"

namespace platform {

/// Rasterises pictures and glyphs when they first appear, at the screen's own scale or a number of √2 steps from it.
/// What grows or shrinks makes do with the steps that are there, and gets its own once it has come to rest.
class TextureAtlas final : public engine::Atlas {
public:
    explicit TextureAtlas(SDL_Renderer* renderer) : store_(renderer) {}

    /// `screenScale` is in pixels to the canvas unit. Unless the frame is part of a `moving` picture, everything in it
    /// gets its own step at once.
    void BeginFrame(float screenScale, bool moving);
    void Clear();

    const engine::AtlasRegion& Find(const engine::Picture& picture, float pixelsPerUnit, bool grey) override;
    const engine::AtlasRegion& FindGlyph(char32_t character, float fontSize, float outline,
                                         float pixelsPerUnit) override;
    const engine::AtlasRegion& FindWhite(engine::TextureHandle preferred) override { return store_.White(preferred); }

    int rasterisedThisFrame() const { return rasterised_; }
    long Bytes() const { return store_.PageBytes() + ownBytes_; }

private:
    static constexpr int kLowestStep = -8, kHighestStep = 6;

    /// One picture or glyph at one step.
    struct Raster {
        TextureStore::Stored stored;
        int lastUsed = 0;
    };

    struct Step {
        std::unique_ptr<Raster> raster;
        /// The unbroken run of frames in which it has been asked for while it was not there.
        int wantedSince = 0, lastWanted = 0;
    };

    using Steps = std::array<Step, kHighestStep - kLowestStep + 1>;

    int StepFor(float pixelsPerUnit) const;
    template <class Make>
    const engine::AtlasRegion& Lookup(Steps& steps, int wanted, const Make& make);
    int ChooseStep(Steps& steps, int wanted);
    TextureStore::Stored MakePicture(const engine::Picture& picture, float pixelsPerUnit, bool grey);
    TextureStore::Stored MakeGlyph(char32_t character, float pixelsPerEm, float outline);
    void FollowScreenScale(float screenScale);
    void DropUnusedTextures();

    TextureStore store_;
    Typeface typeface_{16};
    std::unordered_map<std::uint64_t, Steps> pictures_, glyphs_;
    /// The steps that hold a texture of their own.
    std::vector<Step*> owners_;
    long ownBytes_ = 0;

    float scale_ = 0, nextScale_ = 0;
    int frame_ = 0, scaleChangedAt_ = 0, clearedAt_ = 0, pageLimit_ = 0, rasterised_ = 0;
    bool moving_ = false;
};

}  // namespace platform
