#include "platform/render/texture_atlas.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/picture.h"

namespace platform {

using namespace engine;

namespace {

/// The part of a step by which a raster may be magnified before the next is used.
constexpr float kStepSlack = 0.15f;
/// A backdrop is magnified this much further, as its next step takes megabytes.
constexpr float kBackdropSlack = 1.1f;
/// A size that has held for so many frames has come to rest.
constexpr int kSettleFrames = 8;
/// A picture that wants a step that is not there has come to rest when it has wanted it for so many frames. That is
/// longer than a popup's bounce goes past its full size, so that the bounce makes do with the step for its full size.
constexpr int kRestFrames = 14;
/// A step that is there and at most this much finer shows a picture well while its own is made at leisure.
constexpr int kFinerStandInSteps = 2;
constexpr float kLargestEm = 400;
constexpr unsigned kMostUrgentWorkers = 6;
/// How long a frame may go on storing what it does not need itself.
constexpr std::chrono::milliseconds kLeisure{1};
constexpr AtlasRegion kBlank;

/// The budgets, for a canvas shown at half its size; they grow with the screen.
constexpr float kPagesBudget = 2, kOwnBytesBudget = 24e6f;

float BudgetFactor(float screenScale) {
    return std::max(1.f, screenScale * 2);
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer)
    : store_(renderer), urgentWorkers_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostUrgentWorkers)) {}

void TextureAtlas::BeginFrame(float screenScale, bool moving) {
    ++frame_;
    std::swap(looked_, lookedLastFrame_);
    looked_.clear();
    // Only asked for: what has gone since does no harm.
    for (std::size_t i = 0; i < std::min(kLookAhead * kPlacesPerLook, lookedLastFrame_.size()); ++i) {
        __builtin_prefetch(lookedLastFrame_[i]);
    }
    moving_ = moving;
    rasterised_ = 0;
    FollowScreenScale(screenScale);
    DropUnusedTextures();
}

bool TextureAtlas::Collect(std::optional<std::chrono::milliseconds> patience) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The workers are busy meanwhile.
    store_.MakePages(leastPages_);
    // With nothing to fall back on, a frame that went ahead would be empty.
    const bool waitsForAll = !patience || frame_ == clearedAt_;
    const auto wait = patience.value_or(std::chrono::milliseconds{0});

    const auto isDoneBy = [](const Step* step, Clock::time_point time) {
        return step->raster->job->result.wait_until(time) == std::future_status::ready;
    };
    for (Step* step : ordered_) {
        // Storing takes time too, and gets as much again.
        if (!waitsForAll && rasterised_ > 0 && Clock::now() > start + wait * 2) break;
        const bool needed = step->raster->urgent && step->raster->lastUsed == frame_;
        if (needed && (waitsForAll || isDoneBy(step, start + wait))) Store(*step);
    }
    const bool anyNeededCame = rasterised_ > 0;
    for (Step* step : ordered_) {
        if (!step->IsThere() && Clock::now() < start + kLeisure && isDoneBy(step, start)) Store(*step);
    }
    std::erase_if(ordered_, [](const Step* step) { return step->IsThere(); });
    return anyNeededCame;
}

void TextureAtlas::BeginScene() {
    leastPages_ = PageBudget();
    sceneBegunAt_ = frame_;
}

void TextureAtlas::ForgetTextures() {
    store_.EmptyPages(0);
    Clear();
}

void TextureAtlas::Clear() {
    ordered_.clear();
    shared_.clear();
    owners_.clear();
    pictures_.clear();
    shortcuts_.clear();
    glyphShortcuts_ = {};
    glyphs_.clear();
    ownBytes_ = 0;
    EmptyPages();
}

/// What has a texture of its own stays, being the slowest to make again.
void TextureAtlas::EmptyPages() {
    for (auto* table : {&pictures_, &glyphs_}) {
        for (auto& [key, steps] : *table) {
            for (Step& step : steps) {
                if (step.IsThere() && !step.raster->stored.own) step.raster.reset();
            }
        }
    }
    shared_.clear();
    store_.EmptyPages(PageBudget());
    clearedAt_ = frame_;
    moving_ = false;
}

const AtlasRegion& TextureAtlas::Find(const Picture& picture, float pixelsPerUnit, bool grey) {
    const bool isBackdrop = picture.size().x >= kCanvasSize.x && picture.size().y >= kCanvasSize.y;
    if (isBackdrop && pixelsPerUnit > scale_) pixelsPerUnit = std::max(scale_, pixelsPerUnit / kBackdropSlack);
    if (picture.softPixels > 0) {
        pixelsPerUnit = std::min(pixelsPerUnit, picture.softPixels / std::max(picture.size().x, picture.size().y));
    }
    return Lookup(StepsOf(picture, grey), StepFor(pixelsPerUnit), [&](float scale) {
        return [picture, scale, grey](Typeface&) { return RasterisePicture(picture, scale, grey); };
    });
}

const AtlasRegion& TextureAtlas::FindGlyph(char32_t character, float fontSize, float outline, float pixelsPerUnit) {
    const auto em = static_cast<std::uint64_t>(std::clamp(fontSize * scale_ + 0.5f, 1.f, kLargestEm));
    const auto hundredths = static_cast<std::uint64_t>(Clamp01(outline) * 100 + 0.5f);
    const float sizeAtScale = static_cast<float>(em) / scale_;
    // Rounding the em to whole pixels is no reason for another step.
    const int step = StepFor(
        std::abs(sizeAtScale - fontSize) * scale_ <= 0.5f ? pixelsPerUnit : pixelsPerUnit * fontSize / sizeAtScale);
    return Lookup(GlyphSteps(em << 48 | hundredths << 32 | character), step, [&](float scale) {
        const auto pixelsPerEm = static_cast<int>(std::clamp(std::round(sizeAtScale * scale), 1.f, kLargestEm));
        return [=](Typeface& typeface) {
            return RasteriseGlyph(typeface, character, pixelsPerEm, static_cast<float>(hundredths) / 100);
        };
    });
}

TextureAtlas::Steps& TextureAtlas::StepsOf(const Picture& picture, bool grey) {
    const std::uint64_t key = picture.hash + grey;
    if (picture.serial == 0) return pictures_[key];
    const std::size_t index = 2 * std::size_t{picture.serial} + grey;
    if (index >= shortcuts_.size()) shortcuts_.resize(index + 1);
    // The key is checked, as the serials of another library may come to the same atlas.
    Shortcut& shortcut = shortcuts_[index];
    if (!shortcut.steps || shortcut.key != key) shortcut = {key, &pictures_[key]};
    return *shortcut.steps;
}

TextureAtlas::Steps& TextureAtlas::GlyphSteps(std::uint64_t key) {
    Shortcut& shortcut = glyphShortcuts_[(key * 0x9E3779B97F4A7C15) >> 56];
    if (!shortcut.steps || shortcut.key != key) shortcut = {key, &glyphs_[key]};
    return *shortcut.steps;
}

int TextureAtlas::StepFor(float pixelsPerUnit) const {
    // The step is ceil(2 log2(ratio) - kStepSlack), within the steps there are; counted against where each step ends,
    // as every quad asks for one.
    static const auto kStepEnds = [] {
        std::array<float, kHighestStep - kLowestStep> ends{};
        for (int i = 0; i < std::ssize(ends); ++i) ends[i] = std::exp2((kLowestStep + i + kStepSlack) / 2);
        return ends;
    }();
    const float ratio = pixelsPerUnit / scale_;
    if (ratio > 0.99f && ratio < 1.01f) return 0;
    if (!(ratio > 0)) return kLowestStep;
    int step = kLowestStep;
    for (const float end : kStepEnds) step += end < ratio;
    return step;
}

/// `makeTask` is given the pixels to the unit, and answers what a worker is to do.
template <class MakeTask>
const AtlasRegion& TextureAtlas::Lookup(Steps& steps, int wanted, const MakeTask& makeTask) {
    const std::size_t ahead = looked_.size() + kLookAhead * kPlacesPerLook;
    if (ahead + kPlacesPerLook <= lookedLastFrame_.size()) {
        for (std::size_t i = 0; i < kPlacesPerLook; ++i) __builtin_prefetch(lookedLastFrame_[ahead + i]);
    }
    const bool exact = steps[wanted - kLowestStep].raster || !moving_ || lookingAhead;
    const int chosen = exact ? wanted : ChooseStep(steps, wanted);
    Step& step = steps[chosen - kLowestStep];
    if (!step.raster) {
        step.raster = std::make_unique<Raster>(
            std::make_shared<RasterJob>(RasterJob::Task(makeTask(scale_ * std::exp2(static_cast<float>(chosen) / 2)))));
        ordered_.push_back(&step);
    }
    Raster& raster = *step.raster;
    if (raster.lastUsed != frame_) {
        looked_.push_back(&step);
        looked_.push_back(&raster);
        looked_.push_back(&raster.lastUsed);
    }
    raster.lastUsed = frame_;
    if (lookingAhead) raster.lastLookedAhead = frame_;
    if (!raster.job) return raster.stored.region;
    // What has come to rest a little under a step that is there, such as a card that has shrunk, is only sharpened.
    const AtlasRegion* finer = raster.urgent ? nullptr : FinerStandIn(steps, chosen);
    if (lookingAhead || finer) {
        if (!std::exchange(raster.leisurely, true)) leisurelyWorker_.Add(raster.job);
        return finer ? *finer : StandIn(steps, chosen);
    }
    if (!std::exchange(raster.urgent, true)) urgentWorkers_.Add(raster.job);
    ++late_;
    return StandIn(steps, chosen);
}

/// The step to draw with while the wanted one has not been ordered.
int TextureAtlas::ChooseStep(Steps& steps, int wanted) const {
    Step& missing = steps[wanted - kLowestStep];
    if (missing.lastWanted < frame_ - 1) missing.wantedSince = frame_;
    missing.lastWanted = frame_;
    if (frame_ - missing.wantedSince >= kRestFrames) return wanted;

    for (int step = wanted + 1; step <= kHighestStep; ++step) {
        if (steps[step - kLowestStep].raster) return step;
    }
    if (wanted > kLowestStep && steps[wanted - 1 - kLowestStep].raster) return wanted - 1;
    // What first appears small is most often on its way to its full size.
    return std::max(wanted, 0);
}

/// The nearest step that is there, for as long as the wanted one is in the making.
const AtlasRegion& TextureAtlas::StandIn(Steps& steps, int wanted) const {
    for (int distance = 1; distance < std::ssize(steps); ++distance) {
        for (const int step : {wanted + distance, wanted - distance}) {
            if (step < kLowestStep || step > kHighestStep || !steps[step - kLowestStep].IsThere()) continue;
            Raster& raster = *steps[step - kLowestStep].raster;
            raster.lastUsed = frame_;
            return raster.stored.region;
        }
    }
    return kBlank;
}

const AtlasRegion* TextureAtlas::FinerStandIn(Steps& steps, int wanted) const {
    for (int step = wanted + 1; step <= std::min(wanted + kFinerStandInSteps, kHighestStep); ++step) {
        if (!steps[step - kLowestStep].IsThere()) continue;
        Raster& raster = *steps[step - kLowestStep].raster;
        raster.lastUsed = frame_;
        return &raster.stored.region;
    }
    return nullptr;
}

void TextureAtlas::Store(Step& step) {
    const auto job = std::move(step.raster->job);
    TextureStore::Stored& stored = step.raster->stored;
    // What cannot be drawn stays blank, so that it is reported only once.
    Guarded("Rasterising", [&] {
        const Rasterised made = job->result.get();
        stored = Place(made.bitmap, made.part);
        stored.region.ink = made.ink;
        stored.region.pixels = made.pixels;
    });
    ++rasterised_;
    // What has just been made is not given up for what comes after it in the same frame.
    step.raster->lastUsed = std::max(step.raster->lastUsed, frame_);
    ownBytes_ += stored.ownBytes;
    if (stored.own) {
        owners_.push_back(&step);
    } else if (stored.shelf != 0) {
        shared_.push_back(&step);
    }
}

/// On a page, on a new one while the budget allows, or else in place of what has been drawn the longest ago. When this
/// frame draws from all the shelves that could make room, it is given a texture of its own, as a large picture is, so
/// that the pages never go over the budget.
TextureStore::Stored TextureAtlas::Place(const Bitmap& bitmap, const PixelRect& part) {
    if (auto stored = store_.Add(bitmap, part)) return std::move(*stored);
    if (store_.PageCount() < PageBudget()) return store_.AddOnNewPage(bitmap, part);
    if (EmptyShelvesFor(part)) return store_.Add(bitmap, part).value();
    return store_.AddAlone(bitmap, part);
}

/// Shelves that this frame has drawn from stay, and so, unless there is nothing else, does what has been made ahead
/// for this scene.
bool TextureAtlas::EmptyShelvesFor(const PixelRect& part) {
    constexpr long kMadeAhead = long{1} << 32;
    std::unordered_map<int, std::optional<long>> ages;
    for (const Step* step : shared_) {
        const Raster& raster = *step->raster;
        const long age = (raster.lastLookedAhead >= sceneBegunAt_ ? kMadeAhead : 0) + raster.lastUsed;
        auto [shelf, first] = ages.try_emplace(raster.stored.shelf, age);
        if (raster.lastUsed >= frame_) {
            shelf->second.reset();
        } else if (!first && shelf->second) {
            shelf->second = std::max(*shelf->second, age);
        }
    }
    const auto shelves = store_.ShelvesToEmpty(part, [&](int shelf) -> std::optional<long> {
        const auto found = ages.find(shelf);
        return found == ages.end() ? std::numeric_limits<long>::min() : found->second;
    });
    if (shelves.empty()) return false;
    std::erase_if(shared_, [&](Step* step) {
        if (std::ranges::find(shelves, step->raster->stored.shelf) == shelves.end()) return false;
        step->raster.reset();
        return true;
    });
    store_.EmptyShelves(shelves);
    return true;
}

int TextureAtlas::PageBudget() const {
    return static_cast<int>(kPagesBudget * BudgetFactor(scale_));
}

/// While the window's edge is being dragged, the old scale has to do.
void TextureAtlas::FollowScreenScale(float screenScale) {
    if (screenScale != nextScale_) scaleChangedAt_ = frame_;
    nextScale_ = screenScale;
    if (screenScale == scale_ || (moving_ && frame_ - scaleChangedAt_ < kSettleFrames)) return;
    scale_ = screenScale;
    leastPages_ = 1;
    Clear();
}

void TextureAtlas::DropUnusedTextures() {
    const float budget = kOwnBytesBudget * BudgetFactor(scale_) * BudgetFactor(scale_);
    while (static_cast<float>(ownBytes_) > budget) {
        const auto oldest = std::min_element(owners_.begin(), owners_.end(), [](const Step* a, const Step* b) {
            return a->raster->lastUsed < b->raster->lastUsed;
        });
        auto& raster = (*oldest)->raster;
        if (frame_ - raster->lastUsed <= 1) return;
        ownBytes_ -= raster->stored.ownBytes;
        raster.reset();
        owners_.erase(oldest);
    }
}

}  // namespace platform
