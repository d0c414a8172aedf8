/*
 * Stacks a node's active children in a row or a grid by moving them, measuring each afresh on
 * every pass. LateFrame gathers the children and hands them to Place, which first fits the node to
 * them and only then reads the rectangle to place them in.
 */
#include "engine/ui/layout.h"

namespace engine {

namespace {

Vec2 ShownSize(const Node& item) {
    return item.LocalRect().size();
}

}  // namespace

void Layout::Arrange() {
    const auto all = node().GetAllInChildren<Layout>();
    // Walking the list backwards lets inner layouts settle their sizes before the outer ones
    // measure them.
    for (auto layout = all.rbegin(); layout != all.rend(); ++layout) (*layout)->LateFrame();
}

void Layout::LateFrame() {
    items_.clear();
    for (const auto& child : node().children()) {
        if (!child->IsActiveSelf()) continue;
        // A layout that takes its children's size has to have it before it can be placed.
        if (auto* inner = child->Get<Layout>(); inner && inner->fitContent) inner->LateFrame();
        items_.push_back(child.get());
    }
    Place(items_);
}

Rect Layout::Inner() const {
    const Rect rect = node().LocalRect();
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

void Layout::FitTo(float length, int dimension) {
    // Only the difference is added, so the padding survives: an Inner of 200 that needs 260 makes
    // the node 60 longer.
    if (fitContent) node().size[dimension] += length - Inner().size()[dimension];
}

void Layout::PlaceAt(Node& item, Vec2 bottomLeft, const Rect& rect) {
    item.position += bottomLeft - item.LocalRect(rect).min - item.ToParent(rect).origin;
}

void RowLayout::Place(const std::vector<Node*>& items) {
    const int along = axis == Axis::Horizontal ? 0 : 1;
    // Each item adds one gap too many, which this start takes back: three items of 50 with gaps of
    // 10 make -10 + 180 = 170.
    float length = items.empty() ? 0 : -spacing;
    float breadth = 0;
    for (const Node* item : items) {
        const Vec2 size = ShownSize(*item);
        length += size[along] + spacing;
        breadth = std::max(breadth, size[1 - along]);
    }
    FitTo(length, along);
    if (fitAcross) FitTo(breadth, 1 - along);

    // Placing the children leaves this node's own rectangle as it is.
    const Rect rect = node().LocalRect(), inner = Inner();
    const float start = inner.min[along] + (inner.size()[along] - length) * align[along];
    float used = 0;
    for (Node* item : items) {
        const Vec2 size = ShownSize(*item);
        Vec2 corner = inner.min + (inner.size() - size) * align;
        // y grows upwards, so a column counts down from its top. Heights 30 and 50 with a gap of
        // 10 give corners at 60 and 0.
        corner[along] = start + (axis == Axis::Horizontal ? used : length - used - size.y);
        PlaceAt(*item, corner, rect);
        used += size[along] + spacing;
    }
}

void GridLayout::Place(const std::vector<Node*>& items) {
    // At least one column keeps the divisions below from dividing by zero.
    const int count = static_cast<int>(items.size()), across = std::max(columns, 1);
    const Vec2 step = cellSize + spacing;
    const Vec2 block =
        count == 0 ? Vec2{0} : Vec2(std::min(count, across), (count + across - 1) / across) * step - spacing;
    FitTo(block.y, 1);
    if (fitAcross) FitTo(block.x, 0);

    const Rect rect = node().LocalRect(), inner = Inner();
    // The bottom left corner of the top left cell, from which later rows step down.
    const Vec2 firstCell = inner.min + (inner.size() - block) * align + Vec2{0, block.y - cellSize.y};
    for (int i = 0; i < count; ++i) {
        items[i]->AnchorTo(Anchor::Centre).size = cellSize;
        PlaceAt(*items[i], firstCell + Vec2(i % across, -(i / across)) * step, rect);
    }
}

}  // namespace engine
