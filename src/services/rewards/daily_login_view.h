#pragma once

#include "app/prelude.h"

namespace game {

/// The daily login's button on the home page. It also starts the next cycle once the last one is over.
class DailyLoginView final : public Component {
public:
    Ref<Button> openDaily;
    /// Shown while today's reward waits. None by default.
    Ref<Node> imgNotice;

    /// Opens the popup unasked, once in a run, when today's reward waits and the tutorial is over.
    void WaitingShow();
    /// By the device clock.
    static bool ClaimToday();

    void Created() override;

private:
    void UpdateNotice();
};

}  // namespace game
