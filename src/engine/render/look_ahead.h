#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/stage.h"

namespace engine {

/// What a frame is painted for. Reaching beyond the screen, nothing is clipped: that makes no picture to show, but
/// tells the atlas what a swipe would bring into view. Reaching what is shown later, it tells the atlas what the hidden
/// popups hold, however faint; or only those that are new or have changed.
enum class Reach { Screen, BeyondScreen, ShownLater, ShownLaterChanged };

/// What a frame reaches: the screen, through the Stage's walk, or, to tell the atlas what is to come, past it.
namespace LookAhead {

/// The graphics that a frame of that reach paints, in drawing order. Fills `graphics`, to reuse its storage.
void Collect(Reach reach, std::vector<Placed<Graphic>>& graphics);
/// The part of the world in which a graphic with that clip may show.
Rect Visible(Reach reach, const Rect& clip, const Rect& screen);
/// Whether what is too faint to see is painted all the same, as it may be faded in.
bool PaintsFaint(Reach reach);
/// Changes whenever something more is marked ShownLater, or a mark is refreshed.
std::uint64_t ShownLaterMade();

}  // namespace LookAhead

}  // namespace engine
