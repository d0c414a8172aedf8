/*
 * Builds the bar with the level, gold and gems, and the layer on which rewards fly to it.
 * BuildTopBar returns references to the icons, and BuildRewardFlights takes them as the targets of
 * the flights and of the star bursts, so the bar must be built first and its nodes must stay
 * alive.
 */
#include "scenes/common/top_bar.h"

#include "scenes/kit/kit.h"
#include "ui/rewards/currency_effect.h"
#include "ui/top_bar/text_currency.h"
#include "ui/top_bar/text_exp_top.h"

namespace game {

namespace {

/// The plank's rim lies along its lower edge, so its contents stand this far above its middle.
constexpr float kRaise = 8;

Node& BuildExperience(Node& bar) {
    Node& group = kit::Group(bar, "TextExpTop", {196, kRaise, 340, 110, Anchor::Left});
    auto& exp = group.Add<TextExpTop>();
    exp.expBar = kit::Bar(group, "expBar", {34, 0, 250, 54}, kit::Palette::Sky);
    exp.txtAmount = kit::BarLabel(exp.expBar, "txtAmount");
    exp.txtAmount->fontSize = 36;
    // The level badge reaches to x -68 and the bar starts at -91, so the badge hides the bar's
    // first 23 units. The left inset of 30 keeps the amount clear of it.
    kit::Place(exp.txtAmount->node(), kit::Fill(30, 0, 10, 0));
    exp.txtLevel = kit::Badge(group, "txtLevel", {-120, 0, 104, 104});
    // The level text sits inside the badge, so its parent is the node that rewards should fly to.
    return *exp.txtLevel->node().parent();
}

template <class Counter>
Counter& BuildCounter(Node& bar, const kit::Box& box, std::string_view icon) {
    Node& group = kit::Group(bar, TypeName<Counter>(), box);
    auto& counter = group.Add<Counter>();
    counter.txtAmount = kit::Counter(group, "txtAmount", {0, 0, box.size.x, 66}, icon);
    return counter;
}

Particles& Glitter(Node& layer, Node& target, Color color) {
    ParticleStyle style = kit::Burst::Stars(color);
    style.burst = 3;
    style.speed = {160, 340};
    style.size = {22, 40};
    auto& glitter = kit::Emitter(target, "Glitter", {}, std::move(style));
    // The emitter hangs on a node of the bar, so it takes the flight layer's order to be drawn at
    // the height of the arriving icons.
    glitter.sortingOrder = layer.Require<Canvas>().sortingOrder;
    return glitter;
}

void BuildFlyingIcon(Node& root) {
    root.size = Vec2{84};
    auto& icon = root.Add<FlyCurrencyEffectPartical>();
    icon.canvasGroup = root.Add<CanvasGroup>();
    icon.imgIcon = root.Add<Image>();
}

}  // namespace

TopBar BuildTopBar(Node& root) {
    Node& bar = kit::Group(AddScreenCanvas(root, "TopBar", kit::Order::TopBar), "bar", kit::TopStrip(kTopBarHeight));
    kit::Panel(bar, "plank", kit::Fill(-60, -60, -60, -8), kit::Surface::Wood);
    // An invisible sheet keeps touches on the bar from reaching what lies beneath. It comes before
    // the counters so that the shop's tap area stays on top of it.
    kit::Group(bar, "blocker").Add<ColorFill>(kClear).blocksTouches = true;

    Node& expIcon = BuildExperience(bar);
    auto& gold = BuildCounter<TextGoldTop>(bar, {-12, kRaise, 264, 100}, "icons/gold");
    auto& gem = BuildCounter<TextGemTop>(bar, {-12, kRaise, 224, 100, Vec2{0.76f, 0.5f}}, "icons/gem");
    gem.btGoToShop = kit::TapArea(gem.node(), "btGoToShop");

    return {bar, expIcon, kit::IconOf(*gold.txtAmount).node(), kit::IconOf(*gem.txtAmount).node(),
            kit::Group(bar, "corner", {-78, kRaise, 112, 112, Anchor::Right})};
}

CurrencyEffect& BuildRewardFlights(Node& root, const TopBar& topBar) {
    Node& layer = AddScreenCanvas(root, "RewardFlights", kit::Order::Effects);
    auto& effect = layer.Add<CurrencyEffect>();
    effect.contentTf = layer;
    effect.currencyParticalPrefab = {"FlyCurrencyEffectPartical", BuildFlyingIcon};
    // The icons dip and swing sideways first, and then shoot up.
    effect.moveXCurve = {{{0, 0}, {0.5f, 0.6f}, {1, 1}}};
    // At a quarter of the time an icon has gone 4 percent the wrong way, and at 65 percent it has
    // covered only 30 percent of the climb, so the rest goes fast.
    effect.moveYCurve = {{{0, 0}, {0.25f, -0.04f}, {0.65f, 0.3f}, {1, 1}}};

    effect.expTarget = topBar.expIcon;
    effect.goldTarget = topBar.goldIcon;
    effect.gemTarget = topBar.gemIcon;
    effect.particleExp = Glitter(layer, topBar.expIcon, kit::Palette::Sky);
    effect.particleGold = Glitter(layer, topBar.goldIcon, kit::Palette::Gold);
    effect.particleGem = Glitter(layer, topBar.gemIcon, kit::Palette::Gem);
    return effect;
}

}  // namespace game
