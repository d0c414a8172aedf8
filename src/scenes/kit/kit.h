#pragma once

// The widget kit, from which every screen is built. Its functions take a parent, the new node's name and a Box, and
// return what a screen's field would hold.

#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/particles.h"
#include "engine/world/skeleton.h"
#include "scenes/kit/box.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/meters.h"
#include "scenes/kit/ornaments.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/text.h"
#include "scenes/kit/theme.h"
