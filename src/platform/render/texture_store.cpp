/*
 * Copies pictures into SDL textures and reports where each one lies. A small picture gets a
 * one-pixel border and goes through Place, which asks Reserve for a spot on a shelf and uploads it
 * there; a larger one gets a texture that its Stored owns. When Add finds no room, the caller can
 * take a new page, or empty the shelves that ShelvesToEmpty picks and add again. Emptying only
 * forgets the shelves, so regions handed out for them must no longer be drawn.
 */
#include "platform/render/texture_store.h"

#include <algorithm>

namespace platform {

using engine::AtlasRegion;
using engine::Vec2;

namespace {

constexpr int kPageSize = 2048;
// Both limits must hold: 900 x 177 (159,300 pixels) goes on a page, 900 x 178 (160,200) gets its
// own texture. With its border a shared picture is at most 902 on a side, so a new page has room
// for it.
constexpr int kLargestSharedSide = 900, kLargestSharedArea = 400 * 400;
constexpr int kShelfRounding = 8;

// Rounds up to a multiple of 8, so that nearly equal heights can share a shelf: 41 to 48 all give
// 48.
int Snug(int height) {
    return (height + kShelfRounding - 1) / kShelfRounding * kShelfRounding;
}

/// Filtering reads one pixel beyond the edge, which must not be a neighbour's.
Bitmap Padded(const Bitmap& bitmap, const PixelRect& part) {
    return bitmap.Cropped({part.x - 1, part.y - 1, part.width + 2, part.height + 2});
}

// `rowLength` is the source bitmap's full row, so part of a wider bitmap goes up without being cut
// out first. A null `where` fills the whole texture.
void Upload(SDL_Texture* texture, const SDL_Rect* where, const Pixel& first, int rowLength) {
    if (SDL_UpdateTexture(texture, where, &first, rowLength * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("cannot fill a texture");
    }
}

}  // namespace

std::optional<TextureStore::Stored> TextureStore::Add(const Bitmap& bitmap, const PixelRect& part) {
    // An empty part still succeeds. Its shelf stays 0, which no real shelf has, as ids start at 1.
    if (part.width == 0) return Stored{};
    if (!IsShared(part)) return AddAlone(bitmap, part);
    const Bitmap padded = Padded(bitmap, part);
    for (Page& page : pages_) {
        if (auto stored = Place(page, padded)) return stored;
    }
    return std::nullopt;
}

TextureStore::Stored TextureStore::AddOnNewPage(const Bitmap& bitmap, const PixelRect& part) {
    if (part.width == 0 || !IsShared(part)) return Add(bitmap, part).value();
    return Place(NewPage(), Padded(bitmap, part)).value();
}

TextureStore::Stored TextureStore::AddAlone(const Bitmap& bitmap, const PixelRect& part) {
    if (part.width == 0) return {};
    auto texture = NewTexture(part.width, part.height);
    Upload(texture.get(), nullptr, bitmap.At(part.x, part.y), bitmap.width);
    // uvMin is the lower left corner, and v runs downwards, hence its 1. The region's handle is
    // valid only while `own` lives.
    const AtlasRegion region{.texture = texture.get(), .uvMin{0, 1}, .uvMax{1, 0}, .opaque = bitmap.IsOpaque()};
    return {region, std::move(texture), long{sizeof(Pixel)} * part.width * part.height};
}

std::vector<int> TextureStore::ShelvesToEmpty(const PixelRect& part, const ShelfAge& ageOf) const {
    const int height = Snug(part.height + 2);
    std::vector<int> run;
    std::optional<long> newestOfRun;
    for (const Page& page : pages_) {
        const std::vector<Shelf>& shelves = page.shelves;
        // Lengthens a run from each shelf until it is high enough, counting the gaps before and
        // after. With shelves at 8-108 and 108-208 and the next at 220, a part 150 high needs
        // Snug(152) = 152: the first alone gives 100, both give 212.
        for (std::size_t first = 0; first < shelves.size(); ++first) {
            const int top = first == 0 ? 0 : shelves[first - 1].Bottom();
            std::optional<long> newest;
            for (std::size_t last = first; last < shelves.size(); ++last) {
                const auto age = shelves[last].kept ? std::nullopt : ageOf(shelves[last].id);
                if (!age) break;
                newest = std::max(newest.value_or(*age), *age);
                // A longer run can only have a newer newest shelf, so this one can no longer beat
                // the best. On a tie the earlier run stays.
                if (newestOfRun && *newest >= *newestOfRun) break;
                const int bottom = last + 1 < shelves.size() ? shelves[last + 1].top : kPageSize;
                if (bottom - top < height) continue;
                run.clear();
                for (std::size_t shelf = first; shelf <= last; ++shelf) run.push_back(shelves[shelf].id);
                newestOfRun = newest;
                break;
            }
        }
    }
    return run;
}

void TextureStore::EmptyShelves(const std::vector<int>& shelves) {
    for (Page& page : pages_) {
        std::erase_if(page.shelves,
                      [&](const Shelf& shelf) { return std::ranges::find(shelves, shelf.id) != shelves.end(); });
    }
}

// The reference points into pages_, so making or dropping a page can invalidate it.
const AtlasRegion& TextureStore::White(engine::TextureHandle preferred) {
    for (const Page& page : pages_) {
        if (page.texture.get() == preferred) return page.white;
    }
    return (pages_.empty() ? NewPage() : pages_.front()).white;
}

long TextureStore::PageBytes() const {
    return long{sizeof(Pixel)} * kPageSize * kPageSize * PageCount();
}

void TextureStore::MakePages(int count) {
    while (PageCount() < count) NewPage();
}

// The min keeps resize from adding pages. The pages that stay lose their pictures too, so whatever
// stood on any page must be added again.
void TextureStore::EmptyPages(int mostKept) {
    pages_.resize(std::min(PageCount(), mostKept));
    for (Page& page : pages_) Empty(page);
}

bool TextureStore::IsShared(const PixelRect& part) {
    return std::max(part.width, part.height) <= kLargestSharedSide && part.width * part.height <= kLargestSharedArea;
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
    // With the shelves cleared, the spot lands at the top left. Place gives its inner corners, (1,
    // 3) and (3, 1) in pixels; their middle, (2, 2), has white on every side, so filtering mixes
    // in no other colour.
    page.white = Place(page, Bitmap(4, 4, {255, 255, 255, 255})).value().region;
    page.white.uvMin = page.white.uvMax = (page.white.uvMin + page.white.uvMax) / 2.f;
    page.shelves.front().kept = true;
}

/// On the least high shelf that it fits on, or else on a new one in the first gap that is high enough.
std::optional<TextureStore::Spot> TextureStore::Reserve(Page& page, int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kPageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int snug = Snug(height);
    // A shelf more than a third too high is wasteful, so a new one is tried first: for height 45,
    // snug is 48 and the limit 64. If no gap has room, the higher shelf is used after all.
    if (!best || best->height > snug * 4 / 3) {
        int top = 0;
        for (auto below = page.shelves.begin();; ++below) {
            const int bottom = below == page.shelves.end() ? kPageSize : below->top;
            if (bottom - top >= snug) {
                // Inserting before `below` keeps the shelves sorted by top, which the gap
                // arithmetic here and in ShelvesToEmpty relies on.
                best = &*page.shelves.insert(below, {++lastShelf_, top, snug, 0});
                break;
            }
            if (below == page.shelves.end()) break;
            top = below->Bottom();
        }
    }
    if (!best) return std::nullopt;
    best->used += width;
    return Spot{{best->used - width, best->top, width, height}, best->id};
}

std::optional<TextureStore::Stored> TextureStore::Place(Page& page, const Bitmap& padded) {
    const auto spot = Reserve(page, padded.width, padded.height);
    if (!spot) return std::nullopt;
    const SDL_Rect& rect = spot->rect;
    Upload(page.texture.get(), &rect, padded.At(0, 0), padded.width);
    // Leaves the border out: a padded 34 x 34 at (0, 8) gives uvMin (1, 41) / 2048 and uvMax (33,
    // 9) / 2048, the 32 x 32 inside.
    const AtlasRegion region{.texture = page.texture.get(),
                             .uvMin = Vec2(rect.x + 1, rect.y + rect.h - 1) / float{kPageSize},
                             .uvMax = Vec2(rect.x + rect.w - 1, rect.y + 1) / float{kPageSize}};
    return Stored{.region = region, .shelf = spot->shelf};
}

}  // namespace platform
