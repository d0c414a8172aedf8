#include "platform/render/texture_store.h"

namespace platform {

using engine::AtlasRegion;
using engine::Vec2;

namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedSide = 900, kLargestSharedArea = 400 * 400;
constexpr int kShelfRounding = 8;

void Upload(SDL_Texture* texture, const SDL_Rect* where, const Pixel& first, int rowLength) {
    if (SDL_UpdateTexture(texture, where, &first, rowLength * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("cannot fill a texture");
    }
}

}  // namespace

TextureStore::Stored TextureStore::Add(const Bitmap& bitmap, const PixelRect& part) {
    if (part.width == 0) return {};
    if (std::max(part.width, part.height) > kLargestSharedSide || part.width * part.height > kLargestSharedArea) {
        auto texture = NewTexture(part.width, part.height);
        Upload(texture.get(), nullptr, bitmap.At(part.x, part.y), bitmap.width);
        const AtlasRegion region{.texture = texture.get(), .uvMin{0, 1}, .uvMax{1, 0}, .opaque = bitmap.IsOpaque()};
        return {region, std::move(texture), long{sizeof(Pixel)} * part.width * part.height};
    }

    // Filtering reads one pixel beyond the edge, which must not be a neighbour's.
    const Bitmap padded = bitmap.Cropped({part.x - 1, part.y - 1, part.width + 2, part.height + 2});
    for (Page& page : pages_) {
        if (const auto region = Place(page, padded)) return {*region};
    }
    return {Place(NewPage(), padded).value()};
}

const AtlasRegion& TextureStore::White(engine::TextureHandle preferred) {
    for (const Page& page : pages_) {
        if (page.texture.get() == preferred) return page.white;
    }
    return (pages_.empty() ? NewPage() : pages_.front()).white;
}

long TextureStore::PageBytes() const {
    return long{sizeof(Pixel)} * kPageSize * kPageSize * PageCount();
}

float TextureStore::UsedPages() const {
    int rows = 0;
    for (const Page& page : pages_) rows += page.UsedHeight();
    return static_cast<float>(rows) / kPageSize;
}

void TextureStore::MakePages(int count) {
    while (PageCount() < count) NewPage();
}

void TextureStore::EmptyPages(int mostKept) {
    pages_.resize(std::min(PageCount(), mostKept));
    for (Page& page : pages_) Empty(page);
}

std::optional<SDL_Rect> TextureStore::Page::Reserve(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kPageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = UsedHeight();
    const int snug = (height + kShelfRounding - 1) / kShelfRounding * kShelfRounding;
    if ((!best || best->height > snug * 4 / 3) && top + snug <= kPageSize) best = &shelves.emplace_back(top, snug, 0);
    if (!best) return std::nullopt;
    best->used += width;
    return SDL_Rect{best->used - width, best->top, width, height};
}

SdlPtr<SDL_Texture> TextureStore::NewTexture(int width, int height) {
    auto texture = Own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureStore::Page& TextureStore::NewPage() {
    Page& page = pages_.emplace_back(NewTexture(kPageSize, kPageSize));
    Empty(page);
    return page;
}

void TextureStore::Empty(Page& page) {
    page.shelves.clear();
    page.white = Place(page, Bitmap(4, 4, {255, 255, 255, 255})).value();
    page.white.uvMin = page.white.uvMax = (page.white.uvMin + page.white.uvMax) / 2.f;
}

std::optional<AtlasRegion> TextureStore::Place(Page& page, const Bitmap& padded) {
    const auto spot = page.Reserve(padded.width, padded.height);
    if (!spot) return std::nullopt;
    Upload(page.texture.get(), &*spot, padded.At(0, 0), padded.width);
    return AtlasRegion{.texture = page.texture.get(),
                       .uvMin = Vec2(spot->x + 1, spot->y + spot->h - 1) / float{kPageSize},
                       .uvMax = Vec2(spot->x + spot->w - 1, spot->y + 1) / float{kPageSize}};
}

}  // namespace platform
