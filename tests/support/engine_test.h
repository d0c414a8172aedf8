#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/engine.h"
#include "support/paths.h"

namespace test {

/// A running engine with an empty scene, a data folder of its own and no window. The screen is the canvas, pixel for
/// unit, and every character is half an em wide. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Drops the engine without a quit and starts another on `host`, with the same data folder.
    void Restart();
    engine::Node& scene();

    void Step(int frames = 1);
    void Run(float seconds);
    std::vector<std::string> TakeFaults();

    /// Touches at world points, stepping the frames that they take.
    void Send(engine::TouchPhase phase, engine::Vec2 point);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    TempDir dataDir;
    /// The device clock, which Step moves on. It starts at 2027-01-04 09:00 UTC.
    std::int64_t clockMicroseconds = 1'799'053'200'000'000;
    engine::Host host;
    std::vector<std::string> logLines;
    std::optional<engine::Engine> app;

private:
    std::vector<std::string> faults_;
};

}  // namespace test
