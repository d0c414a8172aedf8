#pragma once

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

/// Asks for a video, unless one is already on its way, and calls back only if it was watched to the end.
void WatchVideo(Constant::ReasonWatchVideo reason, Callback<> onFinished);

}  // namespace game
