#include "services/notice.h"

#include "ui/popups/ui_notify.h"

namespace game {

void Notice::ShowOk(const std::string& /*title*/, const std::string& message) {
    UINotify::Instance().ShowNoti(message);
}

void Notice::ShowYes(const std::string& /*title*/, const std::string& message) {
    UINotify::Instance().ShowNoti(message);
}

}  // namespace game
