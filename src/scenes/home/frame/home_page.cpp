/*
 * Builds the middle page of the home screen: sky, map pager, corner buttons and the row with the
 * fight button. BuildHomePage adds them from back to front. BuildMapPager makes a card for each
 * row of the map table and registers it with UIMaps, which also receives the grey effect of the
 * fight button and so can dim a button that lives outside its own area. Some clicks are connected
 * here to the scene or the manager; the other buttons are just stored in fields.
 */
#include "data/tables/battle_tables.h"
#include "data/tables/table.h"
#include "scenes/home/frame/frame_builders.h"
#include "scenes/kit/kit.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/main_home_scene.h"
#include "ui/home/ui_home_screen.h"
#include "ui/home/ui_maps.h"

namespace game {

namespace {

/// Measured from the foot of the page.
constexpr float kActionRowY = 436, kMapAreaFoot = 540;
// The map, its locked copy and the lock's group all fill this size.
constexpr Vec2 kMapSize{760, 620};

// The sky goes in before the rest of the page, to lie behind it. The clouds bob with periods of
// 6.5 and 8, so they do not move in step.
void BuildSky(Node& page) {
    kit::Picture(page, "Meadow", {0, -90}, "home/meadow");
    const auto cloud = [&page](Vec2 position, float scale, float period) {
        Node& node = kit::Picture(page, "Cloud", {position, Vec2{360, 150} * scale, Anchor::Top}, "home/cloud",
                                  kWhite.WithAlpha(0.85f))
                         .node();
        kit::Bob(node, 10, period);
    };
    cloud({-330, -260}, 0.8f, 6.5f);
    cloud({350, -400}, 0.65f, 8);
}

// A template: BuildMapCard hands it over as imgFillPf, and it fills in whatever empty root it is
// given.
void BuildSegment(Node& root) {
    root.size = {42, 34};
    root.Add<Image>("ui/bar-fill");
}

void BuildLock(Node& island, UIMapItem& card) {
    Node& lock = kit::Group(island, "objLocked");
    card.objLocked = lock;
    // It fills the island just as imgMap does and is added after it, so it covers the map while
    // the lock is active. The picture is left open here, just as for imgMap.
    card.imgMapLock = kit::Picture(lock, "imgMapLock", kit::Fill(), {}, Color::Hex(0xB4B0DC));
    card.imgMapLock->grey = 0.75f;
    // The locked map and the padlock are listed together so that an unlock effect can run over
    // both.
    card.imageUnlockEff = {card.imgMapLock, kit::Picture(lock, "padlock", {0, 30, 190, 190}, "icons/lock")};

    Node& hint = kit::Panel(lock, "lockHint", {0, -140, 560, 124}, kit::Surface::Glass);
    // The group lets the panel and its label fade as one.
    card.lockHint = hint.Add<CanvasGroup>();
    kit::Label(hint, "label", kit::Fill(24, 12, 24, 12), kit::Text::Caption, "lb_map_locked_hint").fontSize = 36;
}

UIMapItem& BuildMapCard(Node& page) {
    auto& card = page.Add<UIMapItem>();
    // Map, lock and burst hang from the bobbing island and move together. The progress bar belongs
    // to the page and stays still.
    Node& island = kit::Bob(kit::Group(page, "Island", {Vec2{0, 30}, kMapSize}), 8, 4);
    card.imgMap = kit::Picture(island, "imgMap", kit::Fill());
    BuildLock(island, card);
    card.unlockBurst = kit::Emitter(island, "unlockBurst", {}, kit::Burst::Confetti());

    Node& progress = kit::Panel(page, "Progress", {14, -350, 680, 72}, kit::Surface::Pill);
    kit::Picture(progress, "icon", {14, 4, 96, 96, Anchor::Left}, "icons/flag");
    // The segments have the room between flag and count, 680 - 66 - 140 = 474. Ten of them at
    // their own width of 42, with gaps of 5, take 465.
    card.segments = kit::Row(progress, "segments", kit::Fill(66, 0, 140, 0), 5);
    card.imgFillPf = {"segment", BuildSegment};
    card.txtProcess = kit::Label(progress, "txtProcess", {-80, 0, 124, 56, Anchor::Right}, kit::Text::Number);
    return card;
}

UIMaps& BuildMapPager(Node& page) {
    Node& area = kit::Group(page, "UIMaps", kit::Fill(0, 0, 0, kMapAreaFoot));
    auto& maps = area.Add<UIMaps>();
    kit::Rays(area, {0, 0, 1100, 1100}, kWhite.WithAlpha(0.35f));

    auto& pager = kit::Pager(area, "pagingView", kit::Fill(0, 60, 0, 0));
    maps.pagingView = pager;
    // The cards follow the order of the table's rows. The id goes into the name alone, counted
    // from one: id 0 becomes "Map1".
    for (const auto& map : Table<MapConfig>().dataArray) {
        maps.listMaps.emplace_back(BuildMapCard(kit::Page(pager, fmt::format("Map{}", map.id + 1))));
    }

    // Kept to the top, between the corner buttons, however tall the page.
    maps.txtMapName = kit::Ribbon(area, "txtMapName", {0, -106, 680, 130, Anchor::Top});
    // The pager leaves 60 free at its top, so the middle of a page is 30 below that of the area,
    // and the progress bar at -350 comes to -380 here. The arrows at -376 therefore flank it, with
    // inner edges at 394 beyond the bar's -326 and 354.
    maps.btnPrev = kit::RoundButton(area, "btnPrev", {-452, -376, 116, 116}, kit::Tone::Blue, "icons/arrow-left");
    maps.btnNext = kit::RoundButton(area, "btnNext", {452, -376, 116, 116}, kit::Tone::Blue, "icons/arrow-right");
    return maps;
}

// The map button is connected at once and not stored. The shop button goes to the manager along
// with its lock, which is a child of the button and moves with it.
void BuildSideButtons(Node& page, UIManager& manager, MainHomeScene& scene) {
    kit::IconButton(page, "btnSelectMap", {104, -320, 140, 140, Anchor::TopLeft}, kit::Tone::Blue, "icons/map",
                    "lb_maps")
        .onClick.Add(scene, &MainHomeScene::OnClickBattle);

    manager.btnShop = kit::IconButton(page, "btnShop", {-104, -320, 140, 140, Anchor::TopRight}, kit::Tone::Blue,
                                      "icons/shop", "lb_shop");
    manager.shopLock =
        kit::Picture(manager.btnShop->node(), "shopLock", {-12, -14, 68, 68, Anchor::TopRight}, "icons/lock").node();
}

Button& BuildActionRow(Node& page, UIManager& manager) {
    // Centred at 436 and 190 high, the row ends 531 above the page's foot, just below the map
    // area's start at 540. Raise one and the other has to follow.
    Node& row = kit::Group(page, "UIHomeScreen", {0, kActionRowY, 1040, 190, Anchor::Bottom});
    auto& screen = row.Add<UIHomeScreen>();
    // The side buttons span 265 to 515 from the middle and the fight button reaches 240, so 25 is
    // left between them.
    const auto sideButton = [&row](const char* name, float x, const char* icon, const char* text) -> Button& {
        auto& button = kit::CardButton(row, name, {x, -8, 250, 164}, kit::PictureOf(kit::Tone::Blue));
        kit::Picture(*button.face, "icon", {0, 42, 116, 116}, icon);
        kit::Label(*button.face, "label", {0, -32, 216, 52}, kit::Text::Number, text).fontSize = 40;
        return button;
    };
    screen.buttonEditTeam = sideButton("buttonEditTeam", -390, "icons/team", "lb_tab_team");
    screen.buttonHero = sideButton("buttonHero", 390, "icons/heroes", "lb_heroes");

    auto& fight = kit::Button(row, "btnFight", {0, 0, 480, 184}, kit::Tone::Yellow, "lb_fight", "icons/swords");
    kit::LabelOf(fight).fontSize = 76;
    kit::Pulse(fight.node(), 0.015f, 1.6f);
    fight.onClick.Add(manager, &UIManager::OnClick_Fight);
    return fight;
}

}  // namespace

UIMaps& BuildHomePage(Node& page, UIManager& manager, MainHomeScene& scene) {
    BuildSky(page);
    UIMaps& maps = BuildMapPager(page);
    BuildSideButtons(page, manager, scene);
    // The row is built after the pager, so the effect can be handed to UIMaps only now.
    maps.effButtonFight = kit::GreyOf(BuildActionRow(page, manager));
    return maps;
}

}  // namespace game
