#pragma once

// The two views of the loot slots.
namespace game {

struct HomeLayout;

void BuildLootBoxes(HomeLayout& home);
void BuildTransportPage(HomeLayout& home);

}  // namespace game
