/*
 * Builds the soldier card, the stat row, the roster shelf and the details block out of kit
 * widgets, and stores the pieces whose content changes later in fields of SoldierCard,
 * SoldierDetails and SkillItem. BuildSoldierDetails splits its block into stage, sheet and bench
 * and hands each to its helpers. Sizes that depend on the screen's height are settled in
 * LateFrame, where GrowWithStage scales the figure and EvenRows spaces the stats. Siblings are
 * added from back to front, so the order of the calls decides what covers what.
 */
#include "scenes/home/army/soldier_widgets.h"

#include "army/soldier_card.h"
#include "army/soldier_details.h"
#include "army/widgets/character_range.h"
#include "army/widgets/skill_item.h"
#include "scenes/home/army/character_range.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

// The foot is the strip below the portrait's frame. An exp bar 38 high, raised by 22, ends exactly
// at its upper edge of 60.
constexpr float kCardRim = 14, kCardFoot = 60;
constexpr float kBenchHeight = 284, kLowestStage = 550;

/// Enlarges the figure as far as a tall screen leaves it room.
class GrowWithStage final : public Component {
public:
    // The parent's height is read afresh here, so the scale follows a change of the screen. A
    // stage 495 high gives 0.9, which the clamp lifts to 1; 660 gives 1.2; from 742.5 upwards the
    // scale stays at 1.35.
    void LateFrame() override {
        const float room = node().parent()->LocalRect().size().y / kLowestStage;
        node().scale = Vec2{std::clamp(room, 1.f, 1.35f)};
    }
};

/// Stacks its rows evenly, no further apart than a 9:16 screen sets them, so that a taller screen does not scatter
/// them over its whole height. The heading above them comes down by half of what is left, to keep the two together
/// in the middle of the sheet.
class EvenRows final : public Component {
public:
    static constexpr float kMostPitch = 108;
    std::vector<Ref<Node>> heading;

    // Four rows in a height of 532 stop at the pitch of 108, and spare is (532 - 432) / 2 = 50:
    // the rows sit at 162, 54, -54 and -162, and the heading comes down by 50. In a height of 400
    // the pitch is 100 and spare is 0. The positions count from the node's middle, so the rows
    // must be anchored there.
    void LateFrame() override {
        std::vector<Node*> rows;
        for (const auto& child : node().children()) {
            // A hidden row takes no slot; the others close up around it.
            if (child->IsActiveSelf()) rows.push_back(child.get());
        }
        // With no rows there is nothing to divide the height by, and the heading stays where it
        // was built.
        if (rows.empty()) return;
        const float count = static_cast<float>(rows.size()), height = node().LocalRect().size().y;
        const float pitch = std::min(kMostPitch, height / count), spare = (height - pitch * count) / 2;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->position.y = height / 2 - spare - (static_cast<float>(i) + 0.5f) * pitch;
        }
        // The built positions of the heading are noted once, and the offset is taken from them.
        // Lowering the current position instead would move the heading further down with every
        // frame. The heading should keep its length from here on.
        if (headingTops_.size() != heading.size()) {
            for (const auto& part : heading) headingTops_.push_back(part->position.y);
        }
        for (std::size_t i = 0; i < heading.size(); ++i) heading[i]->position.y = headingTops_[i] - spare;
    }

private:
    std::vector<float> headingTops_;
};

ParticleStyle RisingArrows() {
    // Both ends of the direction are equal, so the arrows climb side by side instead of fanning
    // out.
    return {.picture = "icons/arrow-up",
            .burst = 10,
            .area = {300, 80},
            .life = {0.6f, 0.9f},
            .speed = {300, 560},
            .size = {48, 80},
            .direction = {90, 90},
            .endScale = 0.8f};
}

void BuildStage(Node& stage, SoldierDetails& details) {
    constexpr Vec2 kFeet{0, -128};
    // The rays, the figure and both emitters hang from this node and grow together. The ribbon,
    // the level and the exp bar belong to the stage itself, so they keep their size and their
    // distance from its edges.
    Node& centre = stage.AddChild("centre").Add<GrowWithStage>().node();
    kit::Rays(centre, {0, 10, 560, 560}, kWhite.WithAlpha(0.4f));
    details.anim = BuildStandingFigure(centre, "anim", kFeet, 1.55f);
    details.tmpName = kit::Ribbon(stage, "tmpName", {0, -52, 500, 116, Anchor::Top}, {}, "ui/ribbon-gold");

    // Counted from the stage's middle, this pill spans -251 to -101, the bar below -50 to 250, and
    // the icon on the bar's left end -94 to -22. That leaves 7 between pill and icon, so widening
    // one means moving another.
    Node& level = kit::Panel(stage, "level", {-176, 36, 150, 60, Anchor::Bottom}, kit::Surface::Pill);
    details.tmpLevel = kit::Label(level, "tmpLevel", kit::Fill(12, 0, 12, 0), kit::Text::Number);
    details.tmpLevel->fontSize = 38;
    auto& bar = kit::Bar(stage, "imgExpSlider", {100, 36, 300, 48, Anchor::Bottom}, kit::Palette::Sky);
    details.imgExpSlider = bar.fill;
    details.tmpExp = kit::BarLabel(bar, "tmpExp");
    kit::Picture(bar.node(), "icon", {-8, 2, 72, 72, Anchor::Left}, "icons/soldier-exp");

    details.fxSoldierUp = kit::Emitter(centre, "fxSoldierUp", kFeet + Vec2{0, 130}, kit::Burst::Stars());
    details.fxLevelUp = kit::Emitter(centre, "fxLevelUp", kFeet, RisingArrows());
}

void BuildStats(Node& sheet, SoldierDetails& details) {
    details.imgClassIcon = kit::Picture(sheet, "imgClassIcon", {84, -78, 96, 96, Anchor::TopLeft});
    details.tmpClass =
        kit::Label(sheet, "tmpClass", {310, -78, 330, 70, Anchor::TopLeft}, kit::Text::Heading, {}, Anchor::Left);

    // The class icon and name stay outside this group, because EvenRows would otherwise count them
    // as rows. They are passed to it as the heading.
    Node& rows = kit::Group(sheet, "stats", kit::Fill(0, 136, 0, 40));
    rows.Add<EvenRows>().heading = {details.imgClassIcon->node(), details.tmpClass->node()};
    // EvenRows overwrites the y of this box. At a pitch of 108 the height of 72 leaves gaps of 36.
    const kit::Box row{0, 0, 456, 72};
    details.tmpAtk = BuildStatRow(rows, "tmpAtk", row, "icons/attack", "lb_stat_attack");
    details.tmpHp = BuildStatRow(rows, "tmpHp", row, "icons/health", "lb_stat_health");
    details.tmpCdr = BuildStatRow(rows, "tmpCdr", row, "icons/cooldown", "lb_stat_cooldown");
    details.tmpCost = BuildStatRow(rows, "tmpCost", row, "icons/food", "lb_stat_food");
}

SkillItem& BuildSkillItem(Node& parent, const kit::Box& box, int level) {
    Node& badge = kit::Group(parent, fmt::format("skill{}", level), box);
    auto& skill = badge.Add<SkillItem>();
    skill.levelRequire = level;
    skill.imgIcon = kit::Picture(badge, "imgIcon", kit::Fill());
    // Greying is put on the icon's node; the lock and the level label are its siblings and stay
    // out of it.
    skill.effIcon = skill.imgIcon->node().Add<GreyOut>();
    skill.objLock = kit::Picture(badge, "objLock", {-24, 26, 60, 60, Anchor::BottomRight}, "icons/lock").node();
    skill.tmplevel = kit::Label(badge, "tmplevel", {0, -24, 130, 44, Anchor::Bottom}, kit::Text::Caption);
    return skill;
}

void BuildSkillsAndRange(Node& bench, SoldierDetails& details) {
    kit::Label(bench, "skillsTitle", {244, -48, 400, 44, Anchor::TopLeft}, kit::Text::Caption, "lb_army_skills");
    // The list is filled from level 15 down, while the places run the other way: level 5 lands at
    // x 104, 10 at 244 and 15 at 384. The division is exact because the levels are multiples of 5.
    for (const int level : {15, 10, 5}) {
        const kit::Box box{level / 5 * 140 - 36, 2, 124, 124, Anchor::Left};
        details.skillItemList.emplace_back(BuildSkillItem(bench, box, level));
    }
    kit::Label(bench, "rangeTitle", {566, -48, 200, 44, Anchor::TopLeft}, kit::Text::Caption, "lb_army_range");
    details.characterRange = BuildRangePreview(bench, {566, -22, Anchor::Left});
}

void BuildUpgradeButtons(Node& bench, SoldierDetails& details) {
    // The button sits 34 below the middle to leave room for the exp counter above it. The counter
    // is its child, so hiding the button hides both.
    const kit::Box box{-202, -34, 330, 156, Anchor::Right};
    auto& upgrade = kit::PriceButton(bench, "btnUpGrade", box, kit::Tone::Green, "lb_upgrade", "icons/gold");
    details.btnUpGrade = upgrade;
    details.tmpuUpExpCost = kit::LabelOf(upgrade);
    details.tmpExpRecieve = kit::Counter(upgrade.node(), "tmpExpRecieve", {0, 40, 190, 54, Anchor::Top}, "icons/exp");

    details.btnMax =
        kit::Button(bench, "btnMax", {-202, 0, 330, 140, Anchor::Right}, kit::Tone::Purple, "lb_max", "icons/crown");
    // It overlaps the upgrade button, so one of the two has to be hidden at a time. The upgrade
    // button is the one that starts visible.
    details.btnMax->node().SetActive(false);
}

}  // namespace

// The face carries three layers: `look` with the pictures that can be greyed, then the level and
// cost, then the cover and the lock. With CardFoot::Level, imgExpSlider and tmpExp are not
// assigned. The returned references point into the card's own nodes and last no longer than they
// do.
CardParts BuildSoldierCard(SoldierCard& card, Vec2 size, CardFoot foot) {
    auto& button = kit::MakeCardButton(kit::Place(card.node(), {Vec2{0}, size}));
    Node& face = *button.face;
    card.btnHero = button;

    Node& look = kit::Group(face, "look");
    card.imgBg = kit::Picture(look, "imgBg", kit::Fill());
    card.imgBox = kit::Picture(look, "imgBox", kit::Fill(kCardRim, kCardRim, kCardRim, kCardFoot));
    // The portrait is the largest square that fits both ways: a card of 200 x 260 gives min(164,
    // 174) = 164.
    const float portrait = std::min(size.x - 2 * kCardRim - 8, size.y - kCardRim - kCardFoot - 12);
    card.imgAvt =
        kit::Picture(card.imgBox->node(), "imgAvt", {0, portrait / 2 + 14, portrait, portrait, Anchor::Bottom});

    // Above an exp bar the level spans 63 to 105 from the card's foot, just clear of the bar's top
    // at 60.
    kit::Box levelBox{0, foot == CardFoot::ExpBar ? kCardFoot + 24 : 44, 124, 42, Anchor::Bottom};
    // On a low card the level would hide the face, so there the two stand side by side.
    if (size.y < size.x) {
        levelBox = {-58, kCardFoot + 30, 104, 42, Anchor::Bottom};
        card.imgAvt->node().position.x = 36;
    }
    // Plate and label share one box but are siblings, so the plate can be hidden without the text.
    Node& plate = kit::Picture(face, "levelPlate", levelBox, "ui/bar-track").node();
    card.tmpLevel = kit::Label(face, "tmpLevel", levelBox, kit::Text::Caption);
    card.tmpLevel->wrap = false;
    if (foot == CardFoot::ExpBar) {
        auto& bar = kit::Bar(face, "imgExpSlider", kit::BottomStrip(38, 22, kCardRim + 2), kit::Palette::Sky);
        card.imgExpSlider = bar.fill;
        card.tmpExp = kit::BarLabel(bar, "tmpExp");
    }
    card.tmpCost = BuildCostTag(face);

    // The cover comes after the level and the cost, so it dims them too. The lock comes later
    // still and stays bright.
    Image& cover = kit::Picture(face, "objCover", kit::Fill(2), "ui/rounded", kit::Palette::Ink.WithAlpha(0.45f));
    // The x is read back from the portrait, after the shift for low cards, to keep the lock on the
    // face.
    card.objLock = kit::Picture(face, "objLock", {card.imgAvt->node().position.x, 22, 92, 92}, "icons/lock").node();
    return {face, plate, cover, look.Add<GreyOut>()};
}

Label& BuildCostTag(Node& parent) {
    return kit::Counter(parent, "tmpCost", {52, -22, 104, 44, Anchor::TopLeft}, "icons/food");
}

void BuildChosenMark(Node& parent) {
    kit::Picture(parent, "check", {-36, -34, 84, 84, Anchor::TopRight}, "icons/check");
}

Node& BuildSelectionFrame(Node& parent, std::string name, const kit::Box& box) {
    return kit::Picture(parent, std::move(name), box, "ui/selection").node();
}

Node& BuildRoster(Node& body, float height) {
    Node& roster = kit::Group(body, "roster", kit::BottomStrip(height));
    // The shelf alone overhangs, by 60 to the left, right and bottom. The roster keeps to the
    // body's width, so what is placed in it stays on the screen.
    kit::Panel(roster, "shelf", kit::Fill(-60, 0, -60, -60), kit::Surface::Wood);
    return roster;
}

Skeleton& BuildStandingFigure(Node& parent, std::string name, Vec2 feet, float scale) {
    // The pedestal's middle lies below the feet, so that the figure stands on its upper part. At a
    // scale of 1.55 the pedestal's is 0.868, and the drop 32 * 0.868, about 28.
    const float pedestalScale = scale * 0.56f;
    kit::Picture(parent, "pedestal", {feet - Vec2{0, 32 * pedestalScale}, Vec2{420, 160} * pedestalScale},
                 "home/pedestal");
    return kit::Figure(parent, std::move(name), feet, scale);
}

// The row's width is read once, while building, to divide it between caption and value. At 456
// wide the split is at about 292: the caption runs from 82 to there, and the value from there to
// 436.
Label& BuildStatRow(Node& parent, std::string name, const kit::Box& box, std::string_view icon, std::string_view key) {
    Node& row = kit::Panel(parent, "Stat", box.OrSized({440, 76}), kit::Surface::Dark);
    // Numbers are short; a caption such as "Food cost" takes more room in most languages.
    const float split = row.LocalRect().size().x * 0.64f;
    kit::Picture(row, "icon", {42, 2, 62, 62, Anchor::Left}, icon);
    kit::Label(row, "caption", kit::Fill(82, 4, row.LocalRect().size().x - split, 4), kit::Text::Caption, key,
               Anchor::Left)
        .color = kit::Palette::Sand;
    Label& value = kit::Label(row, std::move(name), kit::Fill(split, 4, 20, 4), kit::Text::Number, {}, Anchor::Right);
    value.fontSize = 40;
    return value;
}

void BuildSoldierDetails(Node& parent, SoldierDetails& details) {
    // It takes seven tenths of whatever height the parent has beyond the least.
    kit::Box box{0, 0, 1040, 240};
    // The 240 is added to the stretch between the anchors. A parent 850 high gives 0.7 * 850 + 240
    // = 835, of which the bench and its gap take 290 and leave 545 for stage and sheet.
    box.anchorMin.y = 0.15f;
    box.anchorMax.y = 0.85f;
    Node& block = kit::Group(parent, "details", box);
    BuildStage(kit::Group(block, "stage", kit::Fill(0, 0, 524, kBenchHeight + 6)), details);
    BuildStats(kit::Panel(block, "sheet", kit::Fill(530, 0, 0, kBenchHeight + 6)), details);

    Node& bench = kit::Panel(block, "bench", kit::BottomStrip(kBenchHeight), kit::Surface::Wood);
    BuildSkillsAndRange(bench, details);
    BuildUpgradeButtons(bench, details);
}

}  // namespace game
