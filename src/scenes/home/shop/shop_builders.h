#pragma once

#include "app/prelude.h"

namespace game {

struct HomeLayout;

/// The shop screen with the page that leads to it, the daily login, the video reward, and their popups.
void BuildShop(HomeLayout& home);

void BuildShopScreen(HomeLayout& home);
/// The daily shop's cards and their button, in a block of kDailyShopSize at the centre of `section`.
inline constexpr Vec2 kDailyShopSize{1000, 1170};
void BuildDailyShop(Node& section);

// The templates of the popups.
void BuildRewardPackBox(Node& root);
void BuildRewardStarterPackBox(Node& root);
void BuildDailyLogin(Node& root);

}  // namespace game
