#pragma once

#include <memory>

#include "engine/render/font.h"

namespace platform {

/// The measures of the game's typeface, for Host::font. It needs no display. Throws when the font file cannot be read.
std::unique_ptr<engine::Font> LoadFont();

}  // namespace platform
