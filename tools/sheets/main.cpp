// Contact sheets of the art, drawn by the game's own renderer.
//
//     tarnvoss-sheets icons.png --pictures icons ui/dialog     folders and single pictures
//     tarnvoss-sheets cast.png --skins fighter archer          every skin of each rig
//     tarnvoss-sheets moves.png --animations fighter           every animation, frame by frame

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/rig.h"
#include "engine/world/skeleton.h"
#include "platform/font.h"
#include "platform/offscreen.h"
#include "platform/system.h"

namespace {

using namespace engine;

// Both are in canvas units, since LayOut takes them off the size of a cell.
constexpr float kCaptionHeight = 34, kMargin = 6;
constexpr Color kPaper = Color::Hex(0x7FA86B);

struct Options {
    std::string output, assetsDir, skin, size = "1440x1920";
    std::vector<std::string> pictures, skins, animations;
    // Also the number of frames that Gather takes from each animation, so that an animation is as
    // long as a row.
    int columns = 8;
};

/// One drawing with its caption. `build` puts the drawing on a node, on which it takes up `box`.
struct Cell {
    std::string caption;
    // In the drawing's own units, before LayOut scales it. It need not be centred on the node's
    // origin.
    Rect box;
    std::function<void(Node&)> build;
};

// Turns a failed lookup into an exception that names what was asked for. The result refers to the
// found object itself, so it lives only as long as that object.
template <class T>
const T& Require(const T* found, const std::string& name) {
    if (!found) throw std::runtime_error("there is no " + name);
    return *found;
}

std::vector<std::string> PicturesIn(const std::string& folderOrPicture) {
    // An exact picture name wins over a folder of the same name.
    if (PictureExists(folderOrPicture)) return {folderOrPicture};
    std::vector<std::string> names;
    // Looks at this folder only, not at those inside it, and throws when the folder does not
    // exist.
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("art/" + folderOrPicture))) {
        if (file.path().extension() == ".svg") names.push_back(folderOrPicture + '/' + file.path().stem().string());
    }
    // A directory is listed in no particular order; sorting makes the sheet come out the same each
    // time.
    std::sort(names.begin(), names.end());
    return names;
}

Cell PictureCell(const std::string& name) {
    const Rect box = Rect::Around(Vec2{0}, Require(FindPicture(name), "picture " + name).size());
    // The caption loses the part up to the first slash: "ui/dialog/frame" becomes "dialog/frame".
    // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole name stays.
    return {name.substr(name.find('/') + 1), box, [name](Node& node) { node.Add<Image>(name).SetNativeSize(); }};
}

// One figure, standing still or stopped at `time` in an animation. The box comes from the skin's
// picture, so all frames of a skin get the same scale and can be compared. The cell keeps a
// reference to the rig and a pointer to the animation, which must both outlive it.
Cell FigureCell(const Rig& rig, const std::string& skin, const RigAnimation* animation = nullptr, float time = 0) {
    Require(rig.FindSkin(skin), "skin " + skin);
    return {animation ? fmt::format("{} {:.2f}", animation->name, time) : rig.name + ' ' + skin,
            FindPicture(rig.skinPictures.at(skin))->box, [&rig, skin, animation, time](Node& node) {
                auto& figure = node.Add<Skeleton>(rig.name, skin);
                if (animation) figure.Play(animation->name);
                figure.Seek(time);
            }};
}

std::vector<Cell> Gather(const Options& options) {
    std::vector<Cell> cells;
    for (const auto& asked : options.pictures) {
        for (const auto& name : PicturesIn(asked)) cells.push_back(PictureCell(name));
    }
    for (const auto& name : options.skins) {
        const Rig& rig = Require(FindRig(name), "rig " + name);
        for (const auto& skin : rig.skinPictures) cells.push_back(FigureCell(rig, skin.first));
    }
    for (const auto& name : options.animations) {
        const Rig& rig = Require(FindRig(name), "rig " + name);
        // The second test keeps begin() from being read on a rig that has no skins.
        const bool takesFirstSkin = options.skin.empty() && !rig.skinPictures.empty();
        const std::string skin = takesFirstSkin ? rig.skinPictures.begin()->first : options.skin;
        for (const RigAnimation& animation : rig.animations) {
            // The first frame is at 0 and the last at the full duration, so 8 columns leave 7
            // gaps: an animation of 1.4 is sampled every 0.2. With one column the divisor stays 1
            // and only time 0 is shown.
            const float interval = animation.duration / static_cast<float>(std::max(options.columns - 1, 1));
            for (int i = 0; i < options.columns; ++i) {
                cells.push_back(FigureCell(rig, skin, &animation, interval * static_cast<float>(i)));
            }
        }
    }
    // This also assures LayOut of at least one row, by which it divides.
    if (cells.empty()) throw std::runtime_error("nothing to draw; see --help");
    return cells;
}

void LayOut(const std::vector<Cell>& cells, int columns) {
    Node& sheet = AddScreenCanvas(Scenes::Current(), "Sheet", 0);
    sheet.Add<ColorFill>(kPaper);
    const int count = static_cast<int>(cells.size());
    // The row count is rounded up: 17 cells in 8 columns give (17 + 7) / 8 = 3 rows.
    const Vec2 cellSize = Screen::CanvasSize() / Vec2(columns, (count + columns - 1) / columns);
    const Vec2 room = cellSize - Vec2{0, kCaptionHeight} - 2 * kMargin;

    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[i];
        // Measured from the top left corner with y pointing up, hence the -1. In 8 columns, cell 9
        // is in column 1 of row 1, so its centre is 1.5 cells to the right and 1.5 down.
        const Vec2 centre = (Vec2(i % columns, i / columns) + 0.5f) * cellSize * Vec2{1, -1};
        Node& frame = sheet.AddChild("Cell", centre, cellSize).AnchorTo(Anchor::TopLeft);

        // The tighter side decides, and nothing is enlarged: a box of 400 by 200 in a room of 200
        // by 300 gets min(1, 0.5, 1.5) = 0.5.
        const float scale = std::min({1.f, room.x / cell.box.size().x, room.y / cell.box.size().y});
        // Puts the middle of the box, not the node's origin, half a caption above the cell's
        // centre. For a box centred on y = 80 at scale 0.5, the node goes to 17 - 40 = -23.
        Node& drawing = frame.AddChild("Drawing", Vec2{0, kCaptionHeight / 2} - cell.box.centre() * scale);
        drawing.scale = Vec2{scale};
        cell.build(drawing);

        // Sits right under the drawing. One that is 200 high after scaling reaches from 117 down
        // to -83, and the caption, centred on -100, begins at -83.
        auto& caption = frame.AddChild("Caption", {0, -cell.box.size().y * scale / 2}, {room.x, kCaptionHeight})
                            .Add<Label>(cell.caption);
        caption.fontSize = 24;
        caption.minFontSize = 12;
        caption.outline = 0.1f;
    }
}

/// False when anything in the art was at fault.
bool DrawSheet(const Options& options) {
    const Vec2 pixels = platform::ParseSize(options.size);
    const auto font = platform::LoadFont();
    // Declared before the engine, as the font is, so that both are still there for as long as the
    // engine uses them.
    bool sound = true;
    Engine engine({.assetsDir = platform::FindAssetsDir(options.assetsDir),
                   .font = font.get(),
                   .fault = [&sound](std::string_view what) {
                       // A fault does not stop the work: the sheet is still written, and only the
                       // exit code tells.
                       fmt::print(stderr, "{}\n", what);
                       sound = false;
                   }});
    // Must come before LayOut, which divides up the canvas size.
    engine.Resize(pixels);
    LayOut(Gather(options), options.columns);

    platform::OffscreenRenderer renderer(pixels);
    // The engine is never stepped, so each figure stays at the time its cell sought.
    renderer.Draw();
    renderer.SavePng(options.output);
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Contact sheets of Tarnvoss's art.", "tarnvoss-sheets");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("--pictures", options.pictures, "Folders of assets/art, or single pictures");
    app.add_option("--skins", options.skins, "Rigs to show in every skin");
    app.add_option("--animations", options.animations, "Rigs to show with a row of frames for each animation");
    app.add_option("--skin", options.skin, "The skin for --animations (default: the first)");
    // The lower bound matters: Gather and LayOut rely on at least one column, and LayOut divides
    // by it.
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 32))->capture_default_str();
    app.add_option("--size", options.size, "The sheet's pixels, from 9:20 to 3:4")->capture_default_str();
    app.add_option("--assets", options.assetsDir, "The assets folder");
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    try {
        return DrawSheet(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnvoss-sheets: {}\n", error.what());
        return 1;
    }
}
