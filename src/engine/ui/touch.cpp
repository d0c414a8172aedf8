#include "engine/ui/touch.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/stage.h"

namespace engine {

namespace {

/// How far a finger may wander before a tap becomes a drag.
constexpr float kDragThreshold = 22 * kWorldPerCanvas;
/// How quickly the measured velocity follows the finger, per second.
constexpr float kVelocityResponse = 30;

/// The touch in progress.
struct Gesture {
    Ref<Node> hit;
    Ref<TouchTarget> pressed, dragger;
    Vec2 start{0}, last{0}, velocity{0};
};

struct Dispatcher {
    bool enabled = true;
    Gesture gesture;
    /// For the frame of a press or a lift, whose handlers may take away what the finger was on.
    bool landedOnInterface = false;
};

std::optional<Placed<Component>> TopmostAt(Vec2 point) {
    const auto touchables = Stage::CollectTouchables();
    for (auto each = touchables.rbegin(); each != touchables.rend(); ++each) {
        if (each->placement.Contains(point)) return *each;
    }
    return std::nullopt;
}

/// The nearest running target at or above the node that is accepted.
template <class Accepts>
TouchTarget* NearestTarget(const Node* node, Accepts accepts) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            auto* target = dynamic_cast<TouchTarget*>(component.get());
            if (target && target->IsRunning() && accepts(*target)) return target;
        }
        if (node->Get<TouchBarrier>()) break;
    }
    return nullptr;
}

TouchTarget* NearestTarget(const Node* node) {
    return NearestTarget(node, [](const TouchTarget&) { return true; });
}

/// Whether something that is no part of the target lies over it at that point. A control that is lifted over such a
/// cover can be tapped, but is no handle for dragging what lies below.
bool IsCovered(const TouchTarget& target, Vec2 point) {
    const auto touchables = Stage::CollectTouchables();
    for (auto each = touchables.rbegin(); each != touchables.rend() && each->item != &target; ++each) {
        if (each->placement.Contains(point) && !each->item->node().IsInside(target.node())) return true;
    }
    return false;
}

TouchTarget* DraggerFor(const Gesture& gesture, Axis axis) {
    return NearestTarget(gesture.hit.get(), [&](const TouchTarget& each) {
        return each.interactable && each.Drags(axis) && !IsCovered(each, gesture.start);
    });
}

void Release(Gesture& gesture) {
    if (const auto pressed = std::exchange(gesture.pressed, {})) pressed->Released();
}

void End(Gesture& gesture, Vec2 velocity) {
    Gesture ended = std::exchange(gesture, {});
    Release(ended);
    if (ended.dragger) ended.dragger->DragEnded(velocity);
}

void Begin(Gesture& gesture, Vec2 point) {
    End(gesture, Vec2{0});
    const auto top = TopmostAt(point);
    if (!top || !top->placement.interactable) return;
    gesture = {.hit = top->item->node(), .start = point, .last = point};

    TouchTarget* target = NearestTarget(gesture.hit.get(), [](const TouchTarget& each) { return each.IsGliding(); });
    if (!target) target = NearestTarget(gesture.hit.get());
    if (!target || !target->interactable) return;
    gesture.pressed = target;
    target->Pressed(point);
}

void OfferDrag(Gesture& gesture, Vec2 way) {
    const bool isHorizontal = std::abs(way.x) > std::abs(way.y);
    gesture.dragger = DraggerFor(gesture, isHorizontal ? Axis::Horizontal : Axis::Vertical);
    // A drag across a view is no click either, and may yet turn to run along it.
    if (gesture.dragger || DraggerFor(gesture, isHorizontal ? Axis::Vertical : Axis::Horizontal)) Release(gesture);
    if (!gesture.dragger) return;
    gesture.hit = nullptr;
    gesture.dragger->DragBegan(gesture.start);
}

void Follow(Gesture& gesture, Vec2 point) {
    if (const float seconds = Time::Delta(Clock::Real); seconds > 0) {
        gesture.velocity =
            Lerp(gesture.velocity, (point - gesture.last) / seconds, Clamp01(seconds * kVelocityResponse));
    }
    gesture.last = point;

    if (gesture.pressed && !gesture.pressed->IsRunning()) Release(gesture);
    if (!gesture.dragger && Length(point - gesture.start) > kDragThreshold) OfferDrag(gesture, point - gesture.start);
    if (gesture.dragger && gesture.dragger->IsRunning()) gesture.dragger->Dragged(point);
}

void Lift(Gesture& gesture, Vec2 point) {
    if (point != gesture.last) Follow(gesture, point);
    const Ref<TouchTarget> pressed = gesture.pressed;
    End(gesture, gesture.velocity);

    const auto top = TopmostAt(point);
    if (!pressed || !pressed->interactable || !top || !top->placement.interactable) return;
    if (NearestTarget(&top->item->node()) == pressed.get()) pressed->Clicked();
}

}  // namespace

void Touches::SetEnabled(bool enabled) {
    RunState<Dispatcher>().enabled = enabled;
}

bool Touches::IsEnabled() {
    return RunState<Dispatcher>().enabled;
}

Node* Touches::HitTest(Vec2 point) {
    const auto top = TopmostAt(point);
    return top ? &top->item->node() : nullptr;
}

bool Touches::IsPointerOverInterface() {
    return RunState<Dispatcher>().landedOnInterface || HitTest(Input::PointerPosition());
}

void detail::DispatchTouches() {
    auto& [enabled, gesture, landedOnInterface] = RunState<Dispatcher>();
    const auto touch = Input::CurrentTouch();
    const bool lands = touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
    landedOnInterface = lands && TopmostAt(touch->position);
    if (!enabled) return End(gesture, Vec2{0});

    if (const float notches = Input::Wheel(); notches != 0) {
        NearestTarget(Touches::HitTest(Input::PointerPosition()),
                      [notches](TouchTarget& each) { return each.interactable && each.Wheeled(notches); });
    }

    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began: return Begin(gesture, touch->position);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Follow(gesture, touch->position);
        case TouchPhase::Ended: return Lift(gesture, touch->position);
        case TouchPhase::Cancelled: return End(gesture, Vec2{0});
    }
}

}  // namespace engine
