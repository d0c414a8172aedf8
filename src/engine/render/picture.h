#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A vector picture from assets/art (see docs/art.md). It lives as long as the engine does.
struct Picture {
    std::string name;
    std::string svg;
    /// The view box in canvas units, with y pointing up.
    Rect box;
    /// The borders of a nine-slice picture; all zero otherwise.
    Insets slices;
    /// For a picture without edges, such as a glow: the most pixels across that it is rasterised with. Zero for any.
    float softPixels = 0;
    /// Equal for pictures with the same content, so that they share their pixels.
    std::size_t hash = 0;
    /// Counts the pictures of the library from 1 in the order in which they were loaded, so that what keeps something
    /// for each can keep it in a list. 0 for a picture from elsewhere.
    std::uint32_t serial = 0;

    Vec2 size() const { return box.size(); }
};

/// "icons/gold", or "figures/fighter-1#head" for one part of a picture. The empty name gives null; so does a missing
/// picture, which is also a fault.
const Picture* FindPicture(std::string_view name);
bool PictureExists(std::string_view name);

/// Throws when the text is not an SVG document with a size.
Picture ParsePicture(std::string name, std::string svg);
/// A document that stretches `part` of the picture's box over so many pixels.
std::string FramedSvg(const Picture& picture, const Rect& part, int width, int height);

}  // namespace engine
