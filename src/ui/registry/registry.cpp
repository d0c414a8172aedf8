/*
 * Switches a panel's canvas and not its node, so showing or hiding leaves the node's active state
 * as it was.
 */
#include "ui/registry/registry.h"

#include "engine/render/canvas.h"

namespace game {

void RegisteredPanel::OnShow() {
    canvas->SetEnabled(true);
}

void RegisteredPanel::OnHide() {
    canvas->SetEnabled(false);
}

std::string RegisteredPanel::GetName() const {
    return TypeName(typeid(*this));
}

}  // namespace game
