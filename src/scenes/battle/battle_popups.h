#pragma once

#include "app/prelude.h"

namespace game {

class PopupExarch;
class PopupInfo;
class PopupPause;
class PopupResult;

// Each adds a popup, switched off, to a screen canvas.
PopupPause& BuildPausePopup(Node& canvas);
PopupResult& BuildResultPopup(Node& canvas);
PopupExarch& BuildExarchPopup(Node& canvas);
/// The unit card stands in the world instead.
PopupInfo& BuildUnitCard(Node& world);

}  // namespace game
