#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "platform/render/bitmap.h"
#include "platform/sdl.h"

namespace platform {

/// Puts bitmaps into textures: small ones side by side on shared pages, large ones alone. On a page they stand in rows
/// of about the same height, its shelves, which are emptied one by one when the room is wanted for others.
class TextureStore final {
public:
    struct Stored {
        /// Without its `ink` and `pixels`, which only the caller knows.
        engine::AtlasRegion region;
        /// Set when the bitmap is not on a page. Letting go of it frees the memory.
        SdlPtr<SDL_Texture> own;
        long ownBytes = 0;
        /// The shelf that it is on, when it is on a page.
        int shelf = 0;
    };

    /// When the pictures on a shelf were last drawn, by whatever measure the caller keeps, or nothing if the shelf must
    /// stay.
    using ShelfAge = std::function<std::optional<long>(int shelf)>;

    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Nothing if there is no room on the pages that there are.
    std::optional<Stored> Add(const Bitmap& bitmap, const PixelRect& part);
    Stored AddOnNewPage(const Bitmap& bitmap, const PixelRect& part);
    /// In a texture of its own, whatever its size.
    Stored AddAlone(const Bitmap& bitmap, const PixelRect& part);
    /// The unbroken run of shelves that, once emptied, leaves room for `part`, and whose newest is the oldest of all
    /// such runs. Nothing if no run will do.
    std::vector<int> ShelvesToEmpty(const PixelRect& part, const ShelfAge& ageOf) const;
    void EmptyShelves(const std::vector<int>& shelves);
    const engine::AtlasRegion& White(engine::TextureHandle preferred);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    long PageBytes() const;
    /// A new page takes longer than a frame may, so they are made in good time and used again.
    void MakePages(int count);
    void EmptyPages(int mostKept);

private:
    /// A row of bitmaps of about the same height.
    struct Shelf {
        int id, top, height, used;
        /// The white spot's, which is never emptied, nor is what has joined it.
        bool kept = false;

        int Bottom() const { return top + height; }
    };

    struct Spot {
        SDL_Rect rect;
        int shelf;
    };

    struct Page {
        SdlPtr<SDL_Texture> texture;
        /// From the top down, with gaps where some have been emptied.
        std::vector<Shelf> shelves;
        engine::AtlasRegion white;
    };

    static bool IsShared(const PixelRect& part);
    SdlPtr<SDL_Texture> NewTexture(int width, int height);
    Page& NewPage();
    void Empty(Page& page);
    std::optional<Spot> Reserve(Page& page, int width, int height);
    std::optional<Stored> Place(Page& page, const Bitmap& padded);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    int lastShelf_ = 0;
};

}  // namespace platform
