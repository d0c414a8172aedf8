#pragma once

#include "engine/async/tween.h"
#include "engine/core/node.h"

namespace engine {

/// Gives everything below it one sorting order, for drawing and for touches, and frees it from any clipping above.
/// Adding one to a control lifts that control over the rest of its screen. While it is disabled, nothing below it is
/// drawn or touched.
class Canvas : public Component {
public:
    int sortingOrder;

    explicit Canvas(int order = 0) : Component(StageRole::Canvas), sortingOrder(order) {}
};

/// The root of a piece of interface: its node covers the screen, in canvas units, wherever the camera is.
class ScreenCanvas final : public Canvas {
public:
    using Canvas::Canvas;

    void Created() override;
    void Fit();
};

/// Adds a child with a ScreenCanvas that already has its size, so that a builder can measure against it.
Node& AddScreenCanvas(Node& parent, std::string name, int sortingOrder);

/// Fades everything below it, and can let touches pass through it. What is fully transparent is not drawn, but it
/// still takes touches unless `blocksTouches` is off.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksTouches = true;
    /// When off, the controls below swallow touches without answering them.
    bool interactable = true;

    CanvasGroup() : Component(StageRole::CanvasGroup) {}

    /// Opaque and touchable, or neither.
    void SetShown(bool shown) {
        alpha = shown ? 1.f : 0.f;
        blocksTouches = shown;
    }
};

Tween Fade(CanvasGroup& group, float alpha, float seconds);

/// Hides what lies outside the node's rectangle from the eye and from touches.
class Clip final : public Component {
public:
    Clip() : Component(StageRole::Clip) {}
};

/// Marks a piece of interface that waits hidden until it is shown, such as a popup. While the scene is idle, what it
/// draws is made ahead as if it were shown as it stands, with its inactive parts, so that it appears without delay.
class ShownLater final : public Component {
public:
    ShownLater();

    /// Has what it holds made ahead again, after it has changed while hidden.
    void Refresh();
};

/// Takes the colour out of everything below it.
class GreyOut final : public Component {
public:
    float effectFactor = 0;

    GreyOut() : Component(StageRole::GreyOut) {}
};

namespace detail {
void FitScreenCanvases();

struct ShownLaterMarks {
    std::vector<Ref<ShownLater>> all, fresh;
    /// How many there have ever been, which tells when there are new ones.
    std::uint64_t made = 0;
};
}  // namespace detail

}  // namespace engine
