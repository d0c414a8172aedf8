#pragma once

#include "app/flow/base_scenes.h"

namespace game {

/// The root of the home scene: the menu that folds out of the top bar, and the way to the map selection.
class MainHomeScene final : public BaseScenes {
public:
    Ref<Button> btMenu, btSettings;

    void OnClickMenu();
    void OnClickSettings();
    void OnClickBattle();
    /// Folds the menu away.
    void RefreshUI();

    void FirstFrame() override;
};

}  // namespace game
