/*
 * Assembles a dialog or a whole screen inside one node and returns references to the pieces that
 * the caller fills. Dialog and Screen only add a child node and hand it to MakeDialog and
 * MakeScreen. Both of those begin with CoverParent, then add the dimmer or backdrop, and then what
 * lies over it.
 */
#include "scenes/kit/frames.h"

#include "scenes/kit/kit.h"

namespace game::kit {

namespace {

// Replaces the root's own placement with one that fills the parent. A CanvasGroup already on the
// node is reused. An order of 0 still adds a Canvas, since only an unset order means none.
CanvasGroup& CoverParent(Node& root, std::optional<int> order) {
    Place(root, Fill());
    if (order) root.Add<Canvas>(*order);
    return root.GetOrAdd<CanvasGroup>();
}

}  // namespace

DialogParts Dialog(Node& parent, std::string name, Vec2 size, std::string_view title, const DialogOptions& options) {
    return MakeDialog(parent.AddChild(std::move(name)), size, title, options);
}

DialogParts MakeDialog(Node& root, Vec2 size, std::string_view title, const DialogOptions& options) {
    CanvasGroup& group = CoverParent(root, options.order);
    root.Add<ShownLater>();
    root.Add<TouchBarrier>();
    ColorFill& dimmer = Dimmer(root);
    Image& frame = Picture(root, "content", {Vec2{0}, size}, "ui/dialog");
    frame.blocksTouches = true;

    DialogParts parts{root, group, dimmer, frame.node(), Group(frame.node(), "body", Fill(48, 90, 48, 58))};
    if (!title.empty()) {
        // Leaves room at both ends for the close button, and stops at 760. A dialog 800 wide gets
        // a ribbon of 610 with a close button and 720 without; one 1000 wide gets 760 either way.
        const float width = std::min(size.x - (options.close.empty() ? 80 : 190), 760.f);
        parts.title = Ribbon(parts.content, "title", {0, -14, width, 130, Anchor::Top}, title, options.ribbon);
    }
    if (!options.close.empty()) parts.close = CloseButton(parts.content, std::string(options.close));
    return parts;
}

ScreenParts Screen(Node& parent, std::string name, std::string_view title, const ScreenOptions& options) {
    return MakeScreen(parent.AddChild(std::move(name)), title, options);
}

ScreenParts MakeScreen(Node& root, std::string_view title, const ScreenOptions& options) {
    CanvasGroup& group = CoverParent(root, options.order);
    Backdrop(root, options.backdrop);
    // With a `topInset` of 80 the body starts 250 below the top, just where the header ends.
    Node& body = Group(root, "body", Fill(0, options.topInset + kHeaderHeight, 0, 0));

    // The plank runs out past the screen's edges, so that only its lower rim shows.
    Node& header = Group(root, "header", TopStrip(kHeaderHeight, options.topInset));
    Panel(header, "plank", Fill(-60, -60 - options.topInset, -60, 0), Surface::Wood);
    const float left = options.back.empty() ? 40 : 170;
    // 185 is half the label's width of 370, so the title begins at `left`: 170, clear of the back
    // button, or 40 when there is none.
    auto& label = Label(header, "title", {left + 185, 10, 370, 110, Anchor::Left}, Text::Title, title, Anchor::Left);

    ScreenParts parts{root, group, header, body, label};
    if (!options.back.empty()) {
        parts.back = IconButton(header, std::string(options.back), {86, 8, Anchor::Left}, Tone::Blue, "icons/back");
    }
    return parts;
}

}  // namespace game::kit
