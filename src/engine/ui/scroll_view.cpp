/*
 * Keeps one number, the offset, and moves the content node to match it. A slide, a drag or a glide
 * changes the offset, and each frame one of them at most has its turn before Show applies the
 * result. ScrollTo ends all three, so it is the way to take over from a finger or a running
 * movement. PagingView sets its pages before that step, because the limits depend on them;
 * RecyclingView binds rows after it, because they depend on the offset.
 */
#include "engine/ui/scroll_view.h"

#include "engine/async/ease.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {

// Speeds are in canvas units a second, and rates are per second.
constexpr float kFriction = 3.2f, kBrake = 30, kSpring = 14;
// Below the first speed a glide stops, above the second IsGliding holds, and above the third a
// swipe turns the page.
constexpr float kRestSpeed = 20, kGlideSpeed = 250, kSwipeSpeed = 450;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kStretch = 0.35f;
/// As a share of its track.
constexpr float kSmallestThumb = 0.1f;
constexpr float kWheelStep = 170, kWheelSeconds = 0.15f;

/// Items that were added in this frame have not been placed or counted yet.
void ArrangeItems(Node& content) {
    if (auto* layout = content.Get<Layout>()) layout->Arrange();
}

}  // namespace

float ScrollView::ViewLength() const {
    return node().LocalRect().size()[Dimension()];
}

float ScrollView::MaxOffset() const {
    return std::max(content->LocalRect().size()[Dimension()] - ViewLength(), 0.f);
}

float ScrollView::OffsetOf(Vec2 worldMovement) const {
    const Affine toLocal = node().ToWorld().Inverse();
    // Subtracting the origin removes the node's own position, so only its rotation and scale act
    // on the movement.
    const Vec2 movement = toLocal * worldMovement - toLocal.origin;
    // Content that moves left or up uncovers what comes later, which raises the offset.
    return axis == Axis::Horizontal ? -movement.x : movement.y;
}

void ScrollView::ScrollTo(float offset, float seconds) {
    // The clamp needs the content's final length, so its layout has to run first.
    ArrangeItems(*content);
    offset = std::clamp(offset, 0.f, MaxOffset());
    velocity_ = 0;
    grip_.reset();
    slide_.reset();
    if (seconds > 0) {
        slide_ = Slide{offset_, offset, seconds};
    } else {
        offset_ = offset;
    }
    Show();
}

void ScrollView::Reveal(const Node& item, float seconds) {
    ArrangeItems(*content);
    // The item's world position must match offset_ before the distance to the centre is measured.
    Show();
    ScrollTo(offset_ + OffsetOf(node().WorldRect().centre() - item.WorldRect().centre()), seconds);
}

void ScrollView::Pressed(Vec2) {
    velocity_ = 0;
}

bool ScrollView::IsGliding() const {
    return std::abs(velocity_) > kGlideSpeed;
}

void ScrollView::DragBegan(Vec2 point) {
    velocity_ = 0;
    slide_.reset();
    grip_ = Grip{point, offset_};
}

void ScrollView::Dragged(Vec2 point) {
    if (!grip_) return;
    // Counting from where the drag began, not from the last frame, keeps the stretch below from
    // piling up.
    const float wanted = grip_->offset + OffsetOf(point - grip_->point);
    // Within the limits both ends are equal and the content follows exactly. 100 units past an end
    // show as 35.
    offset_ = Lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, kStretch);
}

void ScrollView::DragEnded(Vec2 velocity) {
    // A ScrollTo during the drag has dropped the grip, and then the lift must not start a glide.
    if (std::exchange(grip_, std::nullopt)) velocity_ = OffsetOf(velocity);
}

bool ScrollView::Wheeled(float notches) {
    // Refusing lets the wheel go on to a target further up.
    if (MaxOffset() <= 0) return false;
    // Counting from the running slide's goal lets quick notches add up: two of them go 340 units,
    // not less.
    ScrollTo((slide_ ? slide_->to : offset_) - notches * kWheelStep, kWheelSeconds);
    return true;
}

void ScrollView::LateFrame() {
    const float seconds = Time::Delta(Clock::Real);
    if (slide_) {
        slide_->elapsed += seconds;
        offset_ = Lerp(slide_->from, slide_->to, Evaluate(Ease::OutCubic, slide_->elapsed / slide_->seconds));
        if (slide_->elapsed >= slide_->seconds) slide_.reset();
    } else if (!grip_) {
        Glide(seconds);
    }
    Show();
}

void ScrollView::Glide(float seconds) {
    offset_ += velocity_ * seconds;
    const float within = std::clamp(offset_, 0.f, MaxOffset()), beyond = offset_ - within;
    // Exponential decay makes the slowing nearly independent of the frame rate. At 60 frames a
    // second friction leaves about 95% of the speed each frame.
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : kBrake) * seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // The spring shrinks only the part beyond the end, and the last half unit is dropped so that
    // it comes to rest.
    offset_ = within + (std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-kSpring * seconds));
}

void ScrollView::Show() {
    const Rect view = node().LocalRect();
    const Rect rect = content->ToParent(view).Bounds(content->LocalRect(view));
    if (axis == Axis::Horizontal) {
        // Moving by the gap between the edges works for any anchors and pivot of the content.
        content->position.x += view.min.x - offset_ - rect.min.x;
    } else {
        content->position.y += view.max.y + offset_ - rect.max.y;
    }
    if (bar) ShowBar();
    // shownOffset_ is updated before the signal, so a handler that leads back here without a new
    // offset raises nothing.
    if (std::exchange(shownOffset_, offset_) != offset_) onScrolled();
}

void ScrollView::ShowBar() const {
    const float most = MaxOffset();
    if (bar->IsActiveSelf() != (most > 0)) bar->SetActive(most > 0);
    if (most <= 0) return;
    const int d = Dimension();
    // A view of 500 with 1500 left to scroll gives a thumb of a quarter. Halfway through, it spans
    // 0.375 to 0.625 of the track.
    const float share = std::max(ViewLength() / (ViewLength() + most), kSmallestThumb);
    const float progress = Clamp01(offset_ / most);
    bar->anchorMin[d] = (1 - share) * (axis == Axis::Horizontal ? progress : 1 - progress);
    bar->anchorMax[d] = bar->anchorMin[d] + share;
    bar->size[d] = bar->position[d] = 0;
}

float PagingView::PagePosition() const {
    return pageWidth_ > 0 ? offset() / pageWidth_ : static_cast<float>(page_);
}

void PagingView::GoTo(int page, float seconds) {
    PlacePages();
    // The outer max comes last, so that an empty list gives page 0 and not -1.
    const int before = std::exchange(page_, std::max(std::min(page, static_cast<int>(pages.size()) - 1), 0));
    ScrollTo(static_cast<float>(page_) * pageWidth_, seconds);
    if (page_ != before) onPageChanged(page_);
}

void PagingView::DragEnded(Vec2 velocity) {
    if (!IsDragged()) return;
    const float speed = OffsetOf(velocity), at = PagePosition();
    // From 1.3, a fast swipe onwards goes to page 2, a fast one back to 1, and a slow lift to the
    // nearest, 1.
    const float wanted = speed > kSwipeSpeed ? std::ceil(at) : speed < -kSwipeSpeed ? std::floor(at) : std::round(at);
    SetPage(static_cast<int>(wanted));
}

void PagingView::PlacePages() {
    const float width = ViewLength();
    content->anchorMin = Anchor::BottomLeft;
    content->anchorMax = Anchor::TopLeft;
    content->size = {width * static_cast<float>(pages.size()), 0};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A page that is gone still keeps its place, so the other indices hold.
        if (!pages[i]) continue;
        Node& page = *pages[i];
        page.anchorMin = Anchor::BottomLeft;
        page.anchorMax = Anchor::TopLeft;
        page.size = {width, 0};
        page.position = {width * (static_cast<float>(i) + page.pivot.x), 0};
    }
    // A new width would leave the old offset between pages, so the view jumps to its page, ending
    // any slide or drag.
    if (std::exchange(pageWidth_, width) != width) ScrollTo(static_cast<float>(page_) * width);
}

void PagingView::LateFrame() {
    PlacePages();
    ScrollView::LateFrame();
}

void RecyclingView::Reload(int rowCount) {
    rowCount_ = rowCount;
    content->size.y = static_cast<float>(rowCount) * rowHeight;
    // Without a number every row counts as free, which forces bindRow to run again for those in
    // view.
    for (Row& row : rows_) row.number.reset();
    // Scrolling to the same offset clamps it, in case the list has become shorter.
    ScrollTo(offset());
    BindRowsInView();
}

void RecyclingView::LateFrame() {
    ScrollView::LateFrame();
    BindRowsInView();
}

void RecyclingView::BindRowsInView() {
    const int first = std::max(static_cast<int>(offset() / rowHeight), 0);
    // One more than the last row touched: offset 250, view 400 and height 100 give rows 2 to 6, so
    // end is 7.
    const int end = std::min(static_cast<int>((offset() + ViewLength()) / rowHeight) + 1, rowCount_);
    for (Row& row : rows_) {
        if (row.number < first || row.number >= end) row.number.reset();
    }
    for (int number = first; number < end; ++number) {
        // A row that stays in view keeps its node and is not bound again.
        if (std::ranges::find(rows_, number, &Row::number) != rows_.end()) continue;
        auto row = std::ranges::find_if(rows_, [](const Row& each) { return !each.number; });
        if (row == rows_.end()) row = rows_.insert(row, Row{content->Instantiate(rowTemplate)});
        row->number = number;

        Node& item = *row->node;
        item.anchorMin = Anchor::TopLeft;
        item.anchorMax = Anchor::TopRight;
        item.size = {0, rowHeight};
        // Row 3 of height 100 with its pivot in the middle sits at -350 and covers -300 to -400.
        item.position = {0, -rowHeight * (static_cast<float>(number + 1) - item.pivot.y)};
        item.SetActive(true);
        bindRow(item, number);
    }
    // Spare rows are hidden only now, so a node that was reused above is not switched off and on.
    for (const Row& row : rows_) {
        if (!row.number) row.node->SetActive(false);
    }
}

}  // namespace engine
