/*
 * Builds longer player actions out of Device's taps, drags and waits, looking at the screen to
 * decide where to touch and when to stop. EnterGame and AwaitScene throw when their time runs out,
 * whereas ScrollIntoView can return with the item off centre if the list stops moving.
 */
#include "drive/gestures.h"

#include "app/flow/scene_fade.h"
#include "drive/sight.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/scroll_view.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kMostDrags = 20;

const Node* FindBelow(const Node& node, std::string_view path) {
    if (!node.IsActive()) return nullptr;
    if (MatchesPath(node, path)) return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = FindBelow(*child, path)) return found;
    }
    return nullptr;
}

}  // namespace

void EnterGame(Device& device) {
    if (!device.WaitUntil([] { return FindTarget("objTabToPlay").has_value(); }, 30)) {
        throw std::runtime_error("the loading screen's prompt did not appear");
    }
    device.Tap(*FindTarget("objTabToPlay"));
    device.Wait(0.4);
}

void AwaitScene(Device& device, std::string_view name, double seconds) {
    if (!device.WaitUntil([&] { return Scenes::CurrentName() == name && !game::SceneFade::IsUnderWay(); }, seconds)) {
        throw std::runtime_error(fmt::format("the scene is {}, not {}", Scenes::CurrentName(), name));
    }
}

void ScrollIntoView(Device& device, std::string_view path) {
    Ref<ScrollView> view;
    Ref<const Node> item;
    for (const auto& control : VisibleControls()) {
        auto* candidate = control.node->Get<ScrollView>();
        if (!candidate || control.node->Get<PagingView>() || !control.reachable) continue;
        if (const Node* found = FindBelow(*control.node, path)) {
            // The loop goes on after a match, so the frontmost list that holds the path is taken.
            view = candidate;
            item = found;
        }
    }
    if (!item) throw std::runtime_error(fmt::format("no list on screen holds {}", path));

    const int axis = view->axis == Axis::Horizontal ? 0 : 1;
    for (int i = 0; i < kMostDrags; ++i) {
        const Rect window = view->node().WorldRect().Intersection(Screen::WorldRect());
        const float reach = window.size()[axis] / 4, before = view->offset();
        Vec2 pull{0};
        // The drag runs from minus to plus pull, so it covers the whole distance: an item 300 off
        // centre in a window 800 long gives a pull of 150, within the reach of 200. Under a
        // quarter of the reach, 50 here, it counts as centred.
        pull[axis] = std::clamp((window.centre() - item->WorldRect().centre())[axis] / 2, -reach, reach);
        if (std::abs(pull[axis]) < reach / 4) return;
        device.Drag(window.centre() - pull, window.centre() + pull);
        device.Wait(0.6);
        // A drag that hardly moved the list means that it is at its end.
        if (std::abs(view->offset() - before) < 5) return;
    }
}

}  // namespace drive
