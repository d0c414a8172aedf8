#include "engine/render/look_ahead.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"

namespace engine {

namespace {

/// Across and down, when reaching beyond the screen.
constexpr Vec2 kScreensInReach{5, 3};

/// Adds what the node and all below it would draw if they were shown as they stand.
void GatherHidden(const Node& node, const Placement& parent, std::vector<Placed<Graphic>>& graphics) {
    Placement placement = parent;
    placement.toWorld = parent.toWorld * node.ToParent(parent.rect);
    placement.rect = node.LocalRect(parent.rect);
    for (const auto& component : node.components()) {
        if (component->IsEnabled() && component->stageRole() == StageRole::GreyOut) {
            placement.grey = std::max(placement.grey, static_cast<const GreyOut&>(*component).effectFactor);
        }
    }
    for (const auto& component : node.components()) {
        if (component->stageRole() != StageRole::Graphic || !component->IsEnabled()) continue;
        graphics.push_back({static_cast<Graphic*>(component.get()), placement});
    }
    for (const auto& child : node.children()) GatherHidden(*child, placement, graphics);
}

/// The graphics of what is marked ShownLater, with all below it, active or not, as far as they are enabled. They are
/// neither clipped nor faded nor sorted. Unless `all`, only those marked or refreshed since the last time.
void CollectShownLater(std::vector<Placed<Graphic>>& graphics, bool all) {
    graphics.clear();
    auto& marks = RunState<detail::ShownLaterMarks>();
    const auto gone = [](const Ref<ShownLater>& mark) { return !mark || mark->IsRemoved(); };
    std::erase_if(marks.all, gone);
    std::erase_if(marks.fresh, gone);
    for (const auto& mark : all ? marks.all : marks.fresh) {
        const Node& node = mark->node();
        Placement above{.clip = kUnclipped};
        if (const Node* parent = node.parent()) {
            above.toWorld = parent->ToWorld();
            above.rect = parent->LocalRect();
        }
        GatherHidden(node, above, graphics);
    }
    marks.fresh.clear();
}

}  // namespace

void LookAhead::Collect(Reach reach, std::vector<Placed<Graphic>>& graphics) {
    if (reach == Reach::ShownLater || reach == Reach::ShownLaterChanged) {
        CollectShownLater(graphics, reach == Reach::ShownLater);
    } else {
        Stage::CollectGraphics(graphics);
    }
}

Rect LookAhead::Visible(Reach reach, const Rect& clip, const Rect& screen) {
    if (reach == Reach::Screen) return clip.Intersection(screen);
    return Rect::Around(screen.centre(), screen.size() * kScreensInReach);
}

bool LookAhead::PaintsFaint(Reach reach) {
    return reach == Reach::ShownLater || reach == Reach::ShownLaterChanged;
}

std::uint64_t LookAhead::ShownLaterMade() {
    return RunState<detail::ShownLaterMarks>().made;
}

}  // namespace engine
