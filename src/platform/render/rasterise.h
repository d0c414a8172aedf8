#pragma once

#include "platform/render/bitmap.h"

namespace engine {
struct Picture;
}

namespace platform {

/// The picture's box stretched over so many pixels. Throws when it cannot be drawn.
Bitmap Rasterise(const engine::Picture& picture, int width, int height);

}  // namespace platform
