/*
 * Drives the engine by hand in fixed frames, with the clock, font, log and fault sink supplied by
 * the fixture, so results do not depend on real time. A restart builds a new app from the same
 * `host` and data folder. Faults collect across restarts and fail the test at its end unless
 * `TakeFaults` has removed them.
 */
#include "support/engine_test.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/font.h"

namespace test {

using namespace engine;

namespace {

class EvenFont final : public Font {
public:
    bool HasGlyph(char32_t) const override { return true; }
    float Advance(char32_t) const override { return 0.5f; }
    float Kerning(char32_t, char32_t) const override { return 0; }
    float CapHeight() const override { return 0.7f; }
};

EvenFont evenFont;

}  // namespace

EngineTest::EngineTest() {
    host = {.assetsDir = SourcePath("assets"),
            .dataDir = dataDir.path(),
            .seed = 1,
            .clock = [this] { return clockMicroseconds; },
            .font = &evenFont,
            .log = [this](std::string_view line) { logLines.emplace_back(line); },
            .fault = [this](std::string_view what) { faults_.emplace_back(what); }};
    Restart();
}

EngineTest::~EngineTest() {
    // Reset first, so that faults raised during shutdown are reported too.
    app.reset();
    for (const auto& fault : faults_) ADD_FAILURE() << "Unexpected fault: " << fault;
}

void EngineTest::Restart() {
    app.reset();
    app.emplace(host);
}

Node& EngineTest::scene() {
    return Scenes::Current();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame that reads it; a frame of 1/60 second adds 16667
        // microseconds.
        clockMicroseconds += std::lround(kFrame * 1e6);
        app->Step(kFrame);
    }
}

void EngineTest::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(faults_, {});
}

void EngineTest::Send(TouchPhase phase, Vec2 point) {
    app->SendTouch(phase, Screen::WorldToPixel() * point);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Send(TouchPhase::Began, point);
    Send(TouchPhase::Ended, point);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Send(TouchPhase::Began, from);
    // Starts at 1 and ends on `to` exactly: four frames give 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= frames; ++i) Send(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
    Send(TouchPhase::Ended, to);
}

}  // namespace test
