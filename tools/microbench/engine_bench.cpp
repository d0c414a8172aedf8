/*
 * Times the engine under three loads: many moving sprites, animated skeletons and crowded trigger
 * boxes. Each benchmark builds its own Engine from BareHost, with the same seed, and fills the
 * current scene with Wanderers. The first two go through MeasureFrames, which steps and draws
 * offscreen, while the third only steps.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/world/collider.h"
#include "engine/world/skeleton.h"
#include "engine/world/sprite.h"
#include "platform/offscreen.h"
#include "platform/stopwatch.h"
#include "platform/system.h"

namespace {

using namespace engine;

constexpr Vec2 kScreen{540, 960};
constexpr float kFrame = 1.f / 60;
constexpr int kUnits = 60;

Host BareHost() {
    return {.assetsDir = platform::FindAssetsDir(), .seed = 1, .clock = platform::SystemClock};
}

/// Flies about and bounces off the edges of an area.
class Wanderer final : public Component {
public:
    explicit Wanderer(Rect area) : area_(area) {}

    void Created() override { node().position = area_.At({Random().Value(), Random().Value()}); }

    void Frame() override {
        // Tests the next position before moving. The whole velocity is reversed, not just the axis
        // that hit the edge: (0.6, 0.3) becomes (-0.6, -0.3), so a node goes back along its own
        // line.
        if (!area_.Contains(node().position + velocity_ * Time::Delta())) velocity_ = -velocity_;
        node().position += velocity_ * Time::Delta();
    }

private:
    Rect area_;
    Vec2 velocity_ = Random().InsideUnitCircle();
};

Node& AddWanderer(const Rect& area) {
    Node& node = Scenes::Current().AddChild("Wanderer");
    node.Add<Wanderer>(area);
    return node;
}

/// The time is the whole frame's; "our_ms" is the update and the draw list.
void MeasureFrames(benchmark::State& state, Engine& engine) {
    platform::OffscreenRenderer renderer(kScreen);
    // Drawn once ahead of the loop, so the cost of the first draw stays out of the timing.
    platform::FrameStats frame = renderer.Draw();
    double ours = 0;
    for (auto _ : state) {
        const platform::Stopwatch update;
        engine.Step(kFrame);
        // Read before Draw, so that the stopwatch covers the update alone. Draw then reports its
        // own share, and the rest of the drawing shows only in the benchmark's time.
        ours += update.Milliseconds();
        frame = renderer.Draw();
        ours += frame.ourMilliseconds;
    }
    // The sum is divided by the iterations: 300 ms over 100 of them is reported as 3. The two
    // counters below describe the last frame only.
    state.counters["our_ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = frame.quads;
    state.counters["draw_calls"] = frame.drawCalls;
}

void MovingQuads(benchmark::State& state) {
    Engine engine(BareHost());
    engine.Resize(kScreen);
    const std::vector<std::string> pictures{"ui/dot", "ui/badge-red", "ui/badge-blue", "ui/sparkle"};
    // The range is the 1500 given to Arg below, so each of the values 0, 1 and 2 goes to 500
    // sprites.
    for (int i = 0; i < state.range(); ++i) {
        AddWanderer(Screen::WorldRect()).Add<Sprite>(Random().Pick(pictures), i % 3);
    }
    MeasureFrames(state, engine);
}

void AnimatedFigures(benchmark::State& state) {
    Engine engine(BareHost());
    engine.Resize(kScreen);
    Scenes::Current().AddChild("Field").Add<Sprite>("battle/forest", -1);
    const std::vector<std::string> rigs{"fighter", "archer", "wizard", "priest"};
    for (int i = 0; i < kUnits; ++i) {
        auto& figure =
            AddWorldCanvas(AddWanderer(Screen::WorldRect()), "Figure").Add<Skeleton>(Random().Pick(rigs), "3");
        figure.sortByHeight = true;
        figure.Play("attack", Playback::Loop);
    }
    MeasureFrames(state, engine);
}

/// Units crowded on a board, each with a body and two boxes that look for bodies.
void TriggerStep(benchmark::State& state) {
    // These are separate bits of a mask. Finders sense only kBody and bodies sense nothing, so
    // finders do not look for each other.
    constexpr unsigned kBody = 1, kFinder = 2;
    Engine engine(BareHost());
    for (int i = 0; i < kUnits; ++i) {
        Node& unit = AddWanderer(Rect::Around(Vec2{0}, {5, 8}));
        unit.Add<BoxCollider>(Vec2{0.5f}).senses = 0;
        for (const Vec2 size : {Vec2{0.8f}, Vec2{0.8f, 2.4f}}) {
            auto& finder = unit.AddChild("Finder").Add<BoxCollider>(size);
            finder.layers = kFinder;
            finder.senses = kBody;
        }
    }
    // An untimed first step keeps the work of starting up out of the measurement.
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(Time::kFixedStep);
}

// Wall time also counts the waiting that drawing may cause, which CPU time would leave out.
BENCHMARK(MovingQuads)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnimatedFigures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
