#pragma once

#include <optional>
#include <string_view>

#include "drive/device.h"

namespace campaign {

/// The player's finger outside a battle. A path names a control as the driver's scripts do.
class Hands final {
public:
    explicit Hands(drive::Device& device) : device_(device) {}

    drive::Device& device() { return device_; }
    void Wait(double seconds) { device_.Wait(seconds); }

    /// Taps the control if a touch would reach it now.
    bool TryTap(std::string_view path);
    /// Waits for the control, closing the popups that cover it, and taps it. Throws when it stays out of reach.
    void Tap(std::string_view path);
    /// Taps a tab or an arrow, and waits for the page that it turns.
    void Turn(std::string_view path);
    /// Scrolls the list that holds the control, when that is needed to reach it, and taps it.
    void ScrollAndTap(std::string_view path);

    /// Waits for rewards to land, and claims or closes every popup, also those that the rewards bring up.
    void Settle();

private:
    bool AnswerPopups();

    drive::Device& device_;
};

}  // namespace campaign
