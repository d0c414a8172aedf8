/*
 * Switches the badge's node on or off and replaces the text where there is a label.
 */
#include "ui/framework/notify.h"

#include "engine/ui/label.h"

namespace game {

void Notify::SetNotify(bool isActive, std::string strNotify) {
    node().SetActive(isActive);
    if (txtNotify) txtNotify->SetText(std::move(strNotify));
}

}  // namespace game
