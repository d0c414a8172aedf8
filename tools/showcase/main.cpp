/*
 * Shows the widget showcase in a window or, given --shot, saves one offscreen picture of it. Show
 * starts an engine on a temporary data folder, registers and loads the scene, then either runs the
 * window or steps a fixed number of frames before drawing. Faults are printed as they come and end
 * in exit code 1.
 */
#include <CLI/CLI.hpp>

#include "drive/temp_dir.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "platform/font.h"
#include "platform/offscreen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "showcase/showcase.h"

namespace {

using namespace engine;

/// Long enough for layouts to settle and for particles to be in the air.
constexpr int kFramesBeforeShot = 20;

struct Options {
    std::string shot, assetsDir, size = "540x960";
    int page = 0;
    bool dialog = false;
};

/// False when there was a fault.
bool Show(const Options& options) {
    const Vec2 pixels = platform::ParseSize(options.size);
    const auto font = platform::LoadFont();
    // Declared before the engine and so destroyed after it: the folder exists for the engine's
    // whole life.
    const drive::TempDir dataDir;
    std::optional<platform::Window> window;
    if (options.shot.empty()) window.emplace(pixels);

    bool faultless = true;
    Engine engine({.assetsDir = platform::FindAssetsDir(options.assetsDir),
                   .dataDir = dataDir.path(),
                   .clock = platform::SystemClock,
                   .font = font.get(),
                   .fault = [&faultless](std::string_view what) {
                       fmt::print(stderr, "{}\n", what);
                       faultless = false;
                   }});
    // A window may have other pixel dimensions than were asked for, as on a high-density display,
    // so its own size counts.
    engine.Resize(window ? window->PixelSize() : pixels);
    Log::SetEnabled(true);
    // The builder refers to `options`, so the scene can be loaded only while Show is running.
    Scenes::Register({"Showcase", [&](Node& scene) { game::BuildShowcase(scene, options.page, options.dialog); }});
    Scenes::Load("Showcase");

    if (window) {
        window->Run(engine);
        return faultless;
    }
    // Twenty steps of 1/60 make a third of a second of game time.
    for (int frame = 0; frame < kFramesBeforeShot; ++frame) engine.Step(1.f / 60);
    platform::OffscreenRenderer renderer(pixels);
    renderer.Draw();
    renderer.SavePng(options.shot);
    return faultless;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Every widget of Tarnvoss's interface, in a window or as a picture.", "tarnvoss-showcase");
    app.add_option("--shot", options.shot, "Write this PNG file instead of opening a window");
    // Pages count from 0, so the three pages allow 0 to 2.
    app.add_option("--page", options.page, "The page to open on")->check(CLI::Range(0, game::kShowcasePages - 1));
    app.add_flag("--dialog", options.dialog, "Open with the dialog showing");
    app.add_option("--size", options.size, "The window's or the picture's pixels")->capture_default_str();
    app.add_option("--assets", options.assetsDir, "The assets folder");
    CLI11_PARSE(app, argc, argv);

    try {
        return Show(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnvoss-showcase: {}\n", error.what());
        return 1;
    }
}
