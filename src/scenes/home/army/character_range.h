#pragma once

#include "scenes/kit/box.h"

namespace game {

class CharacterRange;

/// The small board that shows which cells a soldier reaches. It has a size of its own, 136 x 184.
CharacterRange& BuildRangePreview(Node& parent, const kit::Box& box);
/// The template of the mark on a cell that is in range.
void BuildRangeMark(Node& root);

}  // namespace game
