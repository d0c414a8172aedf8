/*
 * Turns touch, key, text and wheel events into a picture that holds for one frame. The Queue
 * functions gather what happens, BeginInputFrame moves it into the frame's state, and the Input
 * functions read that state. Touch events leave their queue one per frame, while keys, text and
 * wheel notches arrive together.
 */
#include "engine/core/input.h"

#include <deque>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"

namespace engine {

namespace {

struct TouchEvent {
    TouchPhase phase;
    Vec2 pixel;
};

struct Keyboard {
    unsigned pressed = 0, released = 0;
    std::string text;
    float wheel = 0;
};

struct KeyCapture {
    Ref<const Object> reader;
};

bool MayReadKeys(const Object* reader) {
    // The captor is held by a Ref, so once it is destroyed this tests false and keys are open to
    // everyone again.
    const auto& captor = RunState<KeyCapture>().reader;
    return !captor || captor.get() == reader;
}

struct InputState {
    std::deque<TouchEvent> queue;
    /// As of the last event queued, and as of this frame.
    bool queuedDown = false;
    std::optional<TouchPhase> phase;
    Vec2 pixel{0};
    Keyboard incoming, current;
};

unsigned Bit(Key key) {
    return 1u << static_cast<int>(key);
}

bool IsLift(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

void detail::QueueTouch(TouchPhase phase, Vec2 pixel) {
    auto& input = RunState<InputState>();
    if (phase == TouchPhase::Began) {
        // A new touch first ends one that is still down, so a second Began gives Cancelled, then
        // Began. With nothing down, the cancel is dropped by the check below.
        CancelTouch();
    } else if (!input.queuedDown) {
        return;
    }
    input.queuedDown = !IsLift(phase);
    // Moves in a row collapse into the latest, so they take one frame: Began, Moved, Moved, Ended
    // plays out over three.
    if (phase == TouchPhase::Moved && !input.queue.empty() && input.queue.back().phase == phase) input.queue.pop_back();
    input.queue.push_back({phase, pixel});
}

void detail::CancelTouch() {
    const auto& input = RunState<InputState>();
    QueueTouch(TouchPhase::Cancelled, input.queue.empty() ? input.pixel : input.queue.back().pixel);
}

void detail::QueueKey(Key key, bool down) {
    auto& keyboard = RunState<InputState>().incoming;
    (down ? keyboard.pressed : keyboard.released) |= Bit(key);
}

void detail::QueueText(std::string_view text) {
    RunState<InputState>().incoming.text += text;
}

void detail::QueueWheel(float notches, Vec2 pixel) {
    auto& input = RunState<InputState>();
    if (input.queuedDown) return;
    input.incoming.wheel += notches;
    input.pixel = pixel;
}

void detail::BeginInputFrame() {
    auto& input = RunState<InputState>();
    // Emptying what has come in makes a key press show for one frame only.
    input.current = std::exchange(input.incoming, {});
    if (input.queue.empty()) {
        // With no new event a held touch becomes Stationary, and a lifted one, already seen for a
        // frame, disappears.
        input.phase = input.phase && !IsLift(*input.phase) ? std::optional(TouchPhase::Stationary) : std::nullopt;
        return;
    }
    const TouchEvent event = input.queue.front();
    input.queue.pop_front();
    const bool stoodStill = event.phase == TouchPhase::Moved && event.pixel == input.pixel;
    input.phase = stoodStill ? TouchPhase::Stationary : event.phase;
    input.pixel = event.pixel;
}

std::optional<Touch> Input::CurrentTouch() {
    const auto& phase = RunState<InputState>().phase;
    if (!phase) return std::nullopt;
    return Touch{*phase, PointerPosition()};
}

Vec2 Input::PointerPosition() {
    return Screen::PixelToWorld(RunState<InputState>().pixel);
}

// While a captor lives, the default null reader gets false.
bool Input::KeyPressed(Key key, const Object* reader) {
    return MayReadKeys(reader) && (RunState<InputState>().current.pressed & Bit(key));
}

bool Input::KeyReleased(Key key, const Object* reader) {
    return MayReadKeys(reader) && (RunState<InputState>().current.released & Bit(key));
}

void Input::CaptureKeys(const Object& reader) {
    RunState<KeyCapture>().reader = reader;
}

const std::string& Input::TypedText() {
    return RunState<InputState>().current.text;
}

float Input::Wheel() {
    return RunState<InputState>().current.wheel;
}

}  // namespace engine
