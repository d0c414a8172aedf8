#pragma once

#include <string_view>

#include "engine/render/graphic.h"

namespace engine {

struct Picture;

/// A picture in the world, centred on its node, at kCanvasPerWorld picture units to the world unit. Labels, images and
/// skeletons stand in the world on a node made by AddWorldCanvas.
class Sprite final : public Graphic {
public:
    explicit Sprite(std::string_view picture = {}, int order = 0);

    void SetPicture(std::string_view name);
    const Picture* picture() const { return picture_; }

    void Draw(Painter& painter) const override;

private:
    const Picture* picture_ = nullptr;
};

/// Adds a child at `position` (in world units) inside which everything is measured in canvas units.
Node& AddWorldCanvas(Node& parent, std::string name, Vec2 position = Vec2{0}, Vec2 canvasSize = Vec2{0});

}  // namespace engine
