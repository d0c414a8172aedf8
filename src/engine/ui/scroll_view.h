#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/touch.h"

namespace engine {

/// Slides `content`, a child that is larger than the view, along one axis: by dragging, with inertia and a spring at
/// the ends, or by the wheel. Put a Clip on the node to hide the rest. It runs on real time.
class ScrollView : public TouchTarget {
public:
    Axis axis = Axis::Vertical;
    Ref<Node> content;
    /// A thumb that is sized and moved within its parent to show what is in view. None by default.
    Ref<Node> bar;
    Signal<> onScrolled;

    /// How far the content has been moved from its start (the top or the left), in canvas units.
    float offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset, float seconds = 0);
    /// Brings a node inside the content as near to the middle of the view as it can come.
    void Reveal(const Node& item, float seconds = 0);

    bool Drags(Axis along) const override;
    void LateFrame() override;
};

/// A horizontal view of pages, each as wide as the view, that snaps to one of them. It sizes `content` and places the
/// pages, which are children of `content`.
class PagingView final : public ScrollView {
public:
    std::vector<Ref<Node>> pages;
    /// Raised when a swipe or SetPage has chosen a different page.
    Signal<int> onPageChanged;

    PagingView() { axis = Axis::Horizontal; }

    int page() const;
    /// Slides to the page, which is clamped to those there are.
    void SetPage(int page);
    void JumpToPage(int page);
    /// Where the view is now, in pages; between whole numbers while it moves.
    float PagePosition() const;
};

/// A vertical list that builds only as many rows as are in view, and hands them new row numbers as it scrolls.
class RecyclingView final : public ScrollView {
public:
    Template rowTemplate;
    float rowHeight = 100;
    /// Fills a row's node for a row number.
    Callback<Node&, int> bindRow;

    /// Binds every row in view anew.
    void Reload(int rowCount);
};

}  // namespace engine
