/*
 * Builds the scrolling village and the popup for its buildings. BuildBase lays the picture into a
 * scroll view, has BuildHouse make one lot for each entry of kSites, and collects the houses in
 * the HomeManager on the picture. A lot holds the nodes for every state of a building at once, as
 * plot, construction, gift and finished body, and House gets references to switch between them. At
 * first the plot and the name plate are the parts that show.
 */
#include "home/buildings/house.h"
#include "data/tables/building_tables.h"
#include "home/buildings/house_popup.h"
#include "scenes/home/base/base_builders.h"
#include "scenes/home/home_layout.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

using Constant::BuildingType;

// Sites are given in this picture's own units, so a picture of another size needs its sites and
// scroll limits measured again.
constexpr Vec2 kVillageSize{1440, 2600};
/// The rows of the picture that can be scrolled into view.
constexpr float kVillageTop = 110, kVillageBottom = 2480;

/// A clearing in the village's picture.
struct Site {
    // NameOf gives the lot its name from this value, and BuildingTableOf its icon and caption.
    BuildingType type;
    /// Where the building stands, from the picture's top left.
    Vec2 ground;
    /// The side of the building's picture, and the height of its middle over the ground.
    float size = 340, lift = 135;
};

// The rows run from the back of the village to the front, so that a nearer building is drawn over
// those behind it. The same order is kept in HomeManager::houses. With the default size and lift,
// a picture reaches 170 - 135 = 35 below its ground point.
constexpr Site kSites[] = {
    {BuildingType::MainHouse, {720, 650}, 520, 222},
    {BuildingType::GoldHouse, {356, 900}},
    {BuildingType::GemHouse, {1084, 900}},
    {BuildingType::SupplyHouse, {356, 1310}},
    {BuildingType::SpHouse, {720, 1290}},
    {BuildingType::WizaedHouse, {1084, 1310}},
    {BuildingType::HpHouse, {356, 1850}},
    {BuildingType::ArcherHouse, {720, 1870}},
    {BuildingType::BrarackHouse, {1084, 1850}},
    {BuildingType::StableHouse, {356, 2270}},
    {BuildingType::FoodHouse, {720, 2290}},
    {BuildingType::Goddes, {1084, 2270}},
};

// Plot, building, construction and gift share this box, so the place to tap stays the same
// whichever of them is showing.
kit::Box PictureBox(const Site& site) {
    return {0, site.lift, site.size, site.size};
}

void BuildPlot(Node& lot, House& house, const Site& site) {
    house.buildButton = kit::CardButton(lot, "buildButton", PictureBox(site), "buildings/plot");
    house.constructionDefault = house.buildButton->node();

    Node& bubble = kit::Picture(*house.buildButton->face, "Bubble", {0, 64, 230, 84}, "ui/button-green").node();
    kit::Picture(bubble, "Hammer", {46, 8, 54, 54, Anchor::Left}, "icons/hammer");
    kit::Label(bubble, "txtBuild", kit::Fill(76, 6, 14, 20), kit::Text::Outlined, "lb_build").fontSize = 36;
    kit::Bob(bubble, 8);
}

void BuildConstruction(Node& lot, House& house, const Site& site) {
    house.buildAnim = kit::Figure(lot, "buildAnim", {0, 0}, 1, "construction", "default");
    // The tap area is a child of the figure, so one SetActive hides both.
    house.constructionButton = kit::TapArea(house.buildAnim->node(), "constructionButton", PictureBox(site));
    house.buildAnim->node().SetActive(false);

    Node& gift = lot.AddChild("constructionGift");
    house.constructionGift = gift;
    house.giftAnim = kit::Figure(gift, "giftAnim", {0, 0}, 1, "gift", "default");
    house.giftButton = kit::TapArea(gift, "giftButton", PictureBox(site));
    gift.SetActive(false);
}

void BuildNamePlate(Node& lot, House& house, const BuildingTable& table) {
    Node& plate = kit::Panel(lot, "NamePlate", {12, -68, 308, 60}, kit::Surface::Pill);
    auto& name = kit::Label(plate, "txtName", kit::Fill(36, 4, 16, 6), kit::Text::Caption, table.buildingInfo.Name);
    name.wrap = false;
    house.txtLevel = kit::Badge(plate, "txtLevel", {2, 0, 64, 64, Anchor::Left});
    // The level's parent is kept as well, so that the badge can be hidden as a whole and not just
    // its number.
    house.iconLevel = house.txtLevel->node().parent();
    house.iconLevel->SetActive(false);
}

House& BuildHouse(Node& village, const Site& site) {
    const BuildingTable& table = BuildingTableOf(site.type);
    // Sites measure downwards from the picture's top and nodes upwards, hence the minus: the main
    // house at {720, 650} goes to {720, -650}.
    Node& lot = kit::Group(village, NameOf(site.type), {site.ground.x, -site.ground.y, Anchor::TopLeft});
    auto& house = lot.Add<House>();
    house.buildingType = site.type;

    // The glow is added before the body and the plot, to lie behind them.
    house.animTen = kit::Glow(lot, {0, site.lift, site.size * 1.6f, site.size * 1.6f}).node();
    house.animTen->SetActive(false);

    // The body's origin is on the ground, so that it springs up from there.
    Node& body = lot.AddChild("constructionBody");
    house.constructionBody = body;
    house.infoButton = kit::CardButton(body, "infoButton", PictureBox(site), table.icon);
    body.SetActive(false);

    BuildPlot(lot, house, site);
    BuildConstruction(lot, house, site);
    BuildNamePlate(lot, house, table);
    return house;
}

}  // namespace

void BuildBase(HomeLayout& home) {
    auto& view = kit::ScrollView(home.basePage, "Village", kit::Fill(), kVillageBottom - kVillageTop);
    // The content is 2480 - 110 = 2370 high. The picture's middle at 110 - 1300 = -1190 puts its
    // top 110 above the content and its foot 120 below, which keeps those strips out of reach.
    const kit::Box ground{Vec2{0, kVillageTop - kVillageSize.y / 2}, kVillageSize, Anchor::Top};
    Node& village = kit::Picture(*view.content, "Ground", ground, "home/village").node();

    auto& manager = village.Add<HomeManager>();
    for (const Site& site : kSites) manager.houses.emplace_back(BuildHouse(village, site));

    // The overlay may already have a PopupManager; then the popup joins its list instead of a
    // second manager being made.
    home.overlay.GetOrAdd<PopupManager>().arrPopups.emplace_back(BuildHousePopup(home.overlay));
}

}  // namespace game
