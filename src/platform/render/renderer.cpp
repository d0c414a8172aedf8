#include "platform/render/renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_image.h>

#include <array>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/look_ahead.h"
#include "platform/stopwatch.h"

namespace platform {

using namespace engine;

namespace {

constexpr SDL_Color kBarColor{0x1B, 0x12, 0x26, 0xFF};
/// How long a frame waits for pictures that it shows for the first time.
constexpr std::chrono::milliseconds kPatience{3}, kPatienceWithNewScene{25};
/// By then a new scene has filled its lists and put its pages in place.
constexpr int kFramesToLayOut = 4;

/// The allocator keeps what a scene freed for itself, spread over the arenas of the threads that freed it, so
/// without this every trip between scenes leaves a little more resident. It takes a millisecond or two, in the fade.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

SDL_Rect WholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.min.x), top = round(rect.min.y);
    return {left, top, round(rect.max.x) - left, round(rect.max.y) - top};
}

}  // namespace

FrameStats Renderer::Draw(Drawing drawing) {
    const Stopwatch watch;
    Paint(drawing);
    FrameStats stats{.quads = static_cast<int>(list_.quads().size()),
                     .drawCalls = static_cast<int>(list_.batches().size()),
                     .rasterised = atlas_.rasterisedThisFrame(),
                     .late = atlas_.TakeLate(),
                     .textureBytes = atlas_.Bytes(),
                     .ourMilliseconds = watch.Milliseconds()};

    Clear();
    const SDL_Rect viewport = WholePixels(list_.viewport());
    const bool hasBars = viewport.x > 0 || viewport.y > 0;
    SDL_RenderSetClipRect(renderer_, hasBars ? &viewport : nullptr);
    for (const auto& batch : list_.batches()) Submit(batch);
    SDL_RenderFlush(renderer_);
    stats.totalMilliseconds = watch.Milliseconds();
    return stats;
}

Bitmap Renderer::Read(const PixelRect& area) {
    Bitmap bitmap(area.width, area.height);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             area.width * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("cannot read the screen");
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::SavePng(const std::string& path) {
    PixelRect screen;
    SDL_GetRendererOutputSize(renderer_, &screen.width, &screen.height);
    Bitmap shot = Read(screen);
    const auto surface = Own(SurfaceOver(shot), "cannot write " + path);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) ThrowSdlError("cannot write " + path);
}

void Renderer::Paint(Drawing drawing) {
    const bool moving = std::exchange(lastEngineFrame_, Time::FrameCount()) + 1 == Time::FrameCount();
    const bool live = drawing == Drawing::Live;
    atlas_.BeginFrame(Screen::PixelsPerCanvasUnit(), moving);

    ++framesInScene_;
    if (scene_ != Scenes::CurrentName()) {
        // The very first picture must not wait for pages that it has no need of.
        if (live && !scene_.empty()) atlas_.BeginScene();
        GiveBackFreedMemory();
        scene_ = Scenes::CurrentName();
        framesInScene_ = 0;
    }
    const int framesLaidOut = std::min(framesInScene_, atlas_.FramesSinceCleared());
    if (live && framesLaidOut >= kFramesToLayOut) {
        atlas_.lookingAhead = true;
        if (framesLaidOut == kFramesToLayOut) painter_.PaintFrame(Reach::BeyondScreen);
        // And the popups, which the scene may go on building while it waits for the player.
        const std::uint64_t shownLaterMade = LookAhead::ShownLaterMade();
        if (framesLaidOut == kFramesToLayOut || shownLaterMade != shownLaterMade_) {
            painter_.PaintFrame(framesLaidOut == kFramesToLayOut ? Reach::ShownLater : Reach::ShownLaterChanged);
        }
        shownLaterMade_ = shownLaterMade;
        atlas_.lookingAhead = false;
    }
    if (live && framesLaidOut == kFramesToLayOut && !warmedUp_) WarmUp();

    atlas_.TakeLate();
    painter_.PaintFrame();
    const auto patience = framesInScene_ == 0 ? kPatienceWithNewScene : kPatience;
    if (atlas_.Collect(live && moving ? std::optional(patience) : std::nullopt)) {
        atlas_.TakeLate();
        painter_.PaintFrame();
    }
}

/// The graphics library makes its code for each way of drawing when it first meets it, which can take longer than a
/// frame. So each way is met once while the first scene waits, in a corner that the frame then clears.
void Renderer::WarmUp() {
    warmedUp_ = true;
    constexpr std::array<float, 8> kCorner{0, 0, 1, 0, 1, 1, 0, 1};
    constexpr std::array<SDL_Color, 4> kColours{};
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    auto* page = static_cast<SDL_Texture*>(atlas_.FindWhite(nullptr).texture);
    for (SDL_Texture* texture : {page, static_cast<SDL_Texture*>(nullptr)}) {
        for (const SDL_BlendMode blending : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            if (texture) {
                SDL_SetTextureBlendMode(texture, blending);
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, blending);
            }
            SDL_RenderGeometryRaw(renderer_, texture, kCorner.data(), 2 * sizeof(float), kColours.data(),
                                  sizeof(SDL_Color), kCorner.data(), 2 * sizeof(float), 4, kIndices.data(), 6,
                                  sizeof(int));
        }
    }
    SDL_RenderFlush(renderer_);
}

void Renderer::Clear() {
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer_);
}

void Renderer::Submit(const DrawList::Batch& batch) {
    for (int quad = static_cast<int>(indices_.size()) / 6; quad < batch.quadCount; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
    auto* texture = static_cast<SDL_Texture*>(batch.texture);
    const SDL_BlendMode blending = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blending);
    }
    const Vertex& first = list_.quads()[batch.firstQuad][0];
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.uv.x, kStride,
                          batch.quadCount * 4, indices_.data(), batch.quadCount * 6, sizeof(int));
}

}  // namespace platform
