#pragma once

namespace platform {

enum class Drawing {
    /// Waits for every picture and glyph.
    Exact,
    /// Keeps time: a picture that is late is missing for a frame or two, and what lies beside the screen is made ahead.
    Live
};

/// What it took to draw one frame.
struct FrameStats {
    int quads = 0, drawCalls = 0;
    /// Pictures and glyphs that went into textures in this frame.
    int rasterised = 0;
    /// Those that the frame left out, or showed with a coarser stand-in, as they were not ready in time.
    int late = 0;
    long textureBytes = 0;
    /// Making the draw list, with the wait for new pictures; and that together with the graphics library's share.
    double ourMilliseconds = 0, totalMilliseconds = 0;
};

}  // namespace platform
