#pragma once

#include "ui/registry/base_box.h"

namespace game {

/// Covers the screen while the game waits for an ad's result, but never for longer than its time-out.
class WaitingBox final : public BaseBox {
public:
    static constexpr float kDefaultTimeOut = 20;

    /// What Setup builds.
    static Template& Prefab();
    /// Shows the current scene's box, which is made on first use.
    static WaitingBox& Setup();

    /// The time-outs are in real time, and each replaces the one before.
    void ShowWaiting(float time = kDefaultTimeOut);
    void TimeOut(float time);
    void HideWaiting();

private:
    Timer timeOut_;
};

}  // namespace game
