/*
 * Builds the two celebration popups, for a new player level and for a newly unlocked skill, and
 * adds the LevelRewards component to the popup layer. Both start from a kit dialog without a named
 * close button, pass through AddCelebration for the wiring and the confetti, and then add their
 * own body with one button to leave by. The finished widgets are stored on the popup's component.
 */
#include "army/popups/player_level_up_box.h"
#include "army/popups/unlock_skill_hero_popup.h"
#include "scenes/common/ui_manager.h"
#include "scenes/home/army/army_builders.h"
#include "scenes/home/army/soldier_widgets.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

// Popup must derive from UIPopupBase, as WirePopup takes it by that type. The component goes on
// the dialog's root, while the confetti hangs on its content and so moves with the panel.
template <class Popup>
Popup& AddCelebration(const kit::DialogParts& dialog) {
    auto& popup = dialog.root.Add<Popup>();
    WirePopup(popup, dialog);

    ParticleStyle confetti = kit::Burst::Confetti();
    // The burst starts when the emitter is enabled, so no popup has to start it.
    confetti.playWhenEnabled = true;
    kit::Emitter(dialog.content, "confetti", {0, -60, Anchor::Top}, std::move(confetti));
    return popup;
}

void BuildPlayerLevelUpBox(Node& root) {
    const auto dialog = kit::MakeDialog(root, {860, 1180}, "lb_army_level_up", {.ribbon = "ui/ribbon-gold"});
    auto& popup = AddCelebration<PlayerLevelUpBox>(dialog);
    Node& body = dialog.body;

    // The order here is the drawing order: rays behind, the level badge over them, sparkles in
    // front.
    kit::Rays(body, {0, 340, 440, 440});
    popup.levelText = kit::Badge(body, "levelText", {0, 340, 230, 230});
    kit::Sparkles(body, {0, 340, 420, 280});

    Node& bonus = kit::Panel(body, "bonus", {0, 130, 720, 100}, kit::Surface::Dark);
    kit::Picture(bonus, "icon", {58, 2, 76, 76, Anchor::Left}, "icons/health");
    popup.titleText = kit::Label(bonus, "titleText", kit::Fill(110, 6, 24, 6), kit::Text::Outlined);

    Node& prize = kit::Panel(body, "prize", {0, -140, 720, 390}, kit::Surface::Inset);
    kit::Glow(prize, {0, 40, 400, 320});
    // Only the picture's place is set here, since the prize and its name differ from level to
    // level.
    popup.imgLoot = kit::Picture(prize, "imgLoot", {0, 44, 286, 260});
    kit::Sway(popup.imgLoot->node(), 3);
    popup.nameText = kit::Label(prize, "nameText", {0, -132}, kit::Text::Heading);

    popup.okBtn = kit::Button(body, "okBtn", {0, 80, Anchor::Bottom}, kit::Tone::Green, "lb_ok");
    popup.okBtn->onClick.Add(popup, &PlayerLevelUpBox::OnClickOK);
}

}  // namespace

void BuildLevelUps(UIManager& manager) {
    // LevelRewards gets a child node of its own under the manager's canvas, so it lives as long as
    // the popup layer and not just while a popup is open.
    manager.node().AddChild("LevelRewards").Add<LevelRewards>();
    manager.AddPopup<PlayerLevelUpBox>(BuildPlayerLevelUpBox);
}

// It is registered by BuildArmy and not by BuildLevelUps, so a scene that calls only the latter
// does not have this popup.
void BuildUnlockSkillHeroPopup(Node& root) {
    const auto dialog = kit::MakeDialog(root, {860, 1180}, "lb_army_new_skill", {.ribbon = "ui/ribbon-gold"});
    auto& popup = AddCelebration<UnlockSkillHeroPopup>(dialog);
    Node& body = dialog.body;

    kit::Rays(body, {0, 280, 500, 500});
    popup.animSoldier = BuildStandingFigure(body, "animSoldier", {0, 150}, 1.6f);
    auto& bar = kit::Bar(body, "imgFillAmountBp", {36, -4, 440, 52}, kit::Palette::Sky);
    // The popup gets the bar's fill and its label separately and never the bar itself, so it has
    // to keep the two in step.
    popup.imgFillAmountBp = bar.fill;
    popup.tmpBP = kit::BarLabel(bar, "tmpBP");
    // The badge is a child of the bar, anchored to its left end, so it follows if the bar is moved
    // or resized.
    popup.tmpSoliderLevel = kit::Badge(bar.node(), "tmpSoliderLevel", {-24, 0, 100, 100, Anchor::Left});

    Node& skill = kit::Panel(body, "skill", {0, -206, 720, 260}, kit::Surface::Inset);
    kit::Glow(skill, {-220, 0, 280, 280});
    popup.imgSkill = kit::Picture(skill, "imgSkill", {-220, 0, 180, 180});
    kit::Pulse(popup.imgSkill->node(), 0.04f);
    kit::Label(skill, "unlocked", {120, 56, 420, 44}, kit::Text::Small, "lb_army_skill_unlocked", Anchor::Left).color =
        kit::Palette::Gain;
    // Both texts start from the left in boxes of the same centre and width, so their left edges
    // line up at x -90, which is also where the picture ends at the latest: -220 + 90 = -130.
    popup.tmpSkillName = kit::Label(skill, "tmpSkillName", {120, -28, 420, 120}, kit::Text::Heading, {}, Anchor::Left);

    popup.btnClaim = kit::Button(body, "btnClaim", {0, 80, Anchor::Bottom}, kit::Tone::Green, "lb_continue");
    popup.btnClaim->onClick.Add(popup, &UnlockSkillHeroPopup::OnBtnClaimClicked);
}

}  // namespace game
