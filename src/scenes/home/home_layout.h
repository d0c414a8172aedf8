#pragma once

#include "scenes/common/top_bar.h"
#include "ui/framework/ui_manager.h"

namespace game {

inline constexpr float kTabBarHeight = 210;
inline constexpr Vec2 kLootBoxesSize{1040, 300};
inline constexpr Vec2 kHomeSpotSize{170, 190};

/// The places that the home scene's frame leaves for each feature to fill.
struct HomeLayout {
    UIManager& manager;

    /// Each page is clipped and fills the space between the top bar and the tabs: 1080 x 1560 on a 9:16 screen, and
    /// taller or wider on others. Its owner gives it a background.
    Node& basePage;
    Node& teamPage;
    Node& homePage;
    Node& transportPage;
    Node& shopPage;

    /// On the home page: kLootBoxesSize along its foot, and kHomeSpotSize in each of its upper corners.
    Node& lootBoxes;
    Node& dailyLoginSpot;
    Node& videoRewardSpot;
    /// Where the icons of a newly won pack fly from, and to.
    Node& fightButton;
    Node& lootTab;

    /// The whole display, over the pages and tabs but under the top bar: leave kTopBarHeight free.
    Node& screens;
    /// The whole display, over the top bar and under the popups, for panels that are not pooled.
    Node& overlay;

    /// Raised once a visit, when the daily login may open by itself.
    Signal<>& dailyLoginCue;

    template <class T>
    void AddPopup(std::function<void(Node&)> build) {
        manager.AddPopup<T>(std::move(build));
    }
    void AddScreen(UIScreenBase& screen) { manager.screenOnScenes.emplace_back(screen); }
};

}  // namespace game
