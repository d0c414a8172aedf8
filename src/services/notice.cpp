/*
 * Shows a message in a ConfirmBox, or as a toast when no box can be had. The toast carries the
 * message alone, so the title is lost there.
 */
#include "services/notice.h"

#include "ui/framework/ui_manager.h"
#include "ui/popups/confirm_box.h"
#include "ui/popups/ui_notify.h"

namespace game {

namespace {

/// In a scene without popups the message becomes a toast instead.
ConfirmBox* OpenBoxOrToast(const std::string& message) {
    UIManager* manager = UIManager::Existing();
    ConfirmBox* box = manager ? manager->ShowPopup<ConfirmBox>() : nullptr;
    // One test covers both a missing manager and a popup that did not open.
    if (!box) UINotify::Instance().ShowNoti(message);
    return box;
}

}  // namespace

void Notice::ShowOk(const std::string& title, const std::string& message) {
    if (auto* box = OpenBoxOrToast(message)) box->AddMessageOK(title, message, "OK", {*box, &ConfirmBox::ClosePopup});
}

void Notice::ShowYes(const std::string& title, const std::string& message) {
    if (auto* box = OpenBoxOrToast(message)) box->AddMessageYes(title, message);
}

}  // namespace game
