#pragma once

#include <vector>

#include "app/prelude.h"

namespace game {

class ScreenBase;

/// The map-selection scene's tabs, which show one of its screens at a time, and the scene's answer to the back key.
class SelectSceneTabs final : public Component {
public:
    struct Tab {
        Ref<ScreenBase> screen;
        Ref<Node> whenOpen, icon;
    };

    std::vector<Tab> tabs;
    int firstTab = 0;

    void Open(int index);

    void FirstFrame() override { Open(firstTab); }
    void Frame() override;
    void LateFrame() override;

private:
    void OnBack();

    int openTab_ = 0;
    /// A reward popup was open when the frame began, so the back key is its to answer.
    bool underPopup_ = false;
};

}  // namespace game
