#pragma once

#include <string_view>

#include "app/prelude.h"
#include "engine/ui/touch.h"

// General operations on nodes and their looks, and a few small components.
namespace game {

namespace Utils {
/// Both do nothing for an empty handle.
void IsVisible(const Ref<CanvasGroup>& canvas, bool isVisible);
void IsVisible(const Ref<Node>& obj, bool isVisible);
}  // namespace Utils

namespace FunctionExtension {

/// Colours every active sprite on the node and below it.
void ChangeColorRecursive(Node& parent, Color color);
/// Reads "#RRGGBB" and "#RRGGBBAA"; anything else gives white.
Color TryParseColorString(std::string_view colorString);
void SetAlpha(Graphic& graphic, float alpha);
void SetAlpha(CanvasGroup& parent, float alpha);
Tween DoAlpha(Graphic& image, float endValue, float duration);
/// The nearest of the tagged nodes that stand higher than `go`.
Node* FindClosestObjectWithTag(const Node& go, std::string_view tag);

template <class T>
T& GetOrAddComponent(Component& child) {
    return child.node().GetOrAdd<T>();
}

}  // namespace FunctionExtension

namespace GameUtility {
/// Shown at `alpha` and touchable, or neither.
void SetActive(CanvasGroup& canvasGroup, bool isActive, float alpha);
}  // namespace GameUtility

/// Scales its node by how far it has been dragged, until it is let go.
class ScaleExample final : public TouchTarget {
public:
    /// Scale for each pixel of movement.
    float scalingFactor = 0.01f;
    bool isObjectAlreadyScaled = false;

    bool Drags(Axis) const override { return true; }
    void DragBegan(Vec2 point) override { startPixel_ = PixelOf(point); }
    void Dragged(Vec2 point) override;
    void DragEnded(Vec2 velocity) override;

private:
    static Vec2 PixelOf(Vec2 point);

    Vec2 startPixel_{0};
};

/// The base of a component that can bring itself up to date.
class RefreshableBehaviour : public Component {
public:
    virtual void OnRefresh() = 0;
};

/// A mark without behaviour.
class SelfDefine final : public Component {};

}  // namespace game
