#pragma once

#include "engine/async/timer.h"
#include "engine/async/tween.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"

// The engine's core, which nearly every file of the game needs, and the names of the parts that headers only hold.
namespace engine {
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class ColorFill;
class Graphic;
class GreyOut;
class Image;
class Label;
class PagingView;
class Particles;
class RecyclingView;
class ScrollView;
class Skeleton;
class Slider;
class Sprite;
class TextField;
class Toggle;
class Trail;
}  // namespace engine

namespace game {
using namespace engine;
}
