#include "engine/core/screen.h"
#include "engine/ui/rich_text.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using namespace game;

class Interface : public test::EngineTest {
protected:
    /// A world point from canvas units.
    static Vec2 At(float x, float y) { return Vec2{x, y} * kWorldPerCanvas; }

    Button& CountingButton(Node& parent, const kit::Box& box) {
        auto& button = kit::Group(parent, "button", box).Add<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    Node& canvas = AddScreenCanvas(scene(), "Canvas", 0);
    int clicks = 0;
};

TEST_F(Interface, ATapLandsWhereTheControlIsOnEveryShapeOfScreen) {
    CountingButton(canvas, {-50, -50, 100, 100, Anchor::TopRight});
    const std::pair<Vec2, Vec2> cornerPixels[] = {
        {{540, 960}, {515, 25}}, {{540, 1200}, {515, 25}}, {{720, 960}, {695, 25}}, {{1600, 960}, {1135, 25}}};
    for (const auto& [screen, pixel] : cornerPixels) {
        app->Resize(screen);
        app->SendTouch(TouchPhase::Began, pixel);
        app->SendTouch(TouchPhase::Ended, pixel);
        Step(2);
    }
    EXPECT_EQ(clicks, 4);
}

TEST_F(Interface, ACoverStopsTouchesUnlessTheControlIsLiftedOverIt) {
    Button& button = CountingButton(canvas, {0, 0, 200, 200});
    kit::Dimmer(canvas);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);

    auto& lift = button.node().Add<Canvas>(999);
    Tap(At(0, 0));
    Drag(At(0, 0), At(300, 0));
    Send(TouchPhase::Began, At(0, 0));
    Send(TouchPhase::Cancelled, At(0, 0));
    lift.Remove();
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, NestedViewsShareADragByItsDirectionAndADragIsNoClick) {
    auto& pager = kit::Pager(canvas, "pager");
    auto& list = kit::ScrollView(kit::Page(pager, "first"), "list", kit::Fill(), 6000);
    kit::Page(pager, "second");
    CountingButton(*list.content, kit::Fill());

    Drag(At(0, -200), At(20, 200));
    Step(2);
    EXPECT_GT(list.offset(), 400);
    Tap(At(0, 0));
    const float stoppedAt = list.offset();
    Run(1);
    EXPECT_EQ(list.offset(), stoppedAt);
    EXPECT_EQ(pager.page(), 0);

    Drag(At(150, 0), At(-150, 20));
    Run(1);
    EXPECT_EQ(pager.PagePosition(), 1);
    EXPECT_EQ(list.offset(), stoppedAt);
    EXPECT_EQ(clicks, 0);

    pager.JumpToPage(0);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ARecyclingListBuildsOnlyTheRowsInView) {
    auto& list = kit::RecyclingList(canvas, "list", {0, 0, 500, 450}, {"row", [](Node&) {}}, 100);
    list.bindRow = {list, [](Node& row, int number) { row.name = std::to_string(number); }};
    list.Reload(1000);
    list.ScrollTo(1e9);
    Step();

    EXPECT_LE(list.content->children().size(), 6);
    ASSERT_TRUE(list.content->Find("999"));
    EXPECT_NEAR(list.content->Find("999")->WorldRect().min.y, At(0, -225).y, 1e-3);
}

TEST_F(Interface, LayoutsPlaceOnlyActiveChildren) {
    Node& column = kit::Column(canvas, "column", {}, 10);
    Node& top = column.AddChild("top", {7, 7}, {50, 100});
    column.AddChild("hidden", {}, {50, 100}).SetActive(false);
    Node& grid = kit::Grid(column, "grid", {}, 2, {40, 40}, {20, 20});
    for (const char* name : {"a", "b", "c"}) grid.AddChild(name);
    Step();

    EXPECT_EQ(column.size.y, 210);
    EXPECT_EQ(top.position, Vec2(0, 55));
    EXPECT_EQ(grid.Find("c")->position, Vec2(-30, -30));
}

TEST_F(Interface, TextWrapsThenShrinksThenOverflows) {
    auto& label = kit::Group(canvas, "label", {0, 0, 200, 100}).Add<Label>("<color=red>aaaa</color> bbbb cccc");
    label.wrap = true;
    EXPECT_EQ(label.FittedFontSize(), 40);
    EXPECT_EQ(label.TextSize().x, 180);

    label.SetText("abcdefghijklmn");
    EXPECT_LE(label.TextSize().x, 200);
    EXPECT_FALSE(label.Overflows());
    label.SetText(std::string(30, 'x'));
    EXPECT_TRUE(label.Overflows());
}

TEST(RichText, KeepsWhatIsNotAColourTagAndSurvivesBadBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#00C0FF>Лв</color> ế", "Лв ế"},  {"<color=\"#11223344\">a", "a"}, {"a < b <b>", "a < b <b>"},
        {"<color=#12>a</color>", "<color=#12>a"}, {"\xFF\xE2\x82", "??"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(ParseRichText(text)), plain);

    const auto nested = ParseRichText("<color=#FF0000>a<color=#00FF00>b</color>c</color>d");
    EXPECT_EQ(nested.at(1).color, Color::Hex(0x00FF00));
    EXPECT_EQ(nested.at(2).color, Color::Hex(0xFF0000));
    EXPECT_FALSE(nested.at(3).color);
}

TEST_F(Interface, ATextFieldTakesTypingOnlyWhileItHasTheFocus) {
    auto& field = kit::TextField(canvas, "field", {});
    field.digitsOnly = true;
    std::string entered;
    field.onEndEdit.Add(field, [&](const std::string& text) { entered = text; });

    app->SendText("9");
    Tap(At(0, 0));
    app->SendText("1a23");
    app->SendKey(Key::Backspace, true);
    Step();
    Tap(At(0, 500));
    EXPECT_EQ(entered, "12");
}

}  // namespace
