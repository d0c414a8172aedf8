/*
 * Builds the loot reward popup on a template's root: a gold-ribbon dialog that frames the prize,
 * its name and amount, and two buttons. The widgets are handed to RewardItemBox through its
 * fields, so the prize itself is not chosen here.
 */
#include "home/loot/reward_item_box.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/kit/kit.h"

namespace game {

void BuildRewardItemBox(Node& root) {
    auto dialog = kit::MakeDialog(root, {860, 880}, " ", {.ribbon = "ui/ribbon-gold"});
    auto& popup = root.Add<RewardItemBox>();
    WirePopup(popup, dialog);
    popup.titleText = dialog.title;
    // Gold comes first and gem second; code that picks a picture by index depends on this order.
    popup.sprIcon = {"shop/gold-3", "shop/gem-3"};

    Node& body = dialog.body;
    kit::Rays(body, {0, 130, 480, 480});
    popup.imgIcon = kit::Picture(body, "imgIcon", {0, 140, 392, 336});
    kit::Sparkles(body, {0, 140, 460, 320});
    popup.nameText = kit::Label(body, "nameText", {0, -66}, kit::Text::Heading);
    popup.amountText = kit::Counter(body, "amountText", {0, -150, 280, 80}, "icons/gold");
    // This is the icon inside the amount counter, kept apart from the large prize picture so that
    // each can change alone.
    popup.imgCurrency = kit::IconOf(*popup.amountText);

    Node& buttons = kit::Row(body, "Buttons", {0, -290, 760, 130}, 24);
    popup.okBtn = kit::Button(buttons, "okBtn", {0, 0, 320, 130}, kit::Tone::Green, "lb_ok");
    popup.x2Btn = kit::Button(buttons, "x2Btn", {0, 0, 390, 130}, kit::Tone::Yellow, "lb_loot_double", "icons/video");
}

}  // namespace game
