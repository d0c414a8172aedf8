/*
 * Creates the canvas on which a scene's popups live, with the UIManager and its SpawnPool side by
 * side on one node, and registers the ConfirmBox there. WirePopup is the step shared by popups
 * made from a kit dialog.
 */
#include "scenes/common/ui_manager.h"

#include "engine/core/spawn_pool.h"
#include "scenes/kit/kit.h"
#include "ui/popups/confirm_box.h"

namespace game {

namespace {

void BuildConfirmBox(Node& root) {
    const auto dialog = kit::MakeDialog(root, {860, 600}, " ", {.close = "closeBtn"});
    auto& box = root.Add<ConfirmBox>();
    WirePopup(box, dialog);
    box.titleText = dialog.title;
    box.closeBtn = dialog.close;
    // The bottom inset of 170 keeps the message above the strip of buttons, which is 120 high.
    box.messegerText = kit::Label(dialog.body, "messegerText", kit::Fill(30, 10, 30, 170), kit::Text::Body);
    box.messegerText->fontSize = 44;

    Node& buttons = kit::Row(dialog.body, "Buttons", kit::BottomStrip(120, 24), 36);
    box.noBtn = kit::Button(buttons, "noBtn", {0, 0, 330, 120}, kit::Tone::Red, "lb_no");
    box.yesBtn = kit::Button(buttons, "yesBtn", {0, 0, 330, 120}, kit::Tone::Green, "lb_yes");
    box.okBtn = kit::Button(buttons, "okBtn", {0, 0, 330, 120}, kit::Tone::Green);
    // This button gets no text key, so the box needs its label to fill in the caption.
    box.okButtonText = kit::LabelOf(box.okBtn);
}

}  // namespace

UIManager& BuildPopupLayer(Node& root) {
    Node& canvas = AddScreenCanvas(root, "Popups", kit::Order::Popup);
    auto& manager = canvas.Add<UIManager>();
    manager.popupPool = canvas.Add<SpawnPool>();
    manager.AddPopup<ConfirmBox>(BuildConfirmBox);
    return manager;
}

void WirePopup(UIPopupBase& popup, const kit::DialogParts& dialog) {
    popup.content = dialog.content;
    popup.canvasGroup = dialog.group;
    // A dialog may come without a close button, and then the popup needs another way out.
    if (dialog.close) dialog.close->onClick.Add(popup, &UIPopupBase::ClosePopup);
}

}  // namespace game
