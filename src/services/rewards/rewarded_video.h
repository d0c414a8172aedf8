#pragma once

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

/// Asks for a video, unless one is already on its way, and calls back only if it was watched to the end.
void WatchVideo(Constant::ReasonWatchVideo reason, Callback<> onFinished);

/// Puts the waiting box up for five seconds at most, for an ad service that is slow to open its video.
void HandleAdsOpen();

}  // namespace game
