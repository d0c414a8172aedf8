/*
 * Assembles all that belongs to the shop on the home scene. It registers the popups' builders,
 * connects a completed pack purchase to its reward popup, and then builds the shop screen, the
 * market page that leads to it, and the two corner buttons for the daily login and the video gift.
 * The widgets are bound to services and to the UI manager here; what happens after a tap is
 * decided there.
 */
#include "scenes/home/shop/shop_builders.h"

#include "scenes/home/home_layout.h"
#include "scenes/kit/kit.h"
#include "services/rewards/button_video_reward_home.h"
#include "services/rewards/daily_login.h"
#include "services/rewards/daily_login_view.h"
#include "services/shop/pack_popups.h"
#include "services/store/pack_claims.h"

namespace game {

namespace {

// The stall picture and the button below the note call the same handler, so a change to how the
// shop opens has to be made in both bindings or in the handler.
void BuildMarketPage(Node& page, UIManager& manager) {
    kit::Picture(page, "Market", {0, 210, 1584, 2640}, "home/market");
    auto& stall = kit::CardButton(page, "btnStall", {0, 130}, "home/stall");
    stall.onClick.Add(manager, &UIManager::OnClick_Shop);
    kit::Sparkles(*stall.face, {0, -110, 640, 200});
    kit::Ribbon(page, "Title", {0, -100, 640, 130, Anchor::Top}, "lb_shop_market");

    Node& note = kit::Panel(page, "Note", {0, -380, 860, 150}, kit::Surface::Parchment);
    kit::Label(note, "Text", kit::Fill(36, 20, 36, 26), kit::Text::Body, "lb_shop_market_hint");
    auto& enter =
        kit::Button(page, "btnEnterShop", {0, -580, 600, 160}, kit::Tone::Yellow, "lb_shop_enter", "icons/shop");
    enter.onClick.Add(manager, &UIManager::OnClick_Shop);
}

/// A round badge with a picture and a caption, for a corner of the home page.
Button& SpotButton(Node& spot, std::string name, const char* badge, const char* icon, const char* caption) {
    auto& button = kit::CardButton(spot, std::move(name), kit::Fill());
    kit::Picture(*button.face, "Badge", {0, 14, 156, 156}, badge);
    kit::Sway(kit::Picture(*button.face, "Icon", {0, 22, 108, 108}, icon).node());
    // Wrapping is off so that a long translation stays on one line in the 44-high caption.
    kit::Label(*button.face, "Caption", {0, -70, 196, 44}, kit::Text::Caption, caption).wrap = false;
    return button;
}

void BuildLoginButton(HomeLayout& home) {
    auto& view = home.dailyLoginSpot.Add<DailyLoginView>();
    view.openDaily = SpotButton(home.dailyLoginSpot, "openDaily", "ui/round-blue", "icons/calendar", "lb_login_button");
    // Attached to the face, not to the button's node, so the dot moves with the face when a press
    // animates it.
    view.imgNotice = kit::NoticeDot(*view.openDaily->face, "imgNotice", {-28, -26, Anchor::TopRight});
    home.dailyLoginCue.Add(view, &DailyLoginView::WaitingShow);
}

void BuildVideoButton(Node& spot) {
    auto& offer = spot.Add<ButtonVideoRewardHome>();
    offer.button = SpotButton(spot, "btnVideoReward", "ui/round-green", "icons/gift", "lb_video_gift");
    // A card button does not grey itself when it stops being interactable, as the push buttons do.
    // ButtonVideoRewardHome therefore gets the effect itself, the one on the button's own node.
    offer.effButton = kit::GreyOf(*offer.button);
    kit::Picture(*offer.button->face, "Video", {-56, 66, 64, 64}, "icons/video");
}

}  // namespace

void BuildShop(HomeLayout& home) {
    // The builders are passed as functions, not called, so registering a popup does not itself
    // build its widgets here.
    home.AddPopup<RewardPackBox>(BuildRewardPackBox);
    home.AddPopup<RewardStarterPackBox>(BuildRewardStarterPackBox);
    home.AddPopup<DailyLogin>(BuildDailyLogin);
    Packs::Bought().Add(home.manager, &RewardPackBox::Open);

    BuildShopScreen(home);
    BuildMarketPage(home.shopPage, home.manager);
    BuildLoginButton(home);
    BuildVideoButton(home.videoRewardSpot);
}

}  // namespace game
