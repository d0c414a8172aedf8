#pragma once

namespace engine {

/// Game time follows the time scale and stands still at 0; real time does not.
enum class Clock { Game, Real };

/// The frame's times, in seconds.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// After a stall, a frame moves things on by no more than this. Now(Clock::Real) still counts the whole stall.
inline constexpr float kLongestFrame = 0.1f;

float Delta(Clock clock = Clock::Game);
/// Time since the launch.
double Now(Clock clock = Clock::Game);
/// Allows for rounding, so that sixty frames of a sixtieth make a second.
inline bool HasReached(double moment, Clock clock = Clock::Game) {
    return Now(clock) + 1e-5 >= moment;
}
long FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time

}  // namespace engine
