#pragma once

#include "app/prelude.h"

namespace game {

class HousePopup;
struct HomeLayout;

/// The village on the base page, and the popup that its buildings open.
void BuildBase(HomeLayout& home);

/// Closed until a building opens it.
HousePopup& BuildHousePopup(Node& overlay);

}  // namespace game
