/*
 * Builds the toast at once, and registers build functions for the waiting box, the test ad and the
 * test purchase. The builders lay out kit widgets and hand those that the popup's component works
 * with to that component. The three registrations go into WaitingBox::Prefab() and the Local()
 * services, which are reached without the scene, so only the toast is built on the node passed in.
 */
#include "scenes/common/service_overlays.h"

#include "app/constant.h"
#include "scenes/kit/kit.h"
#include "services/local/local_services.h"
#include "ui/popups/ui_notify.h"
#include "ui/popups/waiting_box.h"

namespace game {

using kit::Text;
using kit::Tone;

namespace {

/// Over every popup and the tutorial, and well under the toast, because a box rises by one at each showing.
constexpr int kWaitingOrder = kit::Order::Toast - 5000;

void BuildToast(Node& scene) {
    Node& canvas = AddScreenCanvas(scene, "ToastCanvas", kit::Order::Toast);
    // The toast lies above the popups, so its canvas must let taps through to whatever is below.
    kit::IgnoreTouches(canvas);
    Node& panel = kit::Panel(canvas, "UINotify", {0, 260, 940, 150}, kit::Surface::Dark);
    auto& text = kit::Label(panel, "txtNoti", kit::Fill(40, 20, 40, 20), Text::Outlined);
    canvas.KeepAcrossScenes();
    panel.Add<UINotify>().txtNoti = text;
}

void BuildWaitingBox(Node& root) {
    root.Add<ScreenCanvas>(kWaitingOrder).Fit();
    kit::Dimmer(root);
    Node& panel = kit::Panel(root, "mainPanel", {0, 0, 440, 320}, kit::Surface::Wood);
    kit::Spinner(panel, "spinner", {0, 45, 130, 130});
    kit::Label(panel, "txtWaiting", {0, -75, 370, 60}, Text::Outlined, "lb_please_wait");
    root.Add<WaitingBox>().mainPanel = panel;
}

void BuildTestAd(Node& root) {
    root.Add<ScreenCanvas>(kit::Order::TestAd).Fit();
    kit::Backdrop(root);
    // Later siblings are drawn over earlier ones, so the rays come before the picture they shine
    // behind.
    kit::Rays(root, {0, 130, 900, 900});
    kit::Pulse(kit::Picture(root, "imgVideo", {0, 130, 360, 360}, "icons/video").node());
    kit::Ribbon(root, "txtTitle", {0, 600, 720, 150}, "lb_test_ad", "ui/ribbon-gold");
    kit::Label(root, "txtHint", {0, -330, 860, 130}, Text::Outlined, "lb_test_ad_hint");

    auto& card = root.Add<TestAdCard>();
    card.progress = kit::Bar(root, "progress", {0, -490, 720, 52}, kit::Palette::Gold);
    // The bar spans x from -360 to 360 and the badge from -435 to -325, so the countdown covers
    // the bar's left end.
    card.txtCountdown = kit::Badge(root, "txtCountdown", {-380, -490, 110, 110});
    card.adClose = kit::CloseButton(root, "adClose", {-100, -100, Anchor::TopRight});
}

void BuildTestPurchase(Node& root) {
    // The test ad uses the same order, so the canvas order alone puts neither above the other.
    root.Add<ScreenCanvas>(kit::Order::TestAd).Fit();
    Node& body = kit::Dialog(root, "Sheet", {880, 920}, "lb_test_purchase").body;
    Node& well = kit::Panel(body, "Product", {0, 165, 740, 400}, kit::Surface::Inset);
    kit::Label(body, "txtHint", {0, -125, 720, 110}, Text::Body, "lb_test_purchase_hint");

    auto& sheet = root.Add<TestPurchaseSheet>();
    sheet.imgProduct = kit::Picture(well, "imgProduct", {-175, 0, 330, 300});
    sheet.txtProduct = kit::Label(well, "txtProduct", {175, 60, 330, 140}, Text::Heading);
    sheet.txtPrice = kit::Label(well, "txtPrice", {175, -75, 330, 90}, Text::Title);
    // Two buttons 350 wide, centred at -190 and 190, leave a gap of 30 between them.
    sheet.storeCancel = kit::Button(body, "storeCancel", {-190, -290, 350, 120}, Tone::Red, "lb_cancel");
    sheet.storeConfirm =
        kit::Button(body, "storeConfirm", {190, -290, 350, 120}, Tone::Green, "lb_test_purchase_confirm");
}

}  // namespace

void BuildServiceOverlays(Node& scene) {
    BuildToast(scene);
    WaitingBox::Prefab() = {Constant::PathPrefabs::WAITING_BOX, BuildWaitingBox};
    Local().ads.card = {"TestAd", BuildTestAd};
    Local().store.sheet = {"TestPurchase", BuildTestPurchase};
}

}  // namespace game
