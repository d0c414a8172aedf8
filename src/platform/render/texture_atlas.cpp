#include "platform/render/texture_atlas.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "platform/render/rasterise.h"

namespace platform {

using namespace engine;

namespace {

/// The part of a step by which a raster may be magnified before the next is used.
constexpr float kStepSlack = 0.15f;
/// A size that has held for so many frames has come to rest.
constexpr int kSettleFrames = 8;
/// What could wait is left for a later frame once this many rasters have been made.
constexpr int kRastersPerFrame = 6;
constexpr float kLargestSide = 4096, kLargestEm = 400;

/// The budgets, for a canvas shown at half its size; they grow with the screen.
constexpr float kPagesBudget = 2, kOwnBytesBudget = 20e6f;
constexpr int kUnusedFrames = 60 * 60;

float BudgetFactor(float screenScale) {
    return std::max(1.f, screenScale * 2);
}

}  // namespace

void TextureAtlas::BeginFrame(float screenScale, bool moving) {
    // A frame that needs more pages than the budget has must not start afresh time and again.
    if (frame_ == clearedAt_) pageLimit_ = store_.PageCount() + 1;
    ++frame_;
    moving_ = moving;
    rasterised_ = 0;
    FollowScreenScale(screenScale);
    if (store_.PageCount() > std::max(pageLimit_, static_cast<int>(kPagesBudget * BudgetFactor(scale_)))) Clear();
    DropUnusedTextures();
}

void TextureAtlas::Clear() {
    owners_.clear();
    pictures_.clear();
    glyphs_.clear();
    store_.DropPages();
    ownBytes_ = 0;
    clearedAt_ = frame_;
    moving_ = false;
}

const AtlasRegion& TextureAtlas::Find(const Picture& picture, float pixelsPerUnit, bool grey) {
    return Lookup(pictures_[picture.hash + grey], StepFor(pixelsPerUnit),
                  [&](float scale) { return MakePicture(picture, scale, grey); });
}

const AtlasRegion& TextureAtlas::FindGlyph(char32_t character, float fontSize, float outline, float pixelsPerUnit) {
    const auto em = static_cast<std::uint64_t>(std::clamp(fontSize * scale_ + 0.5f, 1.f, kLargestEm));
    const auto hundredths = static_cast<std::uint64_t>(Clamp01(outline) * 100 + 0.5f);
    const float sizeAtScale = static_cast<float>(em) / scale_;
    // Rounding the em to whole pixels is no reason for another step.
    const int step = StepFor(
        std::abs(sizeAtScale - fontSize) * scale_ <= 0.5f ? pixelsPerUnit : pixelsPerUnit * fontSize / sizeAtScale);
    return Lookup(glyphs_[em << 48 | hundredths << 32 | character], step, [&](float scale) {
        return MakeGlyph(character, sizeAtScale * scale, static_cast<float>(hundredths) / 100);
    });
}

int TextureAtlas::StepFor(float pixelsPerUnit) const {
    const float ratio = pixelsPerUnit / scale_;
    if (ratio > 0.99f && ratio < 1.01f) return 0;
    if (!(ratio > 0)) return kLowestStep;
    return static_cast<int>(std::clamp<float>(std::ceil(2 * std::log2(ratio) - kStepSlack), kLowestStep, kHighestStep));
}

template <class Make>
const AtlasRegion& TextureAtlas::Lookup(Steps& steps, int wanted, const Make& make) {
    const int chosen = steps[wanted - kLowestStep].raster || !moving_ ? wanted : ChooseStep(steps, wanted);
    Step& step = steps[chosen - kLowestStep];
    if (!step.raster) {
        // What cannot be drawn stays blank, so that it is reported only once.
        step.raster = std::make_unique<Raster>();
        Guarded("Rasterising", [&] { step.raster->stored = make(scale_ * std::exp2(static_cast<float>(chosen) / 2)); });
        ++rasterised_;
        ownBytes_ += step.raster->stored.ownBytes;
        if (step.raster->stored.own) owners_.push_back(&step);
    }
    step.raster->lastUsed = frame_;
    return step.raster->stored.region;
}

/// The step to draw with while the wanted one is not there.
int TextureAtlas::ChooseStep(Steps& steps, int wanted) {
    Step& missing = steps[wanted - kLowestStep];
    if (missing.lastWanted < frame_ - 1) missing.wantedSince = frame_;
    missing.lastWanted = frame_;
    if (frame_ - missing.wantedSince >= kSettleFrames && rasterised_ < kRastersPerFrame) return wanted;

    for (int step = wanted + 1; step <= kHighestStep; ++step) {
        if (steps[step - kLowestStep].raster) return step;
    }
    if (wanted > kLowestStep && steps[wanted - 1 - kLowestStep].raster) return wanted - 1;
    // What first appears small is most often on its way to its full size.
    return std::max(wanted, 0);
}

TextureStore::Stored TextureAtlas::MakePicture(const Picture& picture, float pixelsPerUnit, bool grey) {
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestSide / std::max(picture.size().x, picture.size().y));
    const auto pixelsAlong = [&](int axis) {
        return std::max<int>(1, std::lround(picture.size()[axis] * pixelsPerUnit));
    };
    Bitmap bitmap = Rasterise(picture, pixelsAlong(0), pixelsAlong(1));
    bitmap.BleedColour();
    if (grey) bitmap.MakeGrey();

    // The slices are measured from the picture's edges, so those must stay.
    const PixelRect ink =
        picture.slices == Insets{} ? bitmap.InkBounds(1) : PixelRect{0, 0, bitmap.width, bitmap.height};
    TextureStore::Stored stored = store_.Add(bitmap, ink);
    const Vec2 pixels(bitmap.width, bitmap.height);
    stored.region.pixels = pixels;
    stored.region.ink = {Vec2(ink.x, bitmap.height - ink.y - ink.height) / pixels,
                         Vec2(ink.x + ink.width, bitmap.height - ink.y) / pixels};
    return stored;
}

TextureStore::Stored TextureAtlas::MakeGlyph(char32_t character, float pixelsPerEm, float outline) {
    const float em = std::clamp(std::round(pixelsPerEm), 1.f, kLargestEm);
    const auto [bitmap, left, top] = typeface_.Rasterise(character, static_cast<int>(em), outline * em);
    TextureStore::Stored stored = store_.Add(bitmap, {0, 0, bitmap.width, bitmap.height});
    stored.region.pixels = Vec2{em};
    stored.region.ink = {Vec2(left, top - bitmap.height) / em, Vec2(left + bitmap.width, top) / em};
    return stored;
}

/// While the window's edge is being dragged, the old scale has to do.
void TextureAtlas::FollowScreenScale(float screenScale) {
    if (screenScale != nextScale_) scaleChangedAt_ = frame_;
    nextScale_ = screenScale;
    if (screenScale == scale_ || (moving_ && frame_ - scaleChangedAt_ < kSettleFrames)) return;
    scale_ = screenScale;
    Clear();
}

void TextureAtlas::DropUnusedTextures() {
    const float budget = kOwnBytesBudget * BudgetFactor(scale_) * BudgetFactor(scale_);
    while (!owners_.empty()) {
        const auto oldest = std::min_element(owners_.begin(), owners_.end(), [](const Step* a, const Step* b) {
            return a->raster->lastUsed < b->raster->lastUsed;
        });
        auto& raster = (*oldest)->raster;
        if (frame_ - raster->lastUsed <= (static_cast<float>(ownBytes_) > budget ? 1 : kUnusedFrames)) return;
        ownBytes_ -= raster->stored.ownBytes;
        raster.reset();
        owners_.erase(oldest);
    }
}

}  // namespace platform
