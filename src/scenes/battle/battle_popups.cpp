/*
 * Builds the node trees of the battle's pause, result, exarch and unit card popups. Each builder
 * adds the popup's component to the root, makes the pictures, labels and buttons, and stores those
 * that will change or be pressed in the component's fields. The root is switched off before the
 * component is returned, so whoever shows the popup must switch it on.
 */
#include "scenes/battle/battle_popups.h"

#include "battle/skills/skill_info.h"
#include "engine/world/sprite.h"
#include "scenes/kit/kit.h"
#include "ui/hud/popup_exarch.h"
#include "ui/hud/popup_info.h"
#include "ui/hud/popup_pause.h"
#include "ui/hud/popup_result.h"

namespace game {

namespace {

using kit::Text;
using kit::Tone;

// The unit card's row is laid out for these three and the attack slot: 4 x 100 plus 3 gaps of 20
// make its width of 460. A fourth skill would need 580, more than the panel's 520.
constexpr int kSkillSlots = 3;
constexpr Vec2 kSlotSize{100};

/// An icon under a cover that shrinks as its attack or skill gets ready.
template <class Info>
Info& AddCooldownSlot(Node& row, std::string name) {
    // `Info` can be any component with the fields imgIcon and imgCoolDown. It sits on the slot
    // itself, so its node() is the slot, to which the unit card adds a lock.
    Node& slot = kit::Group(row, std::move(name), {Vec2{0}, kSlotSize});
    auto& info = slot.Add<Info>();
    info.imgIcon = kit::Picture(slot, "imgIcon", kit::Fill());
    // Made after the icon so that it lies over it; at 0.62 opacity the icon still shows through.
    info.imgCoolDown =
        kit::Picture(slot, "imgCoolDown", kit::Fill(5), "ui/rounded", kit::Palette::Ink.WithAlpha(0.62f));
    info.imgCoolDown->fillFrom = Image::FillFrom::Top;
    return info;
}

// The reward panels share one place in tfReward, so they would cover one another if several were
// shown. The glow is made before the caller adds its icon, which thus stands in front.
Node& AddRewardPanel(Node& parent, std::string name) {
    Node& panel = kit::Panel(parent, std::move(name), {0, 0, 560, 260});
    kit::Label(panel, "caption", kit::TopStrip(52, 20, 30), Text::Body, "lb_first_win_reward");
    kit::Glow(panel, {-100, -30, 230, 230});
    return panel;
}

// Starts without a text key, as the amount is written in afterwards.
Label& AddAmount(Node& panel, std::string name) {
    return kit::Label(panel, std::move(name), {120, -32, 240, 90}, Text::Title, {}, Anchor::Left);
}

void BuildRewards(Node& root, PopupResult& popup) {
    popup.tfReward = kit::Group(root, "tfReward", {0, 80});

    popup.tfRewardGold = AddRewardPanel(popup.tfReward, "tfRewardGold");
    kit::Picture(popup.tfRewardGold, "icon", {-100, -30, 130, 130}, "icons/gold");
    popup.txtRewardGold = AddAmount(popup.tfRewardGold, "txtRewardGold");

    popup.tfRewardLoot = AddRewardPanel(popup.tfReward, "tfRewardLoot");
    popup.imgRewardLoot = kit::Picture(popup.tfRewardLoot, "imgRewardLoot", {-100, -30, 170, 160});
    // The amount of loot is fixed here, so the popup gets no field for it.
    AddAmount(popup.tfRewardLoot, "amount").SetText("x1");

    popup.tfRewardSoldier = AddRewardPanel(popup.tfReward, "tfRewardSoldier");
    // Unlike the exarch's portrait, this figure is not named here; the popup reaches it through
    // the field.
    popup.animSoldier = kit::Figure(popup.tfRewardSoldier, "animSoldier", {-110, -96}, 0.85f);
    kit::Picture(popup.tfRewardSoldier, "icon", {-44, -76, 58, 58}, "icons/soldier-exp");
    popup.txtRewardSoldier = AddAmount(popup.tfRewardSoldier, "txtRewardSoldier");
}

}  // namespace

PopupPause& BuildPausePopup(Node& canvas) {
    auto dialog = kit::Dialog(canvas, "PopupPause", {840, 640}, "lb_pause");
    auto& popup = dialog.root.Add<PopupPause>();
    popup.content = dialog.content;
    Node& plate = kit::Panel(dialog.body, "plate", {0, 160, 720, 110}, kit::Surface::Dark);
    // Has no text key, unlike the buttons: the map is not known here, so its name has to come
    // through the field.
    popup.tmpCurrentMap = kit::Label(plate, "tmpCurrentMap", kit::Fill(24, 6, 24, 6), Text::Outlined);
    popup.btnContinute = kit::Button(dialog.body, "btnContinute", {0, 0, 480, 132}, Tone::Green, "lb_continue");
    popup.btnQuit = kit::Button(dialog.body, "btnQuit", {0, -156, 480, 120}, Tone::Red, "lb_quit");
    dialog.root.SetActive(false);
    return popup;
}

PopupResult& BuildResultPopup(Node& canvas) {
    Node& root = kit::Group(canvas, "PopupResult");
    root.Add<ShownLater>();
    auto& popup = root.Add<PopupResult>();
    popup.canvasGroup = root.Add<CanvasGroup>();
    popup.imgCover = kit::Dimmer(root, "imgCover");

    Node& banner = kit::Group(root, "tfBanner", {0, 0});
    popup.tfBanner = banner;
    // Rays, sparkles and confetti hang under one node, so that one switch shows or hides the whole
    // celebration.
    popup.objCelebration = kit::Group(banner, "objCelebration", {0, 30});
    kit::Rays(popup.objCelebration, {0, 0, 1000, 1000});
    kit::Sparkles(popup.objCelebration, {0, 0, 900, 600});
    auto confetti = kit::Burst::Confetti();
    // Lets the burst start when its node is switched on, without a call of its own.
    confetti.playWhenEnabled = true;
    kit::Emitter(popup.objCelebration, "confetti", {}, std::move(confetti));

    popup.animation = kit::Figure(banner, "animation", {});
    popup.animation->clock = Clock::Game;
    // One figure serves both outcomes; these name the two animations to choose between.
    popup.dataWin = "banner-win";
    popup.dataFail = "banner-loss";
    popup.txtTitle = kit::Label(banner, "txtTitle", {0, -142, 560, 90}, Text::Title);

    BuildRewards(root, popup);
    popup.txtTouchToContinue =
        kit::Label(root, "txtTouchToContinue", {0, -270, 900, 70}, Text::Outlined, "lb_tap_to_continue");
    kit::Pulse(popup.txtTouchToContinue->node(), 0.04f);
    // Made last, so that it lies over the banner and the rewards and takes taps on them too.
    popup.btnConinute = kit::TapArea(root, "btnConinute");
    root.SetActive(false);
    return popup;
}

PopupExarch& BuildExarchPopup(Node& canvas) {
    // The title is left blank because it becomes tmpName. The figure, the description and the
    // skill are fixed below, so only the name, level, attack and health can be changed through the
    // fields.
    auto dialog =
        kit::Dialog(canvas, "PopupExarch", {900, 800}, " ", {.close = "btnClose", .ribbon = "ui/ribbon-gold"});
    // High enough to leave the tutorial's text box its place below.
    dialog.content.position.y = 190;
    auto& popup = dialog.root.Add<PopupExarch>();
    popup.recttContent = dialog.content;
    popup.btnClose = dialog.close;
    popup.tmpName = dialog.title;

    Node& portrait = kit::Picture(dialog.body, "portrait", {-240, 150, 290, 330}, "ui/card-gold").node();
    kit::Figure(portrait, "figure", {0, -118}, 1.3f, "leroy");
    Node& stats = kit::Panel(dialog.body, "stats", {160, 150, 460, 330}, kit::Surface::Inset);
    popup.tmpLevel = kit::Stat(stats, "tmpLevel", {0, 98, 380, 76}, "icons/crown");
    popup.tmpAtk = kit::Stat(stats, "tmpAtk", {0, 0, 380, 76}, "icons/attack");
    popup.tmpHp = kit::Stat(stats, "tmpHp", {0, -98, 380, 76}, "icons/health");
    // The list copies the handles, not the labels, so the size reaches the labels themselves.
    for (Label& stat : {popup.tmpLevel, popup.tmpAtk, popup.tmpHp}) stat.fontSize = 50;

    kit::Label(dialog.body, "description", {0, -86, 780, 116}, Text::Body, "lb_leroy_desc").fontSize = 34;
    Node& skill = kit::Panel(dialog.body, "skill", {0, -240, 780, 164}, kit::Surface::Inset);
    kit::Picture(skill, "icon", {88, 0, 124, 124, Anchor::Left}, "skills/material-supply");
    kit::Label(skill, "name", {76, 46, 590, 50}, Text::Body, "lb_skill_material_supply", Anchor::Left).color =
        kit::Palette::Gain;
    kit::Label(skill, "effect", {76, -24, 590, 92}, Text::Small, "lb_exarch_skill_hint", Anchor::Left);
    dialog.root.SetActive(false);
    return popup;
}

PopupInfo& BuildUnitCard(Node& world) {
    Node& root = AddWorldCanvas(world, "PopupInfo");
    // One below the screen's order, so that what is drawn at that order covers the card.
    root.Add<Canvas>(kit::Order::Screen - 1);
    root.Add<ShownLater>();
    kit::IgnoreTouches(root);
    auto& popup = root.Add<PopupInfo>();

    Node& panel = kit::Panel(root, "panelTF", {0, 0, 520, 290});
    // With its lower edge on the canvas's origin, the panel stands above that point instead of
    // covering it.
    panel.pivot = Anchor::Bottom;
    popup.panelTF = panel;
    popup.imgIcon = kit::Picture(panel, "imgIcon", {-200, 92, 68, 68});
    popup.tmpName = kit::Label(panel, "tmpName", {-28, 92, 260, 68}, Text::Heading, {}, Anchor::Left);
    Node& plate = kit::Panel(panel, "level", {170, 92, 130, 52}, kit::Surface::Pill);
    popup.tmpLevel = kit::Label(plate, "tmpLevel", kit::Fill(8, 0, 8, 0), Text::Caption);
    // The pill leaves the text a width of 114, 130 less 8 on each side, and has height for one
    // line only.
    popup.tmpLevel->wrap = false;
    popup.tmpDamage = kit::Stat(panel, "tmpDamage", {-140, 26, 180, 52}, "icons/attack");
    popup.tmpHealth = kit::Stat(panel, "tmpHealth", {96, 26, 280, 52}, "icons/health");

    Node& slots = kit::Row(panel, "slots", {0, -64, 460, kSlotSize.y}, 20, Anchor::Left);
    popup.attackInfo = AddCooldownSlot<AttackInfo>(slots, "attackInfo");
    // The two lists grow together, so an index means the same slot in both. The slots share one
    // name, so it is the lists that tell them apart.
    for (int i = 0; i < kSkillSlots; ++i) {
        auto& skill = AddCooldownSlot<SkillInfo>(slots, "skillInfo");
        popup.skillInfoList.emplace_back(skill);
        popup.skillLockList.emplace_back(kit::Picture(skill.node(), "lock", {0, 0, 52, 52}, "icons/lock").node());
    }
    root.SetActive(false);
    return popup;
}

}  // namespace game
