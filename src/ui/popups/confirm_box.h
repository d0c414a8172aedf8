#pragma once

#include <string>

#include "ui/framework/ui_popup_base.h"

namespace game {

/// A notice or a question. Open it with ShowPopup, then give it one of the four layouts.
class ConfirmBox final : public UIPopupBase {
public:
    Ref<Button> yesBtn, noBtn, okBtn, closeBtn;
    Ref<Label> titleText, messegerText, okButtonText;

    /// The only layout whose button closes the box, after the action.
    void AddMessageYes(std::string str, std::string message, Callback<> actionYes = {});
    void AddMessageOK(std::string str, std::string message, std::string strButton, Callback<> actionOK);
    void AddMessageYesNo(std::string str, std::string message, Callback<> actionYes, Callback<> actionNo);
    void AddMessageYesHasCloseBtn(std::string str, std::string message, Callback<> actionYes);

private:
    /// Writes the texts and hides every button.
    void Reset(std::string title, std::string message);
    void Offer(Button& button, Callback<> action);
};

}  // namespace game
