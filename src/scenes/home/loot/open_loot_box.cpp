/*
 * Builds the popup in which a pack is opened, and stages the show around it. OpenLootBox reports
 * moments through onMoment, and OpeningShow answers with light, particles and movement, without
 * deciding what comes next. An opening begins with SetStage, which puts back what the previous
 * summary changed, then the chest lands, the rewards get their spotlight, and SpreadCards lays
 * them out together. The show works directly on nodes that the popup also holds, notably tfRewards
 * and the chest.
 */
#include <array>

#include "home/loot/open_loot_box.h"
#include "home/loot/reward_loot_item.h"
#include "scenes/home/loot/loot_builders.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

using kit::Text;
using Moment = OpenLootBox::Moment;
namespace Palette = kit::Palette;

// SpreadCards places the cards but does not resize them. To clear each other at a pitch of 252 x
// 292 they need a scale of 0.73 or less, since 400 x 0.73 = 292.
constexpr Vec2 kCardSize{340, 400};
/// From card to card in the summary, where the cards are smaller.
constexpr Vec2 kSummaryPitch{252, 292};
constexpr Vec2 kSummaryRoom{1020, 1170};
// kRevealScale is also the upper limit in the summary, so a few cards never grow larger there than
// they were when revealed.
constexpr float kRevealScale = 1.65f, kRevealY = 290, kSummaryY = 150;
constexpr float kNewSoldierSpotlight = 1.5f;
constexpr float kChestScale = 1.5f, kChestY = -610, kRestingChestScale = 0.7f, kRestingChestY = -670;
/// Where the chest stands on its pedestal, and how long it takes to drop there.
constexpr Vec2 kChestSeat{0, 0};
constexpr float kDropSeconds = 0.25f;

/// By kind of pack.
constexpr std::array kLights{Color::Hex(0xFFB45C), Palette::Sky, Color::Hex(0xC48CFF), Palette::Gold,
                             Color::Hex(0xFF6F8E)};

/// Everything about an opening that is only for the eye: the light in the pack's colour, the sparks, and where the
/// chest and the cards stand.
class OpeningShow final : public Component {
public:
    Ref<OpenLootBox> popup;
    Ref<Node> stand, halo, prompt;
    Ref<ColorFill> flash;
    std::vector<Ref<Graphic>> lights;
    Ref<Particles> coins, stars, confetti, dust;

    // A moment without a case here leaves the show as it is.
    void Play(Moment moment) {
        switch (moment) {
            case Moment::Arrives: return SetStage();
            case Moment::Grown: return Land();
            case Moment::Opens: coins->Play(); return Flash(0.7f);
            case Moment::NewSoldier:
                confetti->Play();
                Flash(0.85f);
                return Spotlight(kNewSoldierSpotlight);
            case Moment::Item: return Spotlight(1);
            case Moment::Summary: return SpreadCards();
        }
    }

private:
    void SetStage() {
        // The pack's type is the index into kLights, so a new kind of pack needs a colour at the
        // matching position; at() rejects an index beyond the end.
        const Color light = kLights.at(static_cast<int>(popup->lootType()));
        // Only the hue changes. The lights were built with different strengths, such as 0.3 for
        // the backdrop and 0.8 behind the chest, and keep them.
        for (const auto& graphic : lights) graphic->color = light.WithAlpha(graphic->color.a);
        // Tweens from an earlier summary or spotlight could still be running, and would overwrite
        // the values set below.
        KillTweens(*stand);
        KillTweens(*halo);
        stand->position = {0, kChestY};
        stand->scale = Vec2{kChestScale};
        halo->position = popup->tfRewards->position = {0, kRevealY};
        // The halo stays invisible at scale 0 until the first Spotlight.
        halo->scale = Vec2{0};
        popup->tfRewards->scale = Vec2{kRevealScale};
        prompt->SetActive(true);
        flash->color.a = 0;
    }

    /// The chest appears in the middle of the popup, and drops from there onto its pedestal.
    void Land() {
        // The chest starts from wherever the popup has put it, and speeds up as it falls. Dust and
        // the squash wait for the tween's end, so they coincide with the impact.
        MoveTo(popup->skeletonGraphic->node(), kChestSeat, kDropSeconds).Ease(Ease::InQuad).OnComplete(*this, [this] {
            dust->Play();
            PunchScale(popup->skeletonGraphic->node(), Vec2{0.08f}, 0.25f);
        });
    }

    void Flash(float strength) {
        // Without this, the fade of a previous flash would go on pulling the new one down.
        KillTweens(*flash);
        flash->color.a = strength;
        Fade(flash, 0, 0.35f);
    }

    void Spotlight(float size) {
        stars->Play();
        KillTweens(*halo);
        // The halo restarts small for each reward, so that it bursts out again even when the size
        // is unchanged. OutBack carries it a little past the size before it settles.
        halo->scale = Vec2{0.2f};
        ScaleTo(halo, size, 0.5f).Ease(Ease::OutBack);
    }

    void SpreadCards() {
        const auto cards = popup->tfRewards->Children();
        const int count = static_cast<int>(cards.size());
        // Four cards form a 2 x 2 block, more than nine use four columns, and other counts up to
        // three. With no cards, both limits of 1 matter: they prevent a division by zero here and
        // in the fit below.
        const int columns = std::max(1, count > 9 ? 4 : count == 4 ? 2 : std::min(count, 3));
        const int rows = std::max(1, (count + columns - 1) / columns);
        for (int i = 0; i < count; ++i) {
            const int row = i / columns, inRow = std::min(columns, count - row * columns);
            // Positions are counted in half pitches around the centre, using the number of cards
            // in that row, so a short last row is centred. With 5 cards the first row is at x
            // -252, 0 and 252, y 146, and the second at x -126 and 126, y -146.
            cards[i]->position = Vec2(2 * (i % columns) - inRow + 1, rows - 1 - 2 * row) * kSummaryPitch / 2.f;
        }
        // The tighter direction decides. Five cards in 3 x 2 allow 1020 / 756 = 1.35 across and
        // 1170 / 584 = 2.0 down, so the scale is 1.35; a single card would allow about 4 and is
        // held at 1.65.
        const Vec2 fit = kSummaryRoom / (Vec2(columns, rows) * kSummaryPitch);
        popup->tfRewards->scale = Vec2{std::min({fit.x, fit.y, kRevealScale})};
        halo->position = popup->tfRewards->position = {0, kSummaryY};

        prompt->SetActive(false);
        MoveYTo(stand, kRestingChestY, 0.4f);
        ScaleTo(stand, kRestingChestScale, 0.4f);
        Spotlight(1.6f);
        confetti->Play();
    }
};

void BuildCard(Node& root) {
    root.size = kCardSize;
    auto& card = root.Add<RewardLootItem>();
    // SpreadCards positions the card's root, so animation of this inner node does not upset the
    // layout.
    Node& content = kit::Group(root, "recttContent", {Vec2{0}, kCardSize});
    card.recttContent = content;

    Node& gold = kit::Picture(content, "goGold", kit::Fill(), "ui/card-gold").node();
    card.goGold = gold;
    kit::Picture(gold, "Pile", {0, 8, 280, 240}, "shop/gold-3");
    card.txtAmountGold = kit::Counter(gold, "txtAmountGold", {8, -136, 250, 70}, "icons/gold");

    // The soldier face fills the same space as the gold face above. The card holds both nodes, to
    // show the one that fits the reward.
    card.imgBoxSoldier = kit::Picture(content, "goSoldier", kit::Fill(), "ui/card-plain");
    Node& soldier = card.imgBoxSoldier->node();
    card.goSoldier = soldier;
    card.animSoldier = kit::Figure(soldier, "animSoldier", {0, -90}, 1.15f);
    card.txtBpSoldier = kit::Counter(soldier, "txtBpSoldier", {8, -136, 250, 70}, "icons/soldier-exp");

    Node& fresh = kit::Group(content, "goNew");
    card.goNew = fresh;
    kit::Picture(fresh, "Rim", kit::Fill(-14), "ui/selection");
    kit::Sparkles(fresh, {Vec2{0}, kCardSize});
    // Ribbon returns its label, so the pulse goes on the parent, to make ribbon and text swell
    // together.
    kit::Pulse(*kit::Ribbon(fresh, "txtNew", {0, -146, 330, 104}, "lb_loot_new", "ui/ribbon-red").node().parent(),
               0.04f);

    card.txtTittle = kit::Label(content, "txtTittle", {0, 154, 296, 58}, Text::Number);
}

void BuildChest(Node& parent, OpeningShow& show) {
    Node& stand = kit::Group(parent, "Stand", {0, kChestY});
    stand.scale = Vec2{kChestScale};
    show.stand = stand;
    show.lights.push_back(kit::Glow(stand, {0, 130, 720, 720}, kWhite.WithAlpha(0.8f)));
    kit::Picture(stand, "Pedestal", {0, -36, 525, 200}, "home/pedestal");
    show.dust = kit::Emitter(stand, "Dust", {0, 0}, kit::Burst::Dust());
    show.dust->style.area.x = 380;
    // The handle is stored through show.popup, which must therefore be set before BuildChest is
    // called.
    show.popup->skeletonGraphic = kit::Figure(stand, "skeletonGraphic", kChestSeat, 1, "chest", "default");
    kit::Sparkles(stand, {0, 140, 480, 300});
    show.coins = kit::Emitter(stand, "Coins", {0, 180}, kit::Burst::Coins());
    show.coins->style.burst = 26;
    show.coins->style.speed = {500, 1050};
    show.coins->style.life = {0.9f, 1.3f};
}

}  // namespace

void BuildOpenLootBox(Node& root) {
    root.Stretch();
    root.Add<ShownLater>();
    auto& popup = root.Add<OpenLootBox>();
    auto& show = root.Add<OpeningShow>();
    show.popup = popup;
    popup.onMoment.Add(show, &OpeningShow::Play);
    popup.canvasGroup = root.Add<CanvasGroup>();
    popup.rewardLootItem = {"RewardLootItem", BuildCard};

    kit::Backdrop(root).color = Color::Hex(0x7A6A9A);
    show.lights.push_back(kit::Glow(root, {0, 0, 2200, 2200}, kWhite.WithAlpha(0.3f)));
    Node& content = kit::Group(root, "content");
    popup.content = content;
    // Everything starts as it looks when a soldier comes out, which is how it is made ahead.
    Node& halo = kit::Group(content, "Halo", {0, kRevealY});
    halo.scale = Vec2{kNewSoldierSpotlight};
    show.halo = halo;
    show.lights.push_back(kit::Rays(halo, {0, 0, 1300, 1300}, kWhite).Require<Image>());
    show.lights.push_back(kit::Glow(halo, {0, 0, 1000, 1000}, kWhite));
    BuildChest(content, show);

    // As children of the halo, the stars follow it when it moves to the summary's height.
    show.stars = kit::Emitter(halo, "Stars", {0, 0}, kit::Burst::Stars());
    show.stars->style.burst = 24;
    show.stars->style.speed = {700, 1300};
    // Put nothing but cards in this node: SpreadCards counts and arranges all its children.
    popup.tfRewards = kit::Group(content, "tfRewards", {0, kRevealY});
    popup.tfRewards->scale = Vec2{kRevealScale};
    show.confetti = kit::Emitter(content, "Confetti", {0, 300}, kit::Burst::Confetti());
    show.confetti->style.area.x = 700;
    popup.txtTitle = kit::Ribbon(content, "txtTitle", {0, 846, 760, 140}, {}, "ui/ribbon-gold");

    Node& prompt = kit::Group(content, "Prompt");
    show.prompt = prompt;
    popup.txtProcess = kit::Counter(prompt, "txtProcess", {410, -110, 200, 72}, "icons/loot");
    kit::Pulse(kit::Label(prompt, "txtTap", {0, -880}, Text::Outlined, "lb_tap_to_continue").node());
    // The tap area fills the content and comes before the claim button, so the button lies on top
    // of it.
    popup.btOpenLoot = kit::TapArea(content, "btOpenLoot");

    auto& claim = kit::Button(content, "btnClaimObj", {0, -850, 480, 140}, kit::Tone::Green, "lb_claim");
    claim.onClick.Add(popup, &OpenLootBox::OnClickClaimRewards);
    popup.btnClaimObj = kit::Pulse(claim.node(), 0.03f);
    // Last under the root, the flash covers the whole popup. It is fully transparent until Flash
    // raises its alpha.
    show.flash = kit::Group(root, "Flash").Add<ColorFill>(kWhite.WithAlpha(0));
}

}  // namespace game
