#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

namespace Utils {
/// Without a fade; see SceneFade for the usual way.
void LoadScene(std::string_view sceneName);
}  // namespace Utils

/// The move between two scenes: an overlay fades in on game time, the scene is replaced, and the overlay fades out.
/// It takes the touches meanwhile.
class SceneFade final : public Component {
public:
    static constexpr int kSortingOrder = 42000;

    /// Ignored while another move is under way. `rate` is in opacity a second.
    static void To(std::string sceneName, Color color = kBlack, float rate = 1.5f);
    static bool IsUnderWay();

private:
    Routine Run(Ref<Graphic> overlay, std::string sceneName, float rate);
};

}  // namespace game
