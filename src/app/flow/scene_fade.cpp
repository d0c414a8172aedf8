/*
 * Covers the screen, loads the next scene under the cover and uncovers it, from a routine on the
 * canvas itself.
 */
#include "app/flow/scene_fade.h"

#include "engine/core/scenes.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"

namespace game {

void Utils::LoadScene(std::string_view sceneName) {
    Scenes::Load(sceneName);
}

void SceneFade::To(std::string sceneName, Color color, float rate) {
    if (IsUnderWay()) return Log::Info("Already fading; the move to {} is ignored", sceneName);

    Node& canvas = AddScreenCanvas(Scenes::Current(), "SceneFade", kSortingOrder);
    // Without this the canvas, and the routine running on it, would go with the old scene.
    canvas.KeepAcrossScenes();
    auto& overlay = canvas.Add<ColorFill>(color.WithAlpha(0));
    overlay.blocksTouches = true;

    auto& fade = canvas.Add<SceneFade>();
    // IsUnderWay reads this reference, which turns false once Run has destroyed the node.
    RunState<Ref<SceneFade>>() = fade;
    fade.StartRoutine(fade.Run(overlay, std::move(sceneName), rate));
}

bool SceneFade::IsUnderWay() {
    return static_cast<bool>(RunState<Ref<SceneFade>>());
}

Routine SceneFade::Run(Ref<Graphic> overlay, std::string sceneName, float rate) {
    // At the default rate of 1.5 each fade lasts 1 / 1.5, about 0.67 seconds; rate must not be 0.
    co_await Fade(overlay, 1, 1 / rate).Ease(Ease::Linear);
    Scenes::Load(sceneName);
    co_await NextFrame();
    co_await Fade(overlay, 0, 1 / rate).Ease(Ease::Linear);
    node().Destroy();
}

}  // namespace game
