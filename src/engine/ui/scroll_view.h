#pragma once

#include <optional>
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
    float offset() const { return offset_; }
    float MaxOffset() const;
    void ScrollTo(float offset, float seconds = 0);
    /// Brings a node inside the content as near to the middle of the view as it can come.
    void Reveal(const Node& item, float seconds = 0);

    void Pressed(Vec2 point) override;
    bool IsGliding() const override;
    bool Drags(Axis along) const override { return along == axis; }
    void DragBegan(Vec2 point) override;
    void Dragged(Vec2 point) override;
    void DragEnded(Vec2 velocity) override;
    bool Wheeled(float notches) override;
    void LateFrame() override;

protected:
    float ViewLength() const;
    bool IsDragged() const { return grip_.has_value(); }
    /// How much a movement in the world adds to the offset.
    float OffsetOf(Vec2 worldMovement) const;

private:
    struct Slide {
        float from, to, seconds, elapsed = 0;
    };

    struct Grip {
        Vec2 point;
        float offset;
    };

    int Dimension() const { return axis == Axis::Horizontal ? 0 : 1; }
    void Glide(float seconds);
    void Show();
    void ShowBar() const;

    float offset_ = 0, shownOffset_ = 0, velocity_ = 0;
    std::optional<Slide> slide_;
    std::optional<Grip> grip_;
};

/// A horizontal view of pages, each as wide as the view, that snaps to one of them. It sizes `content` and places the
/// pages, which are children of `content`.
class PagingView final : public ScrollView {
public:
    std::vector<Ref<Node>> pages;
    /// Raised when a swipe or SetPage has chosen a different page.
    Signal<int> onPageChanged;

    PagingView() { axis = Axis::Horizontal; }

    int page() const { return page_; }
    /// Slides to the page, which is clamped to those there are.
    void SetPage(int page) { GoTo(page, kSnapSeconds); }
    void JumpToPage(int page) { GoTo(page, 0); }
    /// Where the view is now, in pages; between whole numbers while it moves.
    float PagePosition() const;

    void Pressed(Vec2) override {}
    void DragEnded(Vec2 velocity) override;
    bool Wheeled(float) override { return false; }
    void LateFrame() override;

private:
    static constexpr float kSnapSeconds = 0.3f;

    void GoTo(int page, float seconds);
    void PlacePages();

    int page_ = 0;
    float pageWidth_ = 0;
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

    void LateFrame() override;

private:
    struct Row {
        Ref<Node> node;
        std::optional<int> number;
    };

    void BindRowsInView();

    std::vector<Row> rows_;
    int rowCount_ = 0;
};

}  // namespace engine
