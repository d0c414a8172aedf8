/*
 * Draws a picture centred on its node, scaled from picture units to world units, and makes nodes
 * whose contents are measured in canvas units.
 */
#include "engine/world/sprite.h"

#include "engine/render/painter.h"

namespace engine {

Sprite::Sprite(std::string_view picture, int order) : picture_(FindPicture(picture)) {
    sortingOrder = order;
}

void Sprite::SetPicture(std::string_view name) {
    picture_ = FindPicture(name);
}

void Sprite::Draw(Painter& painter) const {
    if (picture_) painter.Draw(*picture_, Rect::Around(Vec2{0}, picture_->size() * kWorldPerCanvas), color, grey);
}

Node& AddWorldCanvas(Node& parent, std::string name, Vec2 position, Vec2 canvasSize) {
    Node& canvas = parent.AddChild(std::move(name), position, canvasSize);
    // The scale acts on what stands inside the node, while its position stays in the parent's
    // units.
    canvas.scale = Vec2{kWorldPerCanvas};
    return canvas;
}

}  // namespace engine
