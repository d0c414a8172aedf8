#include "services/notice.h"

#include "ui/framework/ui_manager.h"
#include "ui/popups/confirm_box.h"

namespace game {

namespace {

/// Null in a scene that has no such box.
ConfirmBox* OpenBox() {
    UIManager* manager = UIManager::Existing();
    return manager ? manager->ShowPopup<ConfirmBox>() : nullptr;
}

}  // namespace

void Notice::ShowOk(const std::string& title, const std::string& message) {
    ConfirmBox* box = OpenBox();
    if (box) box->AddMessageOK(title, message, "OK", {UIManager::Instance(), &UIManager::ClosePopupAhead});
}

void Notice::ShowYes(const std::string& title, const std::string& message) {
    if (ConfirmBox* box = OpenBox()) box->AddMessageYes(title, message);
}

}  // namespace game
