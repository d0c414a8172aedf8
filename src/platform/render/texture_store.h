#pragma once

#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "platform/render/bitmap.h"
#include "platform/sdl.h"

namespace platform {

/// Puts bitmaps into textures: small ones side by side on shared pages, large ones alone.
class TextureStore final {
public:
    struct Stored {
        /// Without its `ink` and `pixels`, which only the caller knows.
        engine::AtlasRegion region;
        /// Set when the bitmap is not on a page. Letting go of it frees the memory.
        SdlPtr<SDL_Texture> own;
        long ownBytes = 0;
    };

    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

    Stored Add(const Bitmap& bitmap, const PixelRect& part);
    const engine::AtlasRegion& White(engine::TextureHandle preferred);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    long PageBytes() const;
    /// The room that the shelves take, in pages.
    float UsedPages() const;
    /// A new page takes longer than a frame may, so they are made in good time and used again.
    void MakePages(int count);
    void EmptyPages(int mostKept);

private:
    /// A row of bitmaps of about the same height.
    struct Shelf {
        int top, height, used;
    };

    struct Page {
        SdlPtr<SDL_Texture> texture;
        std::vector<Shelf> shelves;
        engine::AtlasRegion white;

        int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
        std::optional<SDL_Rect> Reserve(int width, int height);
    };

    SdlPtr<SDL_Texture> NewTexture(int width, int height);
    Page& NewPage();
    static void Empty(Page& page);
    static std::optional<engine::AtlasRegion> Place(Page& page, const Bitmap& padded);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
};

}  // namespace platform
