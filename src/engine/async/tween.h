#pragma once

#include <functional>

#include "engine/async/ease.h"
#include "engine/async/routine.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a change over time. The tween plays from the moment it is made, on game time and with Ease::OutQuad
/// unless told otherwise, and reads its start value when it first moves. It ends when its owner (the thing it moves)
/// is destroyed or goes back to its pool. An empty or ended handle ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<detail::TweenState> state) : state_(state) {}

    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Unscaled() const;
    /// The duration that was given is a speed instead, in units a second.
    Tween SpeedBased() const;
    /// Waits for Restart, and stays for another Restart when it has finished.
    Tween Replayable() const;
    Tween OnUpdate(const Object& owner, std::function<void()> call) const;
    Tween OnComplete(const Object& owner, std::function<void()> call) const;

    bool IsPlaying() const;
    /// Ends it where it is, without OnComplete.
    void Kill() const;
    /// Jumps to the end and calls OnComplete. An endless loop has no end and goes on.
    void Complete() const;
    /// Goes back to the start value and waits.
    void Rewind() const;
    void Restart() const;

    /// Waits until the tween has finished or was killed.
    detail::Awaiter operator co_await() const;

protected:
    friend class Sequence;

    Ref<detail::TweenState> state_;
};

/// Tweens, pauses and calls on one timeline. The tweens that it is given follow its clock from then on. It can loop,
/// but only forwards.
class Sequence final : public Tween {
public:
    explicit Sequence(const Object& owner);

    Sequence Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> call) const;
};

Tween Animate(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
/// Tweens a number that lives as long as `owner` does, from whatever it is when the tween starts.
Tween Animate(const Object& owner, float& field, float to, float seconds);

/// These move Node::position.
Tween MoveTo(Node& node, Vec2 to, float seconds);
Tween MoveBy(Node& node, Vec2 offset, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveToWorld(Node& node, Vec2 to, float seconds);
Tween ScaleTo(Node& node, Vec2 to, float seconds);
Tween ScaleTo(Node& node, float to, float seconds);

/// A swing that dies away and leaves the node as it was, however many of them overlap.
Tween PunchScale(Node& node, Vec2 amount, float seconds, int swings = 3);
Tween PunchPosition(Node& node, Vec2 amount, float seconds, int swings = 3);

void KillTweens(const Object& owner);
void CompleteTweens(const Object& owner);

}  // namespace engine
