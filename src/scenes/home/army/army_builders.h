#pragma once

#include "app/prelude.h"

namespace game {

struct HomeLayout;
class UIHeroSelected;

/// The hero upgrade screen, the line-up screen, the team board and the two popups below.
void BuildArmy(HomeLayout& home);

void BuildHeroScreen(HomeLayout& home);
UIHeroSelected& BuildLineUpScreen(HomeLayout& home);
void BuildTeamBoard(Node& page, UIHeroSelected& lineUpScreen);

// The templates of the popups.
void BuildPlayerLevelUpBox(Node& root);
void BuildUnlockSkillHeroPopup(Node& root);

}  // namespace game
