#pragma once

#include "app/prelude.h"

namespace game {

struct HomeLayout;
class UIHeroSelected;
class UIManager;

/// The hero upgrade screen, the line-up screen, the team board and the level popups.
void BuildArmy(HomeLayout& home);

void BuildHeroScreen(HomeLayout& home);
UIHeroSelected& BuildLineUpScreen(HomeLayout& home);
void BuildTeamBoard(Node& page, UIHeroSelected& lineUpScreen);

/// The level-up popup and the keeper of the levels' packs. The manager also needs an OpenLootBox.
void BuildLevelUps(UIManager& manager);
void BuildUnlockSkillHeroPopup(Node& root);

}  // namespace game
