#pragma once

#include <string>
#include <vector>

#include "data/kinds.h"

/// What the player does for the soldiers. Each errand starts and ends on the home page.
namespace campaign {

class Hands;

using Team = std::vector<game::CharacterType>;

/// The best blocker, shooter and supporter, and one more. Each defeat brings another kind into that last slot.
Team ChooseTeam(int defeats);
/// "Fighter 3, Archer 2"
std::string Describe(const Team& team);

void LineUp(Hands& hands, const Team& team);
/// The team comes first; the others get what gold is left over.
void UpgradeSoldiers(Hands& hands);
void BuyDailyCards(Hands& hands);

}  // namespace campaign
