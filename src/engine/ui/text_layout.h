#pragma once

#include <vector>

#include "engine/ui/rich_text.h"

namespace engine {

/// Text broken into lines at the largest size at which it fits a box.
struct TextLayout {
    static constexpr float kLineHeight = 1.18f;

    struct Request {
        /// A side of 0 sets no limit.
        Vec2 box{0};
        float fontSize = 0, minFontSize = 0;
        bool wrap = false;

        bool operator==(const Request&) const = default;
    };

    /// Characters from `begin` up to `end`.
    struct Line {
        std::size_t begin, end;
        float width;
    };

    TextLayout(const std::vector<StyledCharacter>& characters, const Request& asked);

    Request request;
    /// Of each character from the start of the text, and of the text's end. These and the lines' widths are in ems.
    std::vector<float> offsets;
    std::vector<Line> lines;
    float fontSize;
    Vec2 size{0};
    bool overflows = false;

private:
    void BreakLines(const std::vector<StyledCharacter>& characters, float mostEms);
};

}  // namespace engine
