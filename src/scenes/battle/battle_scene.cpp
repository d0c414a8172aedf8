/*
 * Assembles the battle's node tree and joins its managers to one another. BuildBattleScene puts
 * GameManager and GameConfig on one node, then passes the config to the builders of the field, the
 * board and the input; each part that the manager needs is returned by its builder and stored in
 * GameManager. The config therefore has to exist before them, and the interface comes after them
 * because it receives the manager and fills in more of its members. AddBoardTemplates stands apart
 * from this: it registers recipes from which tiles, waves and turns are made.
 */
#include "scenes/battle/battle_scene.h"

#include "app/pooling/object_manager.h"
#include "app/pooling/pool_controller.h"
#include "app/settings.h"
#include "battle/board/drop_guide.h"
#include "battle/board/input_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/cheat.h"
#include "battle/flow/stage_manager.h"
#include "battle/flow/turn.h"
#include "battle/flow/wave.h"
#include "battle/game_manager.h"
#include "battle/presentation/background.h"
#include "battle/presentation/camera_shake.h"
#include "data/tables/battle_tables.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "scenes/battle/gui_manager.h"
#include "scenes/kit/kit.h"

namespace game {

namespace {

/// What is held passes over the tray and under the popups.
constexpr int kHeldOrder = kit::Order::Hud + 50;
/// Over the units and their badges.
constexpr int kMergeArrowOrder = 25;
/// Fast enough to be under the finger in every frame.
constexpr float kDragSpeed = 1000;

/// The tile of this land and row lies at the world's origin.
constexpr int kCentreLand = 2, kCentreRow = 2;
// The art is measured in canvas units and converted here, so a change of kWorldPerCanvas resizes
// the field and moves the wall together.
constexpr Vec2 kFieldSize = {1440 * kWorldPerCanvas, 2400 * kWorldPerCanvas};
/// The field's lanes line up with the board at scale 1; a little more keeps its edge out of sight during a shake.
constexpr float kFieldScale = 1.02f;
// Half of the field's height is 1200 canvas units, so at scale 1 the wall's centre is 1200 - 830 =
// 370 units above the field's lower edge.
constexpr float kWallCentre = -830 * kWorldPerCanvas;

// The sprite sits on a child that starts switched off. Callers keep the sprite and reach the
// switch through its node(), so showing a highlight does not touch the tile's own sprite.
Sprite& AddHighlight(Node& tile, std::string name, std::string_view picture = {}) {
    Node& node = tile.AddChild(std::move(name));
    node.SetActive(false);
    return node.Add<Sprite>(picture);
}

// Fills a bare root for the "Tile" template. The pulses run on the nodes of the highlights and not
// on the root, so the tile's ground stays still while a mark on it moves. The arrow is a child of
// the merge mark: it appears and disappears with it, and takes part in its pulse on top of its own
// bobbing. Both run at 0.7, which keeps them in step.
void BuildTile(Node& root) {
    auto& tile = root.Add<Tile>();
    tile.spriteRender = root.Add<Sprite>();
    tile.objGround = AddHighlight(root, "objGround");
    tile.objRange = AddHighlight(root, "objRange", "battle/range");
    tile.objRange->color = kit::Palette::Sky;
    tile.objSelect = AddHighlight(root, "objSelect", "battle/claim");
    kit::Pulse(tile.objSelect->node(), 0.035f);
    tile.objMergeMark = AddHighlight(root, "objMergeMark", "battle/merge-mark");
    kit::Pulse(tile.objMergeMark->node(), 0.05f, 0.7f);
    Node& arrow = tile.objMergeMark->node().AddChild("arrow", {-0.3f, 0.3f});
    arrow.Add<Sprite>("battle/merge-arrow", kMergeArrowOrder);
    kit::Bob(arrow, 0.04f, 0.7f);
}

// The camera and the shake share a node, so punching that node's position moves the view. The
// tween is made once, as replayable, and handed to CameraShake instead of being built anew for
// each shake.
CameraShake& BuildCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    node.Add<Camera>();
    auto& shake = node.Add<CameraShake>();
    shake.tweenShake = PunchPosition(node, {0.06f, 0.09f}, 0.3f, 4).Replayable();
    return shake;
}

void BuildField(Node& root, const GameConfig& config) {
    Node& field = root.AddChild("Field");
    auto& dressing = field.Add<GUIBackground>();
    // Makes one layer of the field and records its forest and desert pictures in the dressing. The
    // sprite itself is given neither, so the choice of scenery is left to GUIBackground. Layers
    // count up from bgLayer: the ground at 0, both foregrounds at 1 and the wall at 2.
    const auto piece = [&](std::string name, int order, std::string forest, std::string desert) -> Node& {
        Node& node = field.AddChild(std::move(name));
        dressing.pieces.push_back({node.Add<Sprite>("", config.bgLayer + order), std::move(forest), std::move(desert)});
        return node;
    };

    auto& background = field.Add<Background>();
    background.mapWidth = kFieldSize.x;
    background.mapHeight = kFieldSize.y;
    // At 1.02 the field measures 1468.8 by 2448 canvas units, which leaves 14.4 to spare on the
    // left and right and 24 above and below.
    background.minScale = kFieldScale;
    background.tBackground = piece("tBackground", 0, "battle/forest", "battle/desert");
    background.tForegroundLeft = piece("tForegroundLeft", 1, "battle/forest-left", "battle/desert-left");
    background.tForegroundRight = piece("tForegroundRight", 1, "battle/forest-right", "battle/desert-right");
    Node& wall = piece("Wall", 2, "battle/wall-forest", "battle/wall-desert");
    wall.position.y = kWallCentre;
    // The wall is widened as much as the field, so that it still reaches both edges; its height is
    // left alone.
    wall.scale.x = kFieldScale;
}

LandManager& BuildBoard(Node& root, const GameConfig& config) {
    auto& board = root.AddChild("Board").Add<LandManager>();
    for (int land = 0; land < Turn::numberColunm; ++land) {
        // A land's node stands at the foot of its column. Land 0 is two cells left of the origin,
        // land 2 is on it, and all of them start two cells down, which brings row 2 to height 0.
        // The centre is a constant, so a change of numberColunm needs a matching change of
        // kCentreLand to keep the board centred.
        const Vec2 foot = Vec2(land - kCentreLand, -kCentreRow) * config.cellSize;
        board.landList.emplace_back(board.node().AddChild(fmt::format("Land{}", land), foot).Add<Land>());
    }
    // Both sceneries share a single tile picture; the difference between them lies in the ground
    // pictures below.
    board.tileList = board.tileListDesert = {"battle/tile"};
    board.ground = "battle/ground";
    board.groundDesert = "battle/ground-desert";
    board.tileExrach = "battle/ground-gate";
    return board;
}

// Four empty nodes without an offset, so what is put under one of them keeps the coordinates of
// the parent.
GameLocation& BuildAnchors(Node& root) {
    Node& node = root.AddChild("Locations");
    auto& anchors = node.Add<GameLocation>();
    anchors.playerLocation = node.AddChild("playerLocation");
    anchors.stageLocation = node.AddChild("stageLocation");
    anchors.bulletLocation = node.AddChild("bulletLocation");
    anchors.effectLocation = node.AddChild("effectLocation");
    return anchors;
}

InputManager& BuildInput(Node& root, const GameConfig& config) {
    Node& node = root.AddChild("Input");
    auto& input = node.Add<InputManager>();
    input.moveSpeed = kDragSpeed;
    input.dropGuide = node.Add<DropGuide>();

    Sprite& target = AddHighlight(node, "dropTarget", "battle/target");
    // One step below the characters, so the target marks the ground without covering a figure that
    // stands there.
    target.sortingOrder = config.characterLayer - 1;
    // Wider than a tile, so that it shows around what is held over it.
    target.node().scale = Vec2{1.12f};
    input.dropGuide->target = target.node();
    return input;
}

Cheat& BuildCheat(Node& root) {
    Node& canvas = AddScreenCanvas(root, "Cheat", kit::Order::Hud);
    auto& cheat = canvas.Add<Cheat>();
    cheat.InputStage = kit::TextField(canvas, "InputStage", {130, -270, 200, 96, Anchor::TopLeft});
    return cheat;
}

}  // namespace

// Each template pairs a name with a function that fills an empty root. Waves and turns have
// nothing to draw, so a bare component is enough for them.
void AddBoardTemplates(ObjectManager& objects) {
    objects.tile = {"Tile", BuildTile};
    objects.wave = {"Wave", [](Node& root) { root.Add<Wave>(); }};
    objects.turn = {"Turn", [](Node& root) { root.Add<Turn>(); }};
}

void BuildBattleScene(Node& root) {
    root.AddChild("Pool").Add<PoolController>();

    Node& managers = root.AddChild("Battle");
    auto& battle = managers.Add<GameManager>();
    auto& config = managers.Add<GameConfig>();
    config.highestlayer = kHeldOrder;
    // Has to be set before any bullet or effect is built from its template, because those builders
    // read their layers through GameManager.
    battle.gameConfig = config;
    battle.stageManager = managers.Add<StageManager>();
    battle.soliderManager = managers.Add<SoliderManager>();
    battle.soliderManager->stamina = kStartingFood;

    battle.cameraShake = BuildCamera(root);
    BuildField(root, config);
    battle.landManager = BuildBoard(root, config);
    battle.gameLocation = BuildAnchors(root);
    battle.inputManager = BuildInput(root, config);
    BuildBattleInterface(root, battle);
    // Without developer mode no cheat is built and battle.cheat is left unassigned, so code that
    // uses it has to allow for that.
    if (GetSettings().devMode) battle.cheat = BuildCheat(root);
}

}  // namespace game
