/*
 * Checks the path from an SVG file to pixels: parsing a picture, collecting the graphics of a
 * scene in drawing order, and drawing them with an offscreen renderer whose pixels and counters
 * are read back. The picture tests write their own files into a temporary assets folder, show them
 * through graphics in the scene, step the app where time must pass, and draw. The renderer belongs
 * to the fixture, so what it has rasterised carries over from one Draw to the next, and several
 * tests count on that. The last tests compare animated figures drawn after others with the same
 * figures drawn alone.
 */
#include <fmt/format.h>

#include <thread>

#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/storage/files.h"
#include "engine/world/skeleton.h"
#include "engine/world/sprite.h"
#include "platform/font.h"
#include "platform/offscreen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);

/// A graphic that draws whatever the test says.
class Sketch final : public Graphic {
public:
    explicit Sketch(std::function<void(Painter&)> draw = {}) : draw_(std::move(draw)) {}

    // Calling an empty std::function throws, so a Sketch made without a function may be collected
    // by the walk but must not reach a renderer.
    void Draw(Painter& painter) const override { draw_(painter); }

private:
    std::function<void(Painter&)> draw_;
};

/// An assets folder that holds only the pictures that the test writes.
class ArtTest : public test::EngineTest {
protected:
    // The folder is set first and the app restarted afterwards, so the app that the tests use has
    // started with the temporary folder in place.
    ArtTest() {
        host.assetsDir = assets_.path();
        Restart();
    }

    // Wraps the body in an svg element with the given root attributes, saves it under art/ and
    // looks it up by its bare name. A test that needs a faulty root has to call ParsePicture
    // itself, since this always closes the element.
    const Picture* Write(const std::string& name, const std::string& root, const std::string& body) {
        WriteFileAtomically(assets_.path() + "/art/" + name + ".svg", "<svg " + root + ">" + body + "</svg>");
        return FindPicture(name);
    }

private:
    test::TempDir assets_;
};

TEST_F(ArtTest, APartKeepsTheDefinitionsAndLosesTheOtherGroups) {
    const Picture* whole = Write("man", R"(stroke-width="3" viewBox="-10 -30 20 40" data-slice="1 2 3 4")",
                                 R"(<defs><linearGradient id="sky"/></defs><!-- <g id="hat"> -->)"
                                 R"(<g id="body"><g id="belt"><path d="B"/></g></g>)"
                                 R"(<g id="hat" display="none"><g><path d="H"/></g></g>)");
    // The view box starts at y = -30 and is 40 high, so it reaches down to 10 in SVG, where y
    // grows downwards. The box has y growing upwards, which turns -30..10 into -10..30. The x
    // range of -10..10 stays as it is.
    EXPECT_EQ(whole->box, (Rect{{-10, -10}, {10, 30}}));
    EXPECT_EQ(whole->slices, (Insets{1, 2, 3, 4}));

    // The part keeps the box of the whole picture, so parts laid over each other still line up.
    // Its text keeps the definitions, drops the body group and loses the display="none" that hid
    // the hat, which leaves the space before the bracket. The hat named inside the XML comment
    // must not be taken for the group.
    const Picture* hat = FindPicture("man#hat");
    EXPECT_EQ(hat->box, whole->box);
    EXPECT_TRUE(
        hat->svg.ends_with(R"(><defs><linearGradient id="sky"/></defs><g id="hat" ><g><path d="H"/></g></g></svg>)"))
        << hat->svg;
    // The belt lies inside the body group, and only groups directly under the root can be asked
    // for as parts.
    EXPECT_FALSE(PictureExists("man#belt"));
}

TEST_F(ArtTest, AMissingOrUnsoundPictureIsAFault) {
    EXPECT_FALSE(FindPicture(""));
    EXPECT_FALSE(FindPicture("nothing"));
    // The two failed lookups leave one fault between them, and taking it here also clears the way
    // for the throwing cases below.
    EXPECT_EQ(TakeFaults().size(), 1u);
    // Each text breaks one thing: no content, another root, no view box, three numbers in place of
    // four, and a root tag that never ends. In the sliced case the first and third insets add up
    // to 10, more than the 9 units of the box. The last two give a softness of zero and one that
    // is no number.
    for (const char* svg : {"", "<html>", "<svg>", R"(<svg viewBox="0 0 9">)", R"(<svg viewBox="0 0 9 9)",
                            R"(<svg viewBox="0 0 9 9" data-slice="5 0 5 0">)",
                            R"(<svg viewBox="0 0 9 9" data-soft="0">)", R"(<svg viewBox="0 0 9 9" data-soft="big">)"}) {
        EXPECT_ANY_THROW(ParsePicture("bad", svg)) << svg;
    }
}

TEST_F(ArtTest, GraphicsSortByOrderThenHeightThenTree) {
    const auto add = [](Node& parent, std::string name, float y = 0) -> Graphic& {
        return parent.AddChild(std::move(name), {0, y}).Add<Sketch>();
    };
    // The nodes are added out of order, and their names spell the order expected. The canvas on g
    // gives 5 to g and to its child h, while a, also under g, has an order of its own, -1, and so
    // comes first of all. Among those with order 0, d at height 1 precedes e at -1, because the
    // higher one is drawn first. b lies at -9 but does not sort by height, so it and its child c
    // stay ahead of both.
    add(scene(), "g").node().Add<Canvas>(5);
    add(scene(), "e", -1).sortByHeight = true;
    add(scene(), "d", 1).sortByHeight = true;
    add(add(scene(), "b", -9).node(), "c");
    add(*scene().Find("g"), "a").sortingOrder = -1;
    add(*scene().Find("g"), "h");
    add(scene(), "f").sortingOrder = 1;
    // A group with alpha 0 and a disabled canvas both take their graphics out of the walk, so
    // neither name may turn up in the result.
    add(scene(), "faded").node().Add<CanvasGroup>().alpha = 0;
    add(scene(), "off").node().Add<Canvas>().SetEnabled(false);
    // A removed canvas must stop counting at once, without a Step in between. If its 9 still held,
    // c would come last.
    scene().Find("c")->Add<Canvas>(9).Remove();

    std::vector<Placed<Graphic>> graphics;
    Stage::CollectGraphics(graphics);
    std::string order;
    for (const auto& placed : graphics) order += placed.item->node().name;
    EXPECT_EQ(order, "abcdefgh");
}

TEST_F(ArtTest, AGraphicRemovedBeforeTheFirstWalkIsCountedUntilItIsTakenOff) {
    // The tree is built, and a graphic removed, before anything is drawn.
    Node& sign = scene().AddChild("sign");
    // A tally that took this removal off without ever having counted the graphic would be back at
    // zero after the next Add, and the walk would pass the sign by.
    sign.Add<Sketch>().Remove();
    std::vector<Placed<Graphic>> graphics;
    Stage::CollectGraphics(graphics);
    EXPECT_TRUE(graphics.empty());
    Step();

    sign.Add<Sketch>();
    Stage::CollectGraphics(graphics);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_EQ(&graphics[0].item->node(), &sign);
}

TEST_F(ArtTest, TheWalkFindsGraphicsWhereverTheBranchesAreMoved) {
    const auto collected = [] {
        std::vector<Placed<Graphic>> graphics;
        Stage::CollectGraphics(graphics);
        std::string names;
        for (const auto& placed : graphics) names += placed.item->node().name;
        return names;
    };
    Node &a = scene().AddChild("a"), &b = scene().AddChild("b");
    Node& y = a.AddChild("x").AddChild("y");
    y.Add<Sketch>();
    EXPECT_EQ(collected(), "y");

    // The graphic goes with y from one branch to the other. As a stands before b in the tree, the
    // z added under a is now met first.
    y.SetParent(b);
    a.AddChild("z").Add<Sketch>();
    EXPECT_EQ(collected(), "zy");

    y.Require<Sketch>().Remove();
    Step();
    EXPECT_EQ(collected(), "z");
    // A branch that has lost its last graphic must report none, or the walk would go on entering
    // it for nothing.
    EXPECT_FALSE(Stage::HasGraphics(b));
    y.Add<Sketch>();
    // Destroying a must take only its own z out of the reckoning, since y moved to b earlier and
    // has a graphic again.
    a.Destroy();
    Step();
    EXPECT_EQ(collected(), "y");
    EXPECT_TRUE(Stage::HasGraphics(scene()));
    y.Destroy();
    Step();
    EXPECT_FALSE(Stage::HasGraphics(scene()));

    // Hidden, shown, high and low in the tree, and put in another order.
    Node& row = scene().AddChild("row");
    Node& p = row.AddChild("p");
    // The graphic r is added while its parent is hidden, so it has to be found later, when p is
    // shown, without being added anew.
    p.SetActive(false);
    p.AddChild("r").Add<Sketch>();
    row.AddChild("q").Add<Sketch>();
    EXPECT_EQ(collected(), "q");
    p.SetActive(true);
    EXPECT_EQ(collected(), "rq");
    row.SetActive(false);
    EXPECT_EQ(collected(), "");
    row.SetActive(true);
    EXPECT_EQ(collected(), "rq");
    // In front means drawn last, so p becomes the last child of row and its r follows q. Index 0
    // puts it back at the start.
    p.BringToFront();
    EXPECT_EQ(collected(), "qr");
    p.SetSiblingIndex(0);
    EXPECT_EQ(collected(), "rq");
    Node& k = scene().AddChild("k");
    k.Add<Sketch>();
    Node& m = k.AddChild("m");
    m.Add<Sketch>();
    // A parent is drawn before its children, hence k before m. Once m is moved it is the last
    // child of row, and as row precedes k the order becomes rqmk.
    EXPECT_EQ(collected(), "rqkm");
    m.SetParent(row);
    EXPECT_EQ(collected(), "rqmk");
}

/// The canvas at half its size on a white ground. Its middle is the pixel (270, 480).
class DrawingTest : public ArtTest {
protected:
    static constexpr Vec2 kPixels{540, 960};

    // The app is resized before the canvas is added, and the white ground is the canvas's own
    // graphic, so it lies under every picture added as a child.
    DrawingTest() {
        app->Resize(kPixels);
        canvas = &AddScreenCanvas(scene(), "Canvas", 0);
        canvas->Add<Sketch>([](Painter& painter) { painter.Fill(painter.rect(), kWhite); });
    }

    // Adds a centred picture whose size is given in canvas units, twice the number of pixels. The
    // graphic keeps only the address of the picture, so the picture must outlive the node and may
    // not be null. White as the tint leaves the picture's own colours as they are.
    Node& Show(Node& parent, const Picture* picture, Vec2 size) {
        Node& node = parent.AddChild("Picture", Vec2{0}, size);
        node.Add<Sketch>([picture](Painter& painter) {
            if (picture->slices == Insets{}) return painter.Draw(*picture, painter.rect(), kWhite);
            painter.DrawSliced(*picture, painter.rect(), kWhite);
        });
        return node;
    }

    /// Red above, blue below.
    const Picture* Flag() {
        return Write("flag", R"(viewBox="0 0 40 40")",
                     R"(<path d="M0 0H40V20H0Z" fill="#F00"/><path d="M0 20H40V40H0Z" fill="#00F"/>)");
    }

    // Counts pixels from the middle of the screen, to the right and downwards. The canvas has y
    // upwards and two units to a pixel, so what is placed at (200, 0) is read at At(100, 0).
    Color At(int right, int down) { return renderer.PixelAt(270 + right, 480 + down); }

    platform::OffscreenRenderer renderer{kPixels};
    Node* canvas;
};

TEST_F(DrawingTest, APictureAtItsOwnSizeIsExactWhereverItStands) {
    Node& flag = Show(*canvas, Flag(), {40, 40});
    // An offset of 0.6 units is 0.3 of a pixel, which would blur the edges if it were kept. The
    // flag is 20 pixels wide, and the samples show it filling exactly -10 to 9 both ways, as if it
    // had not been moved.
    flag.position = {0.6f, -0.6f};
    renderer.Draw();
    EXPECT_EQ((std::array{At(-11, -1), At(-10, -1), At(9, 0), At(10, 0), At(0, -10), At(0, 9)}),
              (std::array{kWhite, kRed, kBlue, kWhite, kRed, kBlue}));

    flag.Add<GreyOut>().effectFactor = 1;
    renderer.Draw();
    // 0x4C is 76, about three tenths of 255, which is the share that full red has in the grey.
    EXPECT_EQ(At(0, -5), Color::Hex(0x4C4C4C));
}

TEST_F(DrawingTest, TheSameAtlasTellsApartThePicturesOfTwoRuns) {
    Show(*canvas, Flag(), {40, 40});
    renderer.Draw();
    EXPECT_EQ(At(0, -5), kRed);

    // The new run's first picture is numbered as the old run's was.
    Restart();
    app->Resize(kPixels);
    // The renderer lives through the restart with all that it has rasterised, while the canvas of
    // the fixture belongs to the old scene, so the new run needs one of its own.
    Node& another = AddScreenCanvas(scene(), "Canvas", 0);
    Show(another, Write("leaf", R"(viewBox="0 0 40 40")", R"(<path d="M0 0H40V40H0Z" fill="#0F0"/>)"), {40, 40});
    renderer.Draw();
    EXPECT_EQ(At(0, -5), kGreen);
}

TEST_F(DrawingTest, LightArtHasNoDarkFringe) {
    Show(*canvas, Write("disc", R"(viewBox="0 0 40 40")", R"(<circle cx="20" cy="20" r="14" fill="#FFF"/>)"), {47, 47})
        .rotation = 20;
    renderer.Draw();
    // The disc is about 8 pixels in radius, so both lines of samples run from its middle across
    // the smoothed edge into the clear margin. White over white must stay white. Filtering that
    // mixed in the black of clear pixels would show here as grey.
    for (int i = 0; i < 14; ++i) EXPECT_GT(std::min(At(i, 0).r, At(i, i).r), 0.99f) << i;
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndLeaveNoSeams) {
    Node& panel = Show(*canvas,
                       Write("panel", R"(viewBox="0 0 40 40" data-slice="12 12 12 12")",
                             R"(<path d="M0 0H40V40H0Z" fill="#0F0"/><path d="M0 0H8V8H0Z" fill="#F00"/>)"),
                       {200, 120});
    renderer.Draw();
    // The panel covers 100 by 60 pixels and its borders of 12 units are 6 pixels wide. The red
    // corner of 8 units therefore stays 4 pixels, from -50 to -47. Stretched with the whole panel
    // it would have been 20 pixels wide.
    EXPECT_EQ((std::array{At(-50, -30), At(-47, -27), At(-46, -27), At(-47, -26), At(49, 29)}),
              (std::array{kRed, kRed, kGreen, kGreen, kGreen}));

    // At this scale a border is 5.58 pixels wide, so the slices meet between whole pixels. The row
    // of samples crosses both joints, where a gap would let the white ground through.
    panel.scale = Vec2{0.93f};
    renderer.Draw();
    for (int x = -45; x < 45; ++x) ASSERT_EQ(At(x, 0), kGreen) << x;
}

TEST_F(DrawingTest, ClippingCutsTurnedPicturesWithoutEndingTheBatch) {
    Node& window = canvas->AddChild("Window", Vec2{0}, {100, 100});
    window.Add<Clip>();
    Show(window, Flag(), {160, 160}).rotation = 45;
    Show(*canvas, Flag(), {40, 40}).position = {200, 0};
    Node& lifted = Show(window, Flag(), {40, 40});
    lifted.position = {-200, 0};
    // A canvas of its own lifts this flag out of the window's clipping. It stands 100 pixels to
    // the left, far outside the window, and must still be seen.
    lifted.Add<Canvas>(1);

    const auto stats = renderer.Draw();
    EXPECT_EQ(stats.drawCalls, 2) << "the ground, and all the pictures";
    // The window reaches 25 pixels to each side, so the turned flag shows at 24 and is cut off at
    // 27. Turned by 45 degrees, its red half faces up and to the left.
    EXPECT_EQ((std::array{At(-24, -5), At(-27, -5), At(24, 5), At(27, 5), At(100, 5), At(-100, 5)}),
              (std::array{kRed, kWhite, kBlue, kWhite, kBlue, kBlue}));

    // At 600 units the flag begins 290 pixels from the middle, past the edge at 270, so it must
    // add no quad.
    Show(*canvas, Flag(), {40, 40}).position = {600, 0};
    EXPECT_EQ(renderer.Draw().quads, stats.quads) << "off the screen";
}

TEST_F(DrawingTest, AGrowingPictureIsRasterisedOnceAndAgainOnlyAtRest) {
    const auto rasterisedIn = [&](int frames, const auto& change) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            change();
            Step();
            count += renderer.Draw().rasterised;
        }
        return count;
    };
    renderer.Draw();
    Node& flag = Show(*canvas, Flag(), {40, 40});
    flag.scale = Vec2{0};
    // The scale is raised before each frame, from 0.1 up to 1.2, and one rasterising has to serve
    // all twelve sizes. Once the scale rests at 0.25 a second one is made, and the remaining
    // frames reuse it.
    EXPECT_EQ(rasterisedIn(12, [&] { flag.scale += 0.1f; }), 1);
    EXPECT_EQ(rasterisedIn(20, [&] { flag.scale = Vec2{0.25f}; }), 1);
}

TEST_F(DrawingTest, AShrunkPictureShowsItsFinerStepWhileItsOwnIsMade) {
    // Slow enough to make that no frame could wait for it.
    std::string dots;
    for (int i = 0; i < 4000; ++i)
        dots += fmt::format(R"(<circle cx="{}" cy="{}" r="9" fill="#F00"/>)", i % 400, i / 10);
    Node& flag = Show(*canvas, Write("dots", R"(viewBox="0 0 400 400")", dots), {400, 400});
    renderer.Draw(platform::Drawing::Live);
    flag.scale = Vec2{0.6f};
    int rasterised = 0;
    for (int frame = 0; rasterised == 0; ++frame) {
        ASSERT_LT(frame, 10'000) << "its own step was never made";
        Step();
        const auto stats = renderer.Draw(platform::Drawing::Live);
        // While the picture for the smaller size is being made, the one already there for the full
        // size stands in, so no frame may count anything as late.
        ASSERT_EQ(stats.late, 0) << frame;
        rasterised += stats.rasterised;
        // Live drawing does not wait for the picture, so the loop gives it time between frames.
        // The limit on frames turns a picture that never comes into a failure, not an endless
        // loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(DrawingTest, ASoftPictureIsMagnifiedFromAFewPixels) {
    // Red on the left and blue on the right, which a picture of eight pixels blurs over the 200 that it covers.
    const std::string halves = R"(<path d="M0 0H20V40H0Z" fill="#F00"/><path d="M20 0H40V40H20Z" fill="#00F"/>)";
    Node& soft = Show(*canvas, Write("soft", R"(viewBox="0 0 40 40" data-soft="8")", halves), {400, 400});
    renderer.Draw();
    // Eight pixels over 200 make each one 25 wide, so the blend between red and blue reaches about
    // 12 pixels to either side of the middle. A sample at -60 is clear of it, and one at -8 has
    // some blue. The same drawing without data-soft is still pure red at -8.
    EXPECT_EQ(At(-60, 0), kRed);
    EXPECT_GT(At(-8, 0).b, 0.05f);

    soft.Destroy();
    Show(*canvas, Write("hard", R"(viewBox="0 0 40 40")", halves), {400, 400});
    renderer.Draw();
    EXPECT_EQ(At(-8, 0), kRed);
}

TEST_F(DrawingTest, WhatLiesBesideTheScreenIsReadyBeforeItSlidesIn) {
    Node& flag = Show(*canvas, Flag(), {40, 40});
    // A whole canvas width to the side puts the flag entirely off the screen, as on a neighbouring
    // page.
    flag.position.x = kCanvasSize.x;
    const auto drawLive = [&] {
        Step();
        return renderer.Draw(platform::Drawing::Live).rasterised;
    };
    int frames = 0;
    while (drawLive() == 0) ASSERT_LT(++frames, 10'000) << "it was never made";

    flag.position.x = 0;
    EXPECT_EQ(drawLive(), 0);
    EXPECT_EQ(At(0, -5), Color::Hex(0xFF0000));
}

TEST_F(DrawingTest, AHiddenPopupIsReadyWithItsHiddenPartsBeforeItOpens) {
    Node& popup = canvas->AddChild("Popup");
    popup.Add<ShownLater>();
    // The popup is hidden in three ways at once: its node is inactive, its canvas is disabled and
    // the part inside is inactive. ShownLater must have the flag made in spite of all three.
    popup.Add<Canvas>().SetEnabled(false);
    popup.SetActive(false);
    Node& part = Show(popup, Flag(), {40, 40});
    part.SetActive(false);
    const auto drawLive = [&] {
        Step();
        return renderer.Draw(platform::Drawing::Live);
    };
    int frames = 0;
    while (drawLive().rasterised == 0) ASSERT_LT(++frames, 10'000) << "it was never made";

    // What is put in while it waits is made once the mark is refreshed.
    Node& added =
        Show(popup, Write("green", R"(viewBox="0 0 40 40")", R"(<path d="M0 0H40V40H0Z" fill="#0F0"/>)"), {40, 40});
    added.position.x = 100;
    popup.Require<ShownLater>().Refresh();
    frames = 0;
    while (drawLive().rasterised == 0) ASSERT_LT(++frames, 10'000) << "it was never made";

    popup.SetActive(true);
    popup.Require<Canvas>().SetEnabled(true);
    part.SetActive(true);
    // Everything was made while hidden, so the first live frame after opening has nothing to
    // rasterise and nothing that comes late.
    const auto opened = drawLive();
    EXPECT_EQ(opened.rasterised, 0);
    EXPECT_EQ(opened.late, 0);
    EXPECT_EQ(At(0, -5), Color::Hex(0xFF0000));
    EXPECT_EQ(At(50, 0), Color::Hex(0x00FF00));
}

TEST_F(DrawingTest, FullPagesAreEmptiedAndUsedAgain) {
    long mostBytes = 0;
    for (int i = 0; i < 90; ++i) {
        const Color color = Color::Hex(i + 1);
        // Each fill differs from the last by one step of blue, so a square drawn from a wrong or
        // stale place in a page is told apart by its exact colour.
        const auto square = fmt::format(R"(<path d="M0 0H780V780H0Z" fill="#{:06X}"/>)", i + 1);
        // A destroyed node stays in the scene until the next Step, so it is still drawn once
        // below. That way each square is shown for a single frame.
        Show(*canvas, Write("square-" + std::to_string(i), R"(viewBox="0 0 780 780")", square), {780, 780}).Destroy();
        mostBytes = std::max(mostBytes, renderer.Draw().textureBytes);
        ASSERT_EQ(At(0, 0), color);
        Step();
    }
    // A square is 390 pixels wide, so at most 25 fit on a page of 2048 by 2048, and 90 would need
    // four pages. The peak of exactly two shows that full pages are reused.
    EXPECT_EQ(mostBytes, 2 * 2048 * 2048 * 4);
}

TEST_F(DrawingTest, FullPagesGiveUpWhatWasDrawnLongestAgoAndKeepWhatIsShownOrMadeAhead) {
    // The flag stands 225 pixels to the right, clear of the squares that reach 195, so it can be
    // sampled in every frame.
    Show(*canvas, Flag(), {40, 40}).position.x = 450;
    renderer.Draw();
    Node& popup = canvas->AddChild("Popup");
    popup.Add<ShownLater>();
    popup.SetActive(false);
    Show(popup, Write("green", R"(viewBox="0 0 80 80")", R"(<path d="M0 0H80V80H0Z" fill="#0F0"/>)"), {80, 80});
    int frames = 0;
    while ((Step(), renderer.Draw(platform::Drawing::Live).rasterised == 0)) {
        ASSERT_LT(++frames, 10'000) << "it was never made";
    }

    // Enough squares to fill the pages twice over, each shown for a frame.
    for (int i = 0; i < 90; ++i) {
        const auto square = fmt::format(R"(<path d="M0 0H780V780H0Z" fill="#{:06X}"/>)", i + 1);
        Node& shown =
            Show(*canvas, Write("square-" + std::to_string(i), R"(viewBox="0 0 780 780")", square), {780, 780});
        const auto stats = renderer.Draw();
        // The one picture made is the new square. A count of two would mean that the flag, which
        // is on show all the time, had been thrown out and made again.
        ASSERT_EQ(stats.rasterised, 1) << i;
        ASSERT_LE(stats.textureBytes, 2 * 2048 * 2048 * 4) << i;
        ASSERT_EQ(At(0, 0), Color::Hex(i + 1)) << i;
        ASSERT_EQ(At(225, -5), kRed) << i;
        shown.Destroy();
        Step();
    }

    popup.SetActive(true);
    const auto opened = renderer.Draw();
    // The popup was never drawn during those 90 frames, yet its picture has to be there still,
    // because it was made ahead for something marked as shown later.
    EXPECT_EQ(opened.rasterised, 0);
    EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(DrawingTest, AFrameThatDrawsMoreThanThePagesHoldKeepsAllOfIt) {
    for (int i = 0; i < 60; ++i) {
        const auto square = fmt::format(R"(<path d="M0 0H780V780H0Z" fill="#{:06X}"/>)", i + 1);
        Show(*canvas, Write("square-" + std::to_string(i), R"(viewBox="0 0 780 780")", square), {780, 780});
    }
    // Sixty squares are more than the 50 that two pages hold, but all are drawn in the same frame,
    // so none may be given up for another. The next frame finding nothing to make proves that all
    // were kept. The last one added lies on top.
    EXPECT_EQ(renderer.Draw().rasterised, 60);
    Step();
    EXPECT_EQ(renderer.Draw().rasterised, 0);
    EXPECT_EQ(At(0, 0), Color::Hex(60));
}

TEST_F(DrawingTest, BackdropsHideWhatIsBehindThemAndMemoryStaysBounded) {
    long mostBytes = 0;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "backdrop-" + std::to_string(i);
        // The id gives each backdrop a text of its own while the drawing stays the same.
        Show(*canvas, Write(name, R"(viewBox="0 0 1080 1920")", R"(<path d="M0 0H1080V1920H0Z" id=")" + name + "\"/>"),
             kCanvasSize)
            .Destroy();
        const auto stats = renderer.Draw();
        // The backdrop covers the screen, so the white ground behind it is left out and one quad
        // remains.
        EXPECT_EQ(stats.quads, 1);
        mostBytes = std::max(mostBytes, stats.textureBytes);
        Step();
    }
    // One page and 14 pictures of screen size come to 45,807,616 bytes. Keeping all twenty
    // backdrops beside the page would take 58,249,216.
    EXPECT_LT(mostBytes, 2048 * 2048 * 4 + 14 * 540 * 960 * 4);
}

TEST_F(DrawingTest, ACapitalStandsOnItsBaselineInsideItsOutline) {
    constexpr float kSize = 200;
    const auto font = platform::LoadFont();
    canvas->AddChild("Letter").Add<Sketch>([&](Painter& painter) {
        // Starting half the letter's advance to the left centres its stem on the column that is
        // sampled.
        const Vec2 pen{-font->Advance(U'I') * kSize / 2, 0};
        // The outline goes first, so that the red letter covers its inner part. An outline of 0.1
        // at size 200 is 20 units, or 10 pixels.
        painter.DrawGlyph(U'I', pen, kSize, kBlue, 0.1f);
        painter.DrawGlyph(U'I', pen, kSize, kRed);
    });
    renderer.Draw();
    const int top = -static_cast<int>(font->CapHeight() * kSize / 2);
    // The baseline is the line between rows -1 and 0: red stands above it, and the outline fills
    // rows 0 to 9 below. At the top, 3 pixels beyond the letter is still outline and 13 is past
    // it.
    EXPECT_EQ((std::array{At(0, 10), At(0, 9), At(0, 0), At(0, -1), At(0, top + 2), At(0, top - 3), At(0, top - 13)}),
              (std::array{kWhite, kBlue, kBlue, kRed, kRed, kBlue, kWhite}));
}

/// Figures in the same pose share its working-out, and each must still show its own.
class FigureDrawingTest : public test::EngineTest {
protected:
    static constexpr Vec2 kScreenPixels{540, 960};

    struct Pose {
        std::string animation;
        float time;
    };

    /// Shows a figure in that pose, alone, and answers the picture.
    std::string Shoot(const Pose& pose) {
        app->Resize(kScreenPixels);
        // Earlier figures are hidden and not destroyed, so whatever they share with the new one
        // stays alive.
        for (const auto& child : scene().children()) child->SetActive(false);
        auto& figure = AddWorldCanvas(scene(), "Figure", Screen::WorldRect().centre()).Add<Skeleton>("fighter", "1");
        // With speed 0 the Step below cannot move the figure on from the time that Seek sets.
        figure.speed = 0;
        figure.Play(pose.animation);
        figure.Seek(pose.time);
        Step();
        renderer.Draw();
        renderer.SavePng(shots.path() + "/shot.png");
        return ReadFile(shots.path() + "/shot.png").value();
    }

    platform::OffscreenRenderer renderer{kScreenPixels};
    test::TempDir shots;
};

TEST_F(FigureDrawingTest, AFigureInStepWithOneDrawnBeforeLooksAsItDoesAlone) {
    struct Case {
        const char* what;
        Color tint;
        Vec2 scale;
        float time;
    };
    app->Resize(kScreenPixels);
    const Rect screen = Screen::WorldRect();
    // Places a figure frozen at the given moment of the attack. The scale is on the node, so a
    // negative x mirrors the figure.
    const auto addFigure = [&](const char* name, Vec2 at, const Case& like) -> Node& {
        Node& node = AddWorldCanvas(scene(), name, at);
        node.scale = like.scale;
        auto& figure = node.Add<Skeleton>("fighter", "1");
        figure.color = like.tint;
        figure.speed = 0;
        figure.Play("attack");
        figure.Seek(like.time);
        return node;
    };
    // Samples a grid of pixels over the figure at the centre.
    const Vec2 feet = Screen::WorldToPixel() * screen.centre();
    const auto sample = [&] {
        Step();
        renderer.Draw();
        std::vector<Color> pixels;
        // The grid has 61 rows of 51 samples and reaches mostly upwards, because the figure's
        // position is at its feet.
        for (int y = -220; y <= 20; y += 4) {
            for (int x = -100; x <= 100; x += 4) pixels.push_back(renderer.PixelAt(feet.x + x, feet.y + y));
        }
        return pixels;
    };

    const Case first{"the same", kWhite, {1, 1}, 0.3f};
    for (const Case& like :
         {first, Case{"tinted", Color::Hex(0xFF4040), {1, 1}, 0.3f},
          Case{"facing the other way", kWhite, {-1, 1}, 0.3f}, Case{"later", kWhite, {1, 1}, 0.5f}}) {
        for (const auto& child : scene().children()) child->Destroy();
        // Off the screen, so that the quads that it draws are left out, but not from those that are moved.
        const Vec2 beyondEdge = Screen::WorldToPixel().Inverse() * Vec2{-300, feet.y};
        Node& before = addFigure("Before", beyondEdge, first);
        addFigure("Figure", screen.centre(), like);
        const auto together = sample();
        // Hiding the first figure is the only change between the two samples, so a difference can
        // only come from its having been drawn earlier.
        before.SetActive(false);
        const auto alone = sample();

        int differing = 0, inked = 0;
        for (std::size_t i = 0; i < alone.size(); ++i) {
            const Color a = alone[i], b = together[i];
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8.f / 255;
            inked += a != alone[0];
        }
        // The first sample is a corner of the grid and stands for the background. Without this
        // check an empty picture would match another empty one and pass.
        EXPECT_GT(inked, 100) << like.what;
        EXPECT_LE(differing, 2) << like.what;
    }
}

TEST_F(FigureDrawingTest, AFigureLooksTheSameWhateverWasDrawnBeforeIt) {
    const std::vector<Pose> poses{{"attack", 0.3f}, {"idle", 0.3f}, {"attack", 0.5f}};
    std::vector<std::string> afterOthers;
    for (const Pose& pose : poses) afterOthers.push_back(Shoot(pose));
    EXPECT_EQ(Shoot(poses[0]), afterOthers[0]);
    // The poses must look different from each other, or the comparisons of equal pictures would
    // prove nothing.
    EXPECT_NE(afterOthers[0], afterOthers[1]);
    EXPECT_NE(afterOthers[0], afterOthers[2]);

    for (std::size_t i = 0; i < poses.size(); ++i) {
        Restart();
        EXPECT_EQ(Shoot(poses[i]), afterOthers[i]) << poses[i].animation << " at " << poses[i].time;
    }
}

}  // namespace
}  // namespace engine
