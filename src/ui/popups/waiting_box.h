#pragma once

#include "app/prelude.h"

namespace game {

/// Covers the screen while the game waits for an ad's result, but never for longer than its time-out.
class WaitingBox final : public Component {
public:
    static constexpr float kDefaultTimeOut = 20;

    /// What Setup builds.
    static Template& Prefab();
    /// Shows the current scene's box, which is made on first use.
    static WaitingBox& Setup();

    /// Pops in.
    Ref<Node> mainPanel;

    /// The time-outs are in real time, and each replaces the one before.
    void ShowWaiting(float time = kDefaultTimeOut);
    void TimeOut(float time);
    void HideWaiting();

    void Enabled() override;

private:
    Timer timeOut_;
};

}  // namespace game
