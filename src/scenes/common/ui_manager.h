#pragma once

#include "scenes/kit/frames.h"
#include "ui/framework/ui_manager.h"

namespace game {

/// The scene's UIManager with the canvas of its popups. It knows the ConfirmBox; add the others with AddPopup.
UIManager& BuildPopupLayer(Node& root);

/// Gives the popup the dialog's panel and canvas group, and lets the dialog's close button, if any, close it.
void WirePopup(UIPopupBase& popup, const kit::DialogParts& dialog);

}  // namespace game
