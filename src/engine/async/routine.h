#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Tween;

namespace detail {

struct RunningRoutine;

/// What a suspended routine is waiting for. It always waits at least until the next pass.
struct Wait {
    bool endOfFrame = false;
    Clock clock = Clock::Game;
    double until = 0;
    std::function<bool()> condition;
};

/// Suspends the routine that is running now.
void Suspend(std::coroutine_handle<> frame, Wait wait);

class Awaiter {
public:
    explicit Awaiter(Wait wait) : wait_(std::move(wait)) {}

    bool await_ready() const { return wait_.condition && wait_.condition(); }
    void await_suspend(std::coroutine_handle<> frame) { Suspend(frame, std::move(wait_)); }
    void await_resume() const {}

private:
    Wait wait_;
};

}  // namespace detail

/// A sequence that is spread over frames, run by Component::StartRoutine. It can `co_await` the waits below, a Tween
/// or another Routine. Take parameters by value and hold Refs, not references, across a wait. A lambda with captures
/// cannot be a routine, because the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// A started routine. An empty handle behaves as one whose routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<detail::RunningRoutine> routine) : routine_(routine) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Component;

    void Begin() const;

    Ref<detail::RunningRoutine> routine_;
};

namespace detail {
/// Takes the routine in without running any of it yet.
RoutineHandle AddRoutine(const Object& owner, Routine routine);
}  // namespace detail

[[nodiscard]] detail::Awaiter Seconds(float seconds);
[[nodiscard]] detail::Awaiter RealSeconds(float seconds);
[[nodiscard]] detail::Awaiter NextFrame();
[[nodiscard]] detail::Awaiter EndOfFrame();
/// Checked at once and then every frame. Let the lambda capture by reference: GCC 12 destroys other captures twice
/// inside a `co_await` expression.
[[nodiscard]] detail::Awaiter Until(std::function<bool()> condition);

}  // namespace engine
