#pragma once

#include <optional>
#include <string_view>

#include "scenes/kit/box.h"

namespace game::kit {

struct DialogOptions {
    /// The close button's name; there is none without one.
    std::string_view close;
    std::string_view ribbon = "ui/ribbon";
    /// Gives the dialog a Canvas. Otherwise it is drawn with the canvas that it is in.
    std::optional<int> order;
};

struct DialogParts {
    /// Fills its parent and stops every touch. The popup's component goes here.
    Node& root;
    CanvasGroup& group;
    ColorFill& dimmer;
    /// The frame with all that is on it, to scale or slide.
    Node& content;
    /// The parchment inside the frame and below the ribbon: the dialog's size less 96 in width and 148 in height.
    Node& body;
    /// Empty when the dialog was given no title. Pass " " for a title that code fills.
    Ref<engine::Label> title;
    Ref<engine::Button> close;
};

/// A framed parchment with a ribbon title, in the middle of a dimmed screen. What it shows is made ahead while it is
/// hidden.
DialogParts Dialog(Node& parent, std::string name, Vec2 size, std::string_view title,
                   const DialogOptions& options = {});
/// The same in a node that is already there, such as the root of a template.
DialogParts MakeDialog(Node& root, Vec2 size, std::string_view title, const DialogOptions& options = {});

inline constexpr float kHeaderHeight = 170;

struct ScreenOptions {
    /// The back button's name; there is none without one.
    std::string_view back = "btnBack";
    std::string_view backdrop = "ui/backdrop";
    /// Left over the header for a bar that stays above the screen.
    float topInset = 0;
    /// Gives the screen a Canvas. Otherwise it is drawn with the canvas that it is in.
    std::optional<int> order;
};

struct ScreenParts {
    /// Fills its parent and stops every touch. The screen's component goes here.
    Node& root;
    CanvasGroup& group;
    /// The wooden bar, with the back button and then the title on its left. Its right half is free for counters.
    Node& header;
    /// All that lies below the header.
    Node& body;
    engine::Label& title;
    Ref<engine::Button> back;
};

/// A whole screen: a backdrop under a header.
ScreenParts Screen(Node& parent, std::string name, std::string_view title, const ScreenOptions& options = {});
ScreenParts MakeScreen(Node& root, std::string_view title, const ScreenOptions& options = {});

}  // namespace game::kit
