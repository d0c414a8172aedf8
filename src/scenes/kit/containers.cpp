/*
 * Builds the nodes that arrange their children and the views that scroll. Row, Column and Grid go
 * through Arranged, which decides whether a node takes its size from its children. The scrolling
 * views go through View, which makes a clipped node with a content child, and a thumb if it is
 * vertical. A paged view is put together in order: Pager, then Page for each page, then PageDots,
 * which counts the pages once.
 */
#include "scenes/kit/containers.h"

#include "scenes/kit/kit.h"

namespace game::kit {

namespace {

constexpr float kListPadding = 16, kDotSize = 22;

/// Lights the dot of the page that is in view.
class PageIndicator final : public Component {
public:
    explicit PageIndicator(PagingView& pager) : pager_(pager) {}

    void LateFrame() override {
        float page = 0;
        for (const auto& dot : node().children()) {
            // Children are matched to pages by their order, so the row may hold nothing but dots.
            // At page position 1.25, dot 1 is lit 0.75, dot 2 is lit 0.25, and the clamp keeps dot
            // 0 at 0 instead of -0.25.
            const float lit = Clamp01(1 - std::abs(pager_->PagePosition() - page++));
            dot->Require<Image>().color = Lerp(Palette::Slate, Palette::Gold, lit);
            dot->scale = Vec2{1 + 0.3f * lit};
        }
    }

private:
    Ref<PagingView> pager_;
};

template <class T, class... Args>
Node& Arranged(Node& node, Vec2 align, Args... args) {
    auto& layout = node.Add<T>(args...);
    layout.align = align;
    // A size of zero means "fit the children" only when both anchors are the same point. With the
    // anchors apart the node is stretched over its parent, and fitting would undo that.
    layout.fitContent = layout.fitAcross = node.size == Vec2{0} && node.anchorMin == node.anchorMax;
    return node;
}

// T needs `axis`, `content` and `bar`. The vertical branch is compiled for PagingView too,
// although Pager never takes it.
template <class T>
T& View(Node& parent, std::string name, const Box& box, Axis axis, float contentLength) {
    Node& node = Group(parent, std::move(name), box);
    node.Add<Clip>();
    auto& view = node.Add<T>();
    view.axis = axis;
    view.content = node.AddChild("content");

    Node& content = *view.content;
    const bool isVertical = axis == Axis::Vertical;
    // The anchors stretch the content across the axis, where its size of 0 adds nothing to the
    // view's own width or height. The pivot is at the start, so a longer content grows downwards
    // or to the right and its first item stays put.
    content.anchorMin = isVertical ? Anchor::TopLeft : Anchor::BottomLeft;
    content.anchorMax = isVertical ? Anchor::TopRight : Anchor::TopLeft;
    content.pivot = isVertical ? Anchor::Top : Anchor::Left;
    content.size = isVertical ? Vec2{0, contentLength} : Vec2{contentLength, 0};

    if (isVertical) {
        Node& track = Group(node, "track", Fill(0, 12, 0, 12));
        view.bar =
            Picture(track, "bar", {-11, 0, 14, 60, Anchor::Right}, "ui/scroll-thumb", kWhite.WithAlpha(0.7f)).node();
    }
    return view;
}

// Sets only `fitContent`, not `fitAcross`, because the size across already comes from the
// stretched anchors.
void GrowWithItems(Layout& layout) {
    layout.fitContent = true;
    layout.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
}

}  // namespace

Node& Row(Node& parent, std::string name, const Box& box, float spacing, Vec2 align) {
    return Arranged<RowLayout>(Group(parent, std::move(name), box), align, Axis::Horizontal, spacing);
}

Node& Column(Node& parent, std::string name, const Box& box, float spacing, Vec2 align) {
    return Arranged<RowLayout>(Group(parent, std::move(name), box), align, Axis::Vertical, spacing);
}

Node& Grid(Node& parent, std::string name, const Box& box, int columns, Vec2 cell, Vec2 spacing) {
    return Arranged<GridLayout>(Group(parent, std::move(name), box), Anchor::Centre, columns, cell, spacing);
}

engine::ScrollView& ScrollView(Node& parent, std::string name, const Box& box, float contentLength, Axis axis) {
    return View<engine::ScrollView>(parent, std::move(name), box, axis, contentLength);
}

engine::ScrollView& ScrollList(Node& parent, std::string name, const Box& box, float spacing, Axis axis) {
    // The length of 0 is only a start, since the layout added next fits the content to its items.
    auto& view = ScrollView(parent, std::move(name), box, 0, axis);
    GrowWithItems(view.content->Add<RowLayout>(axis, spacing));
    return view;
}

engine::ScrollView& ScrollGrid(Node& parent, std::string name, const Box& box, int columns, Vec2 cell, Vec2 spacing) {
    auto& view = ScrollView(parent, std::move(name), box, 0);
    GrowWithItems(view.content->Add<GridLayout>(columns, cell, spacing));
    return view;
}

RecyclingView& RecyclingList(Node& parent, std::string name, const Box& box, Template row, float rowHeight) {
    auto& view = View<RecyclingView>(parent, std::move(name), box, Axis::Vertical, 0);
    view.rowTemplate = std::move(row);
    view.rowHeight = rowHeight;
    return view;
}

PagingView& Pager(Node& parent, std::string name, const Box& box) {
    return View<PagingView>(parent, std::move(name), box, Axis::Horizontal, 0);
}

Node& Page(PagingView& pager, std::string name) {
    Node& page = pager.content->AddChild(std::move(name));
    pager.pages.emplace_back(page);
    // Jumps to the page that is already current, so adding a page does not change which one is
    // shown.
    pager.JumpToPage(pager.page());
    return page;
}

Node& PageDots(Node& parent, const Box& box, PagingView& pager) {
    Node& dots = Row(parent, "PageDots", box, 18);
    // One dot for each page there is now. A page added later gets none.
    for (std::size_t i = 0; i < pager.pages.size(); ++i) Picture(dots, "dot", {0, 0, kDotSize, kDotSize}, "ui/disc");
    // Sits on the row itself and not in a child, because it takes each child for a dot.
    dots.Add<PageIndicator>(pager);
    return dots;
}

}  // namespace game::kit
