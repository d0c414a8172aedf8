#pragma once

#include <string_view>

#include "scenes/kit/box.h"

// What the loot's builders share.
namespace game {

struct HomeLayout;
class Notify;

void BuildLootBoxes(HomeLayout& home);
void BuildTransportPage(HomeLayout& home);

/// A red badge with a number, hidden at first.
Notify& CountBadge(Node& parent, const kit::Box& box = {-16, -16, Anchor::TopRight});

}  // namespace game
