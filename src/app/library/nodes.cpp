/*
 * Small helpers that show, hide, colour and search nodes, followed by the drag handling of
 * ScaleExample. That component keeps the pixel where a drag began, derives the scale from the
 * distance to it on each move, and returns to scale 1 when the drag ends.
 */
#include "app/library/nodes.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/world/sprite.h"

namespace game {

void Utils::IsVisible(const Ref<CanvasGroup>& canvas, bool isVisible) {
    if (canvas) canvas->SetShown(isVisible);
}

void Utils::IsVisible(const Ref<Node>& obj, bool isVisible) {
    if (obj) obj->SetActive(isVisible);
}

void FunctionExtension::ChangeColorRecursive(Node& parent, Color color) {
    for (Sprite* sprite : parent.GetAllInChildren<Sprite>()) {
        if (sprite->node().IsActive()) sprite->color = color;
    }
}

Color FunctionExtension::TryParseColorString(std::string_view colorString) {
    return ParseHexColor(colorString).value_or(kWhite);
}

void FunctionExtension::SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

void FunctionExtension::SetAlpha(CanvasGroup& parent, float alpha) {
    parent.alpha = alpha;
}

Tween FunctionExtension::DoAlpha(Graphic& image, float endValue, float duration) {
    return Fade(image, endValue, duration);
}

Node* FunctionExtension::FindClosestObjectWithTag(const Node& go, std::string_view tag) {
    const Vec2 from = go.WorldPosition();
    auto above = Scenes::FindAllWithTag(tag);
    // Nodes at the same height go too, which also keeps `go` from finding itself when it bears the
    // tag.
    std::erase_if(above, [from](const Node* node) { return node->WorldPosition().y <= from.y; });
    if (above.empty()) return nullptr;
    return std::ranges::min(above, {}, [from](const Node* node) { return Length(node->WorldPosition() - from); });
}

void GameUtility::SetActive(CanvasGroup& canvasGroup, bool isActive, float alpha) {
    canvasGroup.blocksTouches = isActive;
    // `alpha` counts only when activating; a deactivated group is fully transparent whatever is
    // passed.
    canvasGroup.alpha = isActive ? alpha : 0;
}

Vec2 ScaleExample::PixelOf(Vec2 point) {
    return Screen::WorldToPixel() * point;
}

void ScaleExample::Dragged(Vec2 point) {
    if (isObjectAlreadyScaled) return;
    // Both points are in pixels, so `scalingFactor` applies per pixel: 100 across and 50 down give
    // a scale of 1 by 0.5 at the default factor.
    const Vec2 scale = (PixelOf(point) - startPixel_) * scalingFactor;
    // Without the absolute values, a drag to the left or down could mirror the node.
    node().scale = {std::abs(scale.x), std::abs(scale.y)};
}

void ScaleExample::DragEnded(Vec2) {
    isObjectAlreadyScaled = false;
    node().scale = Vec2{1};
}

}  // namespace game
