#pragma once

#include "app/prelude.h"

// The parts of the map-selection scene. Each screen is built into a node that fills the space between the two bars.
namespace game {

class PopupSelectHero;
class ScreenCommander;
class ScreenSelectMap;
class ScreenSolider;

ScreenSelectMap& BuildMapScreen(Node& page);
ScreenCommander& BuildCommanderScreen(Node& page);
ScreenSolider& BuildSoldierScreen(Node& page);
PopupSelectHero& BuildTeamPopup(Node& parent);

// Templates.
void BuildMapItem(Node& root);
void BuildEnemyItem(Node& root);
void BuildTeamCard(Node& root);
void BuildUpgradeCard(Node& root);

}  // namespace game
