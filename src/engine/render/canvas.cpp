/*
 * Keeps interface roots fitted to the screen, and queues hidden interface to be made ahead. A
 * ScreenCanvas lists itself when it is created, and FitScreenCanvases goes through that list to
 * fit each one again.
 */
#include "engine/render/canvas.h"

#include "engine/core/run_state.h"
#include "engine/core/screen.h"

namespace engine {

namespace {

struct ScreenCanvases {
    std::vector<Ref<ScreenCanvas>> all;
};

}  // namespace

ShownLater::ShownLater() {
    RunState<detail::ShownLaterMarks>().all.emplace_back(*this);
    Refresh();
}

void ShownLater::Refresh() {
    auto& marks = RunState<detail::ShownLaterMarks>();
    marks.fresh.emplace_back(*this);
    ++marks.made;
}

void ScreenCanvas::Created() {
    RunState<ScreenCanvases>().all.emplace_back(*this);
    Fit();
}

void ScreenCanvas::Fit() {
    Node& root = node();
    const Affine parent = root.parent() ? root.parent()->ToWorld() : Affine{};
    // A parent squashed to nothing has an axis of length zero, which the scale below would divide
    // by.
    if (!parent.IsInvertible()) return;
    root.anchorMin = root.anchorMax = root.pivot = Anchor::Centre;
    root.size = Screen::CanvasSize();
    // Cancels the parent's own scale: under a parent scaled by 2, this becomes half of
    // kWorldPerCanvas.
    root.scale = kWorldPerCanvas / Vec2{Length(parent.x), Length(parent.y)};
    root.SetWorldPosition(Screen::WorldRect().centre());
}

Node& AddScreenCanvas(Node& parent, std::string name, int sortingOrder) {
    Node& root = parent.AddChild(std::move(name));
    root.Add<ScreenCanvas>(sortingOrder).Fit();
    return root;
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Animate(group, group.alpha, alpha, seconds);
}

void detail::FitScreenCanvases() {
    auto& canvases = RunState<ScreenCanvases>().all;
    // Dead references go first, so that the loop below only follows live ones.
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    for (const auto& canvas : canvases) canvas->Fit();
}

}  // namespace engine
