#pragma once

#include "engine/core/math.h"

/// How the window, the canvas and the world line up. The canvas grows beyond kCanvasSize to fill anything from 9:20 to
/// 3:4; a window beyond those shapes gets bars.
namespace engine::Screen {

Vec2 PixelSize();
/// The part of the window that shows the canvas, in pixels from the top left.
Rect Viewport();
Vec2 CanvasSize();
float PixelsPerCanvasUnit();

/// The part of the world that is on screen.
Rect WorldRect();
/// The world point in the middle of the screen. Camera sets it.
void LookAt(Vec2 centre);

Vec2 PixelToWorld(Vec2 pixel);
Affine WorldToPixel();

}  // namespace engine::Screen
