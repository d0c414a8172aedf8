#pragma once

#include <vector>

#include "scenes/kit/box.h"

// The pieces that the army's screens share, at home and in the map-selection scene.
namespace game {

class SoldierCard;
class SoldierDetails;

struct CardParts {
    /// Sinks while the card is pressed.
    Node& face;
    /// The dark plate behind the level.
    Node& levelPlate;
    Image& cover;
    GreyOut& grey;
};

enum class CardFoot { Level, ExpBar };

/// Makes `card`'s node a card of that size, and wires all of SoldierCard but `objSelect`.
CardParts BuildSoldierCard(SoldierCard& card, Vec2 size, CardFoot foot);
/// The food cost, on the parent's top left corner.
Label& BuildCostTag(Node& parent);
/// The tick on a card whose kind is in the line-up.
void BuildChosenMark(Node& parent);
Node& BuildSelectionFrame(Node& parent, std::string name, const kit::Box& box);

/// A wooden shelf across the foot of the screen. It runs out past three edges.
Node& BuildRoster(Node& body, float height);
/// A pedestal with a figure on it. `feet` is where the figure stands.
Skeleton& BuildStandingFigure(Node& parent, std::string name, Vec2 feet, float scale);
/// A dark pill with an icon, a name and a value, usually 440 x 76. Returns the value.
Label& BuildStatRow(Node& parent, std::string name, const kit::Box& box, std::string_view icon, std::string_view key);

/// Needs a parent of at least 1040 x 850. Wires all of `details` but `tmpNumber`.
void BuildSoldierDetails(Node& parent, SoldierDetails& details);

}  // namespace game
