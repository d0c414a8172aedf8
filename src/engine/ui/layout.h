#pragma once

#include "engine/render/picture.h"
#include "engine/ui/touch.h"

namespace engine {

/// Places its node's active children, late in every frame or when asked.
class Layout : public Component {
public:
    Insets padding;
    /// Where the children stand, together, when they do not fill the rectangle.
    Vec2 align = Anchor::Centre;
    /// The node grows and shrinks with its children: a row along its axis, a grid in height.
    bool fitContent = false;
    /// With fitContent, it also takes their size the other way.
    bool fitAcross = false;

    /// Also arranges the layouts below, first.
    void Arrange();

    void LateFrame() override;

protected:
    virtual void Place(const std::vector<Node*>& items) = 0;

    /// The rectangle less the padding.
    Rect Inner() const;
    /// With fitContent, gives Inner that length along x (0) or y (1).
    void FitTo(float length, int dimension);
    /// Moves the item so that its rectangle starts there, within this node's `rect`.
    static void PlaceAt(Node& item, Vec2 bottomLeft, const Rect& rect);

private:
    std::vector<Node*> items_;
};

/// Children side by side, from the left or from the top, each at its own size.
class RowLayout final : public Layout {
public:
    Axis axis;
    float spacing;

    explicit RowLayout(Axis along = Axis::Horizontal, float gap = 0) : axis(along), spacing(gap) {}

private:
    void Place(const std::vector<Node*>& items) override;
};

/// Children in cells of one size, filling rows from the top left.
class GridLayout final : public Layout {
public:
    int columns;
    Vec2 cellSize, spacing;

    GridLayout(int columnCount, Vec2 cell, Vec2 gap = Vec2{0}) : columns(columnCount), cellSize(cell), spacing(gap) {}

private:
    void Place(const std::vector<Node*>& items) override;
};

}  // namespace engine
