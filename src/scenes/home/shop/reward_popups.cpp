/*
 * Builds the templates of three popups: the two that show a bought pack and the daily login
 * calendar. The pack popups share one layout, which fills the fields of their common PackPopup
 * base and returns the prize group for the popup that needs it. The calendar makes one card per
 * day of the cycle, in day order, and gives the last day a wide card with three rewards.
 */
#include "data/rewards/login_rewards.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/shop/shop_builders.h"
#include "scenes/kit/kit.h"
#include "services/rewards/daily_login.h"
#include "services/shop/pack_popups.h"

namespace game {

namespace {

using kit::Text;

/// Returns the node that holds the prize.
Node& BuildPackPopup(Node& root, PackPopup& popup) {
    auto dialog = kit::MakeDialog(root, {860, 880}, " ", {.ribbon = "ui/ribbon-gold"});
    WirePopup(popup, dialog);
    popup.titleText = dialog.title;

    Node& prize = kit::Group(dialog.body, "mainPanel");
    kit::Rays(prize, {0, 130, 480, 480});
    // The popup gives the icon its own size and scale.
    Node& stand = kit::Bob(kit::Group(prize, "Stand", {0, 140}), 8);
    // The enlargement sits on the stand, so it multiplies whatever size and scale the popup later
    // gives the icon.
    stand.scale = Vec2{1.4f};
    popup.imgIcon = kit::Picture(stand, "imgIcon", {});
    kit::Sparkles(prize, {0, 140, 460, 320});
    popup.nameText = kit::Label(prize, "nameText", {0, -66}, Text::Heading);
    popup.amountText = kit::Counter(prize, "amountText", {0, -150, 320, 80}, "icons/gold");
    popup.imgCurrency = kit::IconOf(*popup.amountText);
    // Placed on the body and not in the prize group, so the button is not affected when that group
    // is hidden or moved.
    popup.okBtn = kit::Button(dialog.body, "okBtn", {0, -290, 380, 130}, kit::Tone::Green, "lb_ok");
    return prize;
}

// Takes a zero-based day but names the card from one. `rewards` sets how many picture and amount
// pairs are made; imgList and tmpList grow together, so the same index means the same reward in
// both.
LoginItem& BuildDay(Node& body, int day, const kit::Box& box, const char* background, int rewards) {
    Node& card = kit::Group(body, fmt::format("Day{}", day + 1), box);
    auto& item = card.Add<LoginItem>();
    kit::Picture(card, "Card", kit::Fill(), background);
    item.canClaim = kit::Group(card, "canClaim");
    kit::Rays(*item.canClaim, {0, 0, 250, 250}, kWhite);
    kit::Pulse(kit::Picture(*item.canClaim, "Frame", kit::Fill(-14), "ui/selection").node(), 0.015f);
    item.tmpDay = kit::Label(card, "tmpDay", kit::TopStrip(52, 20, 24), Text::Outlined);

    Node& row = kit::Row(card, "Rewards", kit::Fill(0, 60, 0, 70), 100);
    for (int i = 0; i < rewards; ++i) {
        auto& icon = kit::Picture(row, "Reward", {0, 0, 130, 130});
        item.imgList.emplace_back(icon);
        // The amount is a child of its picture, so it follows the picture when the row arranges
        // it.
        item.tmpList.emplace_back(kit::Label(icon.node(), "Amount", {0, -92, 210, 56}, Text::Number));
    }

    // The shade and its check mark are added after the day's label and rewards, as a cover over
    // the entire card.
    item.claim =
        kit::Picture(card, "claim", kit::Fill(6, 6, 6, 12), "ui/rounded", kit::Palette::Ink.WithAlpha(0.5f)).node();
    kit::Picture(*item.claim, "Check", {0, 0, 130, 130}, "icons/check");
    return item;
}

}  // namespace

void BuildRewardPackBox(Node& root) {
    BuildPackPopup(root, root.Add<RewardPackBox>());
}

void BuildRewardStarterPackBox(Node& root) {
    auto& popup = root.Add<RewardStarterPackBox>();
    // The starter popup also keeps the prize group, which the plain pack popup discards.
    popup.mainPanel = BuildPackPopup(root, popup);
    popup.sprIconGold = "shop/gold-3";
    popup.sprIconGem = "shop/gem-2";
}

void BuildDailyLogin(Node& root) {
    auto dialog = kit::MakeDialog(root, {980, 1360}, "lb_login_title", {.close = "btnClose"});
    auto& popup = root.Add<DailyLogin>();
    WirePopup(popup, dialog);

    Node& body = dialog.body;
    kit::Label(body, "Hint", {0, 560, 840, 80}, Text::Body, "lb_login_hint");
    constexpr int kLastDay = LoginDatabase::kCycleDays - 1;
    for (int day = 0; day < kLastDay; ++day) {
        // Three cards to a row, counted from the top; the integer division must come before the
        // multiplication. Day 4 gives column 1 and row 1, so x is 0 and y is 364 - 310 = 54.
        const kit::Box box{(day % 3 - 1) * 290, 364 - day / 3 * 310, 270, 290};
        popup.loginItems.emplace_back(BuildDay(body, day, box, "ui/card-rare", 1));
    }
    // The wide card takes the third row, y = 364 - 2 * 310 = -256, and its width of 850 equals
    // three small cards with their gaps. This fits six small days; a longer cycle would run into
    // it.
    popup.loginItems.emplace_back(BuildDay(body, kLastDay, {0, -256, 850, 290}, "ui/card-legend", 3));

    popup.txtNextIn = kit::Label(body, "txtNextIn", {0, -504, 760, 80}, Text::Heading);
    // Shares its place with txtNextIn, so the countdown and the claim buttons are meant to take
    // turns.
    popup.claimObj = kit::Row(body, "claimObj", {0, -504, 850, 136}, 24);
    popup.btnClaimButton =
        kit::Button(*popup.claimObj, "btnClaimButton", {0, 0, 380, 136}, kit::Tone::Green, "lb_claim");
    popup.btnClaimX2Rw = kit::Button(*popup.claimObj, "btnClaimX2Rw", {0, 0, 440, 136}, kit::Tone::Yellow,
                                     "lb_login_double", "icons/video");
    // The double button's node is kept separately, so it can be hidden while the plain claim
    // stays.
    popup.claimDoubleObj = popup.btnClaimX2Rw->node();
}

}  // namespace game
