/*
 * Plays values over time: the functions at the end build a TweenState from a readStart and an
 * apply closure, and hand out Tween handles to it. The run's Tweens list owns the states. Once per
 * call, RunTweens adds the time passed to each playing tween that is outside a sequence and passes
 * the sum to Seek, which turns it into a cycle and a progress for Show. A sequence is a TweenState
 * with steps instead of an apply, and its Show seeks its member tweens in turn. Ended states stay
 * in the list until RunTweens has finished its walk.
 */
#include "engine/async/tween.h"

#include <numbers>
#include <optional>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/run_state.h"

namespace engine {

struct detail::TweenState final : Object {
    /// One entry of a sequence: a tween or a call.
    struct Step {
        float start;
        Ref<TweenState> tween;
        std::function<void()> call;
        bool done = false;
    };

    TweenState(const Object& owner, float seconds) : lease(owner), duration(seconds) {}

    // A member lives no longer than its sequence. inSequence stays set when the sequence has been
    // freed, so an empty reference then means dead and not independent.
    bool IsAlive() const { return !killed && lease && (!inSequence || (sequence && sequence->IsAlive())); }
    // An endless loop counts as one run. A delay of 0.5, a duration of 2 and 3 loops give 6.5.
    float Span() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    /// Shows the tween `time` seconds after its start, and answers whether that is its end.
    bool Seek(double time) {
        time -= delay;
        if (time < 0) return false;
        Begin();

        // The small margin lets a sum of frame times that falls just short of the end still count
        // as the end.
        const bool isOver = loops != kForever && time + 1e-5 >= double{duration} * loops;
        // With a duration of 2 and 3 loops, time 5 gives cycle 2 and progress 0.5. At time 6 the
        // tween is over and stays in cycle 2 with progress 1, rather than entering a cycle 3.
        const int cycle = isOver ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
        float progress = isOver || duration <= 0 ? 1 : static_cast<float>(time / duration - cycle);
        // A frame may jump over the end of a round, so the steps still open are played to their
        // end before they are reset for the next one.
        if (cycle != std::exchange(lastCycle, cycle) && !steps.empty()) {
            Show(1);
            ResetSteps();
        }
        // Odd cycles run backwards, so a yoyo of 2 loops ends on its start value.
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
        Show(progress);
        onUpdate();
        return isOver;
    }

    // Reads the start value once. Rewind leaves begun set, so a replay runs from the same start.
    // For a speed, duration holds units a second until here: a distance of 300 at 100 becomes 3
    // seconds.
    void Begin() {
        if (std::exchange(begun, true) || !readStart) return;
        const float distance = readStart();
        if (speedBased) duration = duration > 0 ? distance / duration : 0;
    }

    void Show(float progress) {
        if (apply) apply(curve ? curve->Evaluate(progress) : Evaluate(ease, progress));
        const float time = progress * duration;
        // A step may add steps or kill this sequence, hence the index and the check on each pass.
        for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            if (steps[i].done || steps[i].start > time) continue;
            // The call is copied, because steps may grow and move while it runs.
            if (const auto call = steps[i].call) {
                // Set before the call, so that a call which completes the sequence does not run
                // itself again.
                steps[i].done = true;
                call();
            } else if (TweenState* tween = steps[i].tween.get(); tween && tween->IsAlive()) {
                // At the end a member is sent well past its own span, so that rounding cannot
                // leave it unfinished.
                steps[i].done = tween->Seek(progress == 1 ? tween->Span() + 1 : time - steps[i].start);
                // Finish is not used here: it would kill the member, which a looping sequence
                // needs again.
                if (steps[i].done) tween->onComplete();
            }
        }
    }

    // Goes from last to first, so that where several steps change one value the earliest start
    // wins. After moves from 0 to 10 and 10 to 30, it sets 10 and then 0.
    void ResetSteps() {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            step->done = false;
            if (step->tween && step->tween->IsAlive()) step->tween->Rewind();
        }
    }

    void Rewind() {
        elapsed = lastCycle = 0;
        ResetSteps();
        // Before Begin there is no start value to go back to. Easing is passed over, so a curve
        // that does not begin at 0 still gives the exact start.
        if (begun && apply) apply(0);
    }

    void Finish() {
        playing = false;
        // Both flags change before onComplete, so the callback finds the tween stopped and may
        // restart a replayable one.
        killed = killed || !replayable;
        onComplete();
    }

    Lease lease;
    float duration, delay = 0;
    double elapsed = 0;
    int loops = 1, lastCycle = 0;
    LoopType loopType = LoopType::Restart;
    engine::Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Clock clock = Clock::Game;
    bool playing = true, killed = false, begun = false, speedBased = false, replayable = false;

    /// Takes the start value, and gives the distance from there to the end value.
    std::function<float()> readStart;
    /// Takes the eased progress.
    std::function<void(float)> apply;
    Callback<> onUpdate, onComplete;
    /// The field that a punch swings.
    const void* punched = nullptr;

    std::vector<Step> steps;
    // Where the last appended tween starts, which is where Join puts the next.
    float lastAppendedAt = 0;
    bool inSequence = false;
    Ref<TweenState> sequence;
};

namespace {

using detail::TweenState;
using Tweens = std::vector<std::unique_ptr<TweenState>>;

// Each state has its own allocation, so references to it hold while the list grows. A negative
// duration becomes 0.
TweenState& NewTween(const Object& owner, float seconds) {
    return *RunState<Tweens>().emplace_back(std::make_unique<TweenState>(owner, std::max(seconds, 0.f)));
}

template <class Matches, class Visit>
void ForEachTween(Matches matches, Visit visit) {
    auto& tweens = RunState<Tweens>();
    // The count is taken first, so tweens made during the walk are not visited by it. Nothing may
    // be erased from the list meanwhile.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsAlive() && matches(*tweens[i])) visit(*tweens[i]);
    }
}

/// `target` gives the end value from the start value.
template <class Get, class Target, class Set>
Tween Between(const Object& owner, float seconds, Get get, Target target, Set set) {
    using Value = decltype(get());
    // Shared, because readStart fills the pair and apply reads it from another closure.
    const auto ends = std::make_shared<std::pair<Value, Value>>();
    TweenState& tween = NewTween(owner, seconds);
    tween.readStart = [=] {
        ends->first = get();
        ends->second = target(ends->first);
        if constexpr (std::is_same_v<Value, float>) {
            return std::abs(ends->second - ends->first);
        } else {
            return Length(ends->second - ends->first);
        }
    };
    tween.apply = [=](float t) { set(Lerp(ends->first, ends->second, t)); };
    return Tween(tween);
}

// Keeps a reference to the field, which must therefore live as long as the owner.
template <class Value>
Tween FieldTo(const Object& owner, Value& field, Value to, float seconds) {
    return Between(
        owner, seconds, [&field] { return field; }, [to](Value) { return to; }, [&field](Value v) { field = v; });
}

template <class Value>
Tween Punch(Node& node, Value& field, Value amount, float seconds, int swings) {
    // An earlier punch on the field is completed first, which puts the field back at rest.
    // Otherwise the new one would take a swung value for its rest.
    ForEachTween([&](const TweenState& other) { return other.punched == &field && !other.replayable; },
                 [](TweenState& other) { Tween(other).Complete(); });

    const auto rest = std::make_shared<Value>();
    TweenState& tween = NewTween(node, seconds);
    tween.ease = Ease::Linear;
    tween.punched = &field;
    tween.readStart = [&field, rest] {
        *rest = field;
        return 0.f;
    };
    tween.apply = [&field, rest, amount, swings](float t) {
        // With 3 swings, t = 0.5 gives -1 * 0.5, half the amount the other way. At t = 1 the last
        // factor is 0, so the field is back at rest.
        field = *rest + amount * std::sin(t * static_cast<float>(swings) * std::numbers::pi_v<float>) * (1 - t);
    };
    return Tween(tween);
}

template <class Change>
Tween With(const Ref<TweenState>& state, Change change) {
    if (state) change(*state);
    return Tween(state);
}

void Insert(TweenState& sequence, float start, TweenState& tween) {
    tween.inSequence = true;
    tween.sequence = sequence;
    // The timeline needs a duration now, so a speed is measured over the way as it is now.
    if (tween.speedBased) {
        tween.Begin();
        // The speed is now a duration and must not be converted again, but the start value is read
        // afresh when the step plays.
        tween.speedBased = tween.begun = false;
    }
    sequence.steps.push_back({start, tween});
    // The span is taken now, so a delay or loops must be set on the tween before it is inserted.
    sequence.duration = std::max(sequence.duration, start + tween.Span());
}

}  // namespace

Tween Tween::Ease(engine::Ease ease) const {
    return With(state_, [&](TweenState& tween) { tween.ease = ease; });
}

// A curve wins over an ease, whichever was set last.
Tween Tween::Ease(Curve curve) const {
    return With(state_, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With(state_, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With(state_, [&](TweenState& tween) {
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::Unscaled() const {
    // Means nothing inside a sequence, whose own clock drives its members.
    return With(state_, [](TweenState& tween) { tween.clock = Clock::Real; });
}

Tween Tween::SpeedBased() const {
    return With(state_, [](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::Replayable() const {
    return With(state_, [](TweenState& tween) {
        tween.replayable = true;
        tween.playing = false;
    });
}

Tween Tween::OnUpdate(const Object& owner, std::function<void()> call) const {
    return With(state_, [&](TweenState& tween) { tween.onUpdate = {owner, std::move(call)}; });
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> call) const {
    return With(state_, [&](TweenState& tween) { tween.onComplete = {owner, std::move(call)}; });
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsAlive() && state_->playing;
}

void Tween::Kill() const {
    if (state_) state_->killed = true;
}

void Tween::Complete() const {
    if (!IsPlaying() || state_->loops == kForever) return;
    // Span needs the real duration, which a speed-based tween has only after Begin.
    state_->Begin();
    // Cleared first, so that a callback which calls Complete again returns at once.
    state_->playing = false;
    state_->Seek(state_->Span() + 1);
    state_->Finish();
}

void Tween::Rewind() const {
    if (!state_ || !state_->IsAlive()) return;
    state_->playing = false;
    state_->Rewind();
}

void Tween::Restart() const {
    Rewind();
    if (state_) state_->playing = true;
}

detail::Awaiter Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(const Object& owner) : Tween(NewTween(owner, 0)) {}

// After tweens of 1 and 2 seconds the second starts at 1 and the duration is 3. A Join then starts
// at 1 too.
Sequence Sequence::Append(Tween tween) const {
    if (state_) state_->lastAppendedAt = state_->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    if (state_ && tween.state_) Insert(*state_, state_->lastAppendedAt, *tween.state_);
    return *this;
}

// Moves the next Append or Call, but not a Join.
Sequence Sequence::Wait(float seconds) const {
    if (state_) state_->duration += seconds;
    return *this;
}

Sequence Sequence::Call(std::function<void()> call) const {
    if (state_) state_->steps.push_back({state_->duration, nullptr, std::move(call)});
    return *this;
}

Tween Animate(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(
        owner, seconds, [from] { return from; }, [to](float) { return to; }, std::move(set));
}

Tween Animate(const Object& owner, float& field, float to, float seconds) {
    return FieldTo(owner, field, to, seconds);
}

Tween MoveTo(Node& node, Vec2 to, float seconds) {
    return FieldTo(node, node.position, to, seconds);
}

// The end is worked out from the position at the first move, not at the time of this call.
Tween MoveBy(Node& node, Vec2 offset, float seconds) {
    return Between(
        node, seconds, [&node] { return node.position; }, [offset](Vec2 from) { return from + offset; },
        [&node](Vec2 position) { node.position = position; });
}

Tween MoveXTo(Node& node, float x, float seconds) {
    return FieldTo(node, node.position.x, x, seconds);
}

Tween MoveYTo(Node& node, float y, float seconds) {
    return FieldTo(node, node.position.y, y, seconds);
}

Tween MoveToWorld(Node& node, Vec2 to, float seconds) {
    return Between(
        node, seconds, [&node] { return node.WorldPosition(); }, [to](Vec2) { return to; },
        [&node](Vec2 point) { node.SetWorldPosition(point); });
}

Tween ScaleTo(Node& node, Vec2 to, float seconds) {
    return FieldTo(node, node.scale, to, seconds);
}

Tween ScaleTo(Node& node, float to, float seconds) {
    return ScaleTo(node, Vec2{to}, seconds);
}

Tween PunchScale(Node& node, Vec2 amount, float seconds, int swings) {
    return Punch(node, node.scale, amount, seconds, swings);
}

Tween PunchPosition(Node& node, Vec2 amount, float seconds, int swings) {
    return Punch(node, node.position, amount, seconds, swings);
}

void KillTweens(const Object& owner) {
    ForEachTween([&](const TweenState& tween) { return tween.lease.IsHeldBy(owner); },
                 [](TweenState& tween) {
                     // A punch stopped halfway would leave the node displaced, while other tweens
                     // stay where they are.
                     if (tween.punched && tween.playing) tween.Rewind();
                     tween.killed = true;
                 });
}

void CompleteTweens(const Object& owner) {
    ForEachTween([&](const TweenState& tween) { return tween.lease.IsHeldBy(owner) && !tween.inSequence; },
                 [](TweenState& tween) { Tween(tween).Complete(); });
}

void detail::RunTweens() {
    const float gameDelta = Time::Delta(Clock::Game), realDelta = Time::Delta(Clock::Real);
    ForEachTween([](const TweenState& tween) { return tween.playing && !tween.inSequence; },
                 [&](TweenState& tween) {
                     try {
                         tween.elapsed += tween.clock == Clock::Game ? gameDelta : realDelta;
                         // Seek runs callbacks that may have completed, rewound or killed the
                         // tween, and then it must not finish here as well.
                         if (tween.Seek(tween.elapsed) && tween.playing && tween.IsAlive()) tween.Finish();
                     } catch (const std::exception& error) {
                         tween.killed = true;
                         ReportFault(fmt::format("a tween: {}", error.what()));
                     }
                 });
    // Members of an ended sequence go too, as IsAlive follows the sequence.
    std::erase_if(RunState<Tweens>(), [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
