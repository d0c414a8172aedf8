#pragma once

#include "engine/ui/touch.h"
#include "scenes/kit/box.h"

namespace game::kit {

// Nodes that place their active children, whose own positions are then ignored. Given no size, they are as large as
// their children.

Node& Row(Node& parent, std::string name, const Box& box, float spacing = 20, Vec2 align = Anchor::Centre);
Node& Column(Node& parent, std::string name, const Box& box, float spacing = 20, Vec2 align = Anchor::Centre);
Node& Grid(Node& parent, std::string name, const Box& box, int columns, Vec2 cell, Vec2 spacing = Vec2{20});

// Views that clip and scroll. Their items go under `*view.content`. The vertical ones show a thumb on their right.

/// Over content of a fixed length, in which items are placed by hand.
engine::ScrollView& ScrollView(Node& parent, std::string name, const Box& box, float contentLength,
                               Axis axis = Axis::Vertical);
/// Over a column or a row that grows with its items.
engine::ScrollView& ScrollList(Node& parent, std::string name, const Box& box, float spacing = 20,
                               Axis axis = Axis::Vertical);
engine::ScrollView& ScrollGrid(Node& parent, std::string name, const Box& box, int columns, Vec2 cell,
                               Vec2 spacing = Vec2{20});
/// Each row is as wide as the list. Set its `bindRow`, then Reload it.
RecyclingView& RecyclingList(Node& parent, std::string name, const Box& box, Template row, float rowHeight);

PagingView& Pager(Node& parent, std::string name, const Box& box = Fill());
/// Adds a page, as large as the pager, after those that it has.
Node& Page(PagingView& pager, std::string name);
/// A row of dots that shows which page is in view. Add it after the pages.
Node& PageDots(Node& parent, const Box& box, PagingView& pager);

}  // namespace game::kit
