#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

namespace game {

/// Fits the battlefield's picture to the screen, and keeps the side scenery at the screen's edges.
class Background final : public Component {
public:
    Ref<Node> tBackground, tForegroundLeft, tForegroundRight;
    /// The picture's size at scale 1.
    float mapWidth = 1, mapHeight = 1;
    /// 0 fits the width and 1 the height.
    float mapScaleLerp = 0.5f;
    /// For a picture that has room to spare and must not shrink.
    float minScale = 0;

    void Frame() override;
};

/// Dresses the battlefield for the current map: forest on the even maps, desert on the odd.
class GUIBackground final : public Component {
public:
    struct Piece {
        Ref<Sprite> render;
        std::string bgForest, bgDesert;
    };

    std::vector<Piece> pieces;

    void Created() override;
};

}  // namespace game
