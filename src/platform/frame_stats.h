#pragma once

namespace platform {

/// What it took to draw one frame.
struct FrameStats {
    int quads = 0, drawCalls = 0;
    /// Pictures and glyphs that had to be rasterised for this frame.
    int rasterised = 0;
    long textureBytes = 0;
    /// Making the draw list, rasterising included; and that together with the graphics library's share.
    double ourMilliseconds = 0, totalMilliseconds = 0;
};

}  // namespace platform
