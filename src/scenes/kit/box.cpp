/*
 * Turns short descriptions of a place into the anchors, position and size of a node. When the two
 * anchors differ, the size is what is added to the span between them, so margins become negative
 * sizes.
 */
#include "scenes/kit/box.h"

#include "engine/render/canvas.h"

namespace game::kit {

namespace {

Box Between(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    Box box(position, size, anchorMin);
    box.anchorMax = anchorMax;
    return box;
}

}  // namespace

// A stretched box keeps its zero size, because zero there means the parent's full extent and not a
// missing size.
Box Box::OrSized(Vec2 usual) const {
    return size == Vec2{0} && anchorMin == anchorMax ? Box(position, usual, anchorMin) : *this;
}

Box Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Box Fill(float left, float top, float right, float bottom) {
    // The centre moves by half the difference of opposite margins. Fill(10, 20, 30, 40) gives
    // position {-10, 10} and size {-40, -60}.
    return Between(Anchor::BottomLeft, Anchor::TopRight, Vec2{left - right, bottom - top} / 2.f,
                   -Vec2{left + right, top + bottom});
}

Box TopStrip(float height, float inset, float sideMargin) {
    return Between(Anchor::TopLeft, Anchor::TopRight, {0, -inset - height / 2}, {-2 * sideMargin, height});
}

Box BottomStrip(float height, float inset, float sideMargin) {
    return Between(Anchor::BottomLeft, Anchor::BottomRight, {0, inset + height / 2}, {-2 * sideMargin, height});
}

Node& Group(Node& parent, std::string name, const Box& box) {
    return Place(parent.AddChild(std::move(name)), box);
}

Node& Place(Node& node, const Box& box) {
    node.position = box.position;
    node.size = box.size;
    node.anchorMin = box.anchorMin;
    node.anchorMax = box.anchorMax;
    return node;
}

void IgnoreTouches(Node& node) {
    node.GetOrAdd<CanvasGroup>().blocksTouches = false;
}

}  // namespace game::kit
