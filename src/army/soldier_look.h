#pragma once

#include <string>

#include "app/prelude.h"
#include "data/kinds.h"

// How a kind looks and reads on the army's screens.
namespace game {

struct CharacterVisualData;

/// The kinds that the screens have a card for.
inline constexpr int kSoldierKinds = 10;

/// Throws for a kind that has no row.
const CharacterVisualData& VisualOf(CharacterType type);

/// "1" up to level 4, "2" up to level 9, and "3" from there on.
std::string SkinOf(int level);
const std::string& PortraitOf(CharacterType type, int level);
/// The frame in the colour of the soldier's class.
const std::string& ClassBoxOf(CharacterType type);
/// In the player's language.
std::string ClassName(ClassType type);

/// Shows the rig in that skin, breathing.
void ShowFigure(Skeleton& figure, const std::string& rig, const std::string& skin);
/// Shows the soldier as it looks at its saved level.
void ShowSoldier(Skeleton& figure, CharacterType type);

/// Without the noise in a float's last digit: 15.6, 100.
std::string StatText(float value);

}  // namespace game
