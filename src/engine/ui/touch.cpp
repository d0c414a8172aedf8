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
    bool hasTravelled = false;
};

struct Dispatcher {
    bool enabled = true;
    Gesture gesture;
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
    }
    return nullptr;
}

TouchTarget* NearestTarget(const Node* node) {
    return NearestTarget(node, [](const TouchTarget&) { return true; });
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

void Follow(Gesture& gesture, Vec2 point) {
    if (const float seconds = Time::Delta(Clock::Real); seconds > 0) {
        gesture.velocity =
            Lerp(gesture.velocity, (point - gesture.last) / seconds, Clamp01(seconds * kVelocityResponse));
    }
    gesture.last = point;

    if (const Vec2 way = point - gesture.start; !gesture.hasTravelled && Length(way) > kDragThreshold) {
        gesture.hasTravelled = true;
        const Axis axis = std::abs(way.x) > std::abs(way.y) ? Axis::Horizontal : Axis::Vertical;
        gesture.dragger = NearestTarget(
            gesture.hit.get(), [axis](const TouchTarget& each) { return each.interactable && each.Drags(axis); });
        if (!gesture.dragger) return;
        Release(gesture);
        gesture.dragger->DragBegan(gesture.start);
    }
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
    return HitTest(Input::PointerPosition());
}

void detail::DispatchTouches() {
    auto& [enabled, gesture] = RunState<Dispatcher>();
    if (!enabled) return End(gesture, Vec2{0});

    if (const float notches = Input::Wheel(); notches != 0) {
        NearestTarget(Touches::HitTest(Input::PointerPosition()),
                      [notches](TouchTarget& each) { return each.interactable && each.Wheeled(notches); });
    }

    const auto touch = Input::CurrentTouch();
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
