/*
 * Fills one box for different questions. Each layout calls Reset first, which hides the buttons
 * and drops their old actions, and then turns on the buttons it needs through Offer. The order
 * matters, since Reset would undo an earlier Offer.
 */
#include "ui/popups/confirm_box.h"

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {

void ConfirmBox::AddMessageYes(std::string str, std::string message, Callback<> actionYes) {
    Reset(std::move(str), std::move(message));
    Offer(yesBtn, std::move(actionYes));
    // Added after Offer's handler, so that the action comes before the closing. The next Reset
    // removes both.
    yesBtn->onClick.Add(*this, &ConfirmBox::ClosePopup);
}

void ConfirmBox::AddMessageOK(std::string str, std::string message, std::string strButton, Callback<> actionOK) {
    Reset(std::move(str), std::move(message));
    okButtonText->SetText(std::move(strButton));
    Offer(okBtn, std::move(actionOK));
}

void ConfirmBox::AddMessageYesNo(std::string str, std::string message, Callback<> actionYes, Callback<> actionNo) {
    Reset(std::move(str), std::move(message));
    Offer(yesBtn, std::move(actionYes));
    Offer(noBtn, std::move(actionNo));
}

void ConfirmBox::AddMessageYesHasCloseBtn(std::string str, std::string message, Callback<> actionYes) {
    Reset(std::move(str), std::move(message));
    Offer(yesBtn, std::move(actionYes));
    // Only made visible here: this class gives the button no handler, and Reset hides it without
    // removing any.
    closeBtn->node().SetActive(true);
}

void ConfirmBox::Reset(std::string title, std::string message) {
    titleText->SetText(std::move(title));
    // A ribbon with nothing on it would look like a mistake.
    titleText->node().parent()->SetActive(!titleText->text().empty());
    messegerText->SetText(std::move(message));
    closeBtn->node().SetActive(false);
    for (const auto& button : {yesBtn, noBtn, okBtn}) {
        button->node().SetActive(false);
        // Without this, a box used twice would also run the first question's action on a click.
        button->onClick.RemoveAll(*this);
    }
}

void ConfirmBox::Offer(Button& button, Callback<> action) {
    button.node().SetActive(true);
    // Registered under this box, which is how RemoveAll in Reset finds it again.
    button.onClick.Add(*this, [action = std::move(action)] { action(); });
}

}  // namespace game
