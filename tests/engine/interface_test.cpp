/*
 * Drives the interface controls with touches, drags, keys and typed text, then reads back what
 * they report. Most touch points are canvas units from the screen's centre, which At turns into
 * world points. The fixture's buttons share two counters: clicks adds up over a test, so one
 * number at the end also covers the gestures that must not click, and held returns to 0 when each
 * press has had its release. The layout tests compare places with sums done by hand.
 */
#include "engine/core/host.h"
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

    // A press that is cancelled, or whose node goes away, must also be told as a release, or held
    // stays above 0.
    Button& CountingButton(Node& parent, const kit::Box& box) {
        auto& button = kit::Group(parent, "button", box).Add<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        button.onPress.Add(button, [this] { ++held; });
        button.onRelease.Add(button, [this] { --held; });
        return button;
    }

    /// A view 800 high over 4000 of content, all of which is a button.
    ScrollView& List(Node& parent) {
        auto& list = kit::ScrollView(parent, "List", {0, 0, 800, 800}, 4000);
        CountingButton(*list.content, kit::Fill());
        return list;
    }

    PagingView& Pager() {
        auto& pager = kit::Pager(canvas, "Pager");
        for (int i = 0; i < 3; ++i) kit::Page(pager, "Page");
        return pager;
    }

    // Member initialisers run right after the base constructor and before SetUp, so scene() must
    // already work by then.
    Node& canvas = AddScreenCanvas(scene(), "Canvas", 0);
    int clicks = 0, held = 0;
};

TEST_F(Interface, ATapLandsWhereTheControlIsOnEveryShapeOfScreen) {
    CountingButton(canvas, {-50, -50, 100, 100, Anchor::TopRight});
    // The button's centre is 50 canvas units from the top right corner, 25 pixels at the half
    // scale of these screens. On the 1600 wide one the canvas keeps to the middle 720 pixels: it
    // ends at 440 + 720 = 1160, so the centre is at 1135.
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
    // Without its own canvas the button is under the dimmer again, so the last tap is lost and one
    // click remains.
    lift.Remove();
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, NestedViewsShareADragByItsDirectionAndADragIsNoClick) {
    auto& pager = kit::Pager(canvas, "pager");
    auto& list = kit::ScrollView(kit::Page(pager, "first"), "list", kit::Fill(), 6000);
    kit::Page(pager, "second");
    CountingButton(*list.content, kit::Fill());

    // 400 units up against 20 across, so the inner list takes the drag. Its offset passes 400
    // because it coasts on after the lift.
    Drag(At(0, -200), At(20, 200));
    Step(2);
    EXPECT_GT(list.offset(), 400);
    // This touch is spent on stopping the list and must not reach the button as a click.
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
    // Far past the end, so the offset is held to the last row, whose bottom edge then meets the
    // view's, 450 / 2 = 225 units below the centre.
    list.ScrollTo(1e9);
    Step();

    // A view of 450 touches at most 6 rows of 100: four whole ones and a part at either end.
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

    // 100 for the top, a gap of 10, and 40 + 20 + 40 for the grid. The hidden child adds neither
    // its height nor a gap.
    EXPECT_EQ(column.size.y, 210);
    EXPECT_EQ(top.position, Vec2(0, 55));
    EXPECT_EQ(grid.Find("c")->position, Vec2(-30, -30));
}

TEST_F(Interface, TextWrapsThenShrinksThenOverflows) {
    auto& label = kit::Group(canvas, "label", {0, 0, 200, 100}).Add<Label>("<color=red>aaaa</color> bbbb cccc");
    label.wrap = true;
    EXPECT_EQ(label.FittedFontSize(), 40);
    // The first line holds the nine characters of aaaa bbbb, 20 units each; the colour tags take
    // no room.
    EXPECT_EQ(label.TextSize().x, 180);

    label.SetText("abcdefghijklmn");
    EXPECT_LE(label.TextSize().x, 200);
    EXPECT_FALSE(label.Overflows());
    // At full size this would need 600 units, and the font shrinks only so far.
    label.SetText(std::string(30, 'x'));
    EXPECT_TRUE(label.Overflows());
}

TEST(RichText, KeepsWhatIsNotAColourTagAndSurvivesBadBytes) {
    // A tag with a malformed colour stays as text, while its closing tag goes. In the last case
    // the lone byte and the cut three-byte character become one question mark each.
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
    // The letter is refused, which leaves 123, and Backspace takes the 3. The tap outside the
    // field then ends the edit.
    app->SendText("1a23");
    app->SendKey(Key::Backspace, true);
    Step();
    Tap(At(0, 500));
    EXPECT_EQ(entered, "12");
}

TEST_F(Interface, AClickNeedsAnOpenButtonUnderBothPressAndLift) {
    auto& group = kit::Group(canvas, "Group").Add<CanvasGroup>();
    auto& button = CountingButton(group.node(), {0, 0, 400, 200});
    Tap(At(0, 0));
    Drag(At(-100, 0), At(100, 0));
    EXPECT_EQ(clicks, 2);

    Drag(At(0, 0), At(400, 0));
    Drag(At(400, 0), At(0, 0));
    Send(TouchPhase::Began, At(0, 0));
    Send(TouchPhase::Cancelled, At(0, 0));
    // Any one of the three switches must stop the tap; each is put back so that the next is tested
    // alone.
    for (bool* open : {&button.interactable, &group.interactable, &group.blocksTouches}) {
        *open = false;
        Tap(At(0, 0));
        *open = true;
    }
    Send(TouchPhase::Began, At(0, 0));
    // The finger is still down here, so the button has to be released although the lift comes
    // while touches are off.
    Touches::SetEnabled(false);
    Send(TouchPhase::Ended, At(0, 0));
    Touches::SetEnabled(true);
    kit::Dimmer(canvas);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(held, 0);
}

TEST_F(Interface, TargetsMayVanishDuringATouch) {
    auto& reused = CountingButton(canvas, {0, 700, 400, 200});
    Send(TouchPhase::Began, At(0, 700));
    // Switching the node off in mid-press counts as a release. Once back on, it has no claim to
    // the old touch, so the lift is no click.
    reused.node().SetActive(false);
    Step();
    reused.node().SetActive(true);
    Send(TouchPhase::Ended, At(0, 700));
    EXPECT_EQ(held, 0);

    // The canvas owns this listener, so it does not belong to the node that it destroys.
    reused.onPress.Add(canvas, [&] { reused.node().Destroy(); });
    Tap(At(0, 700));

    auto& list = List(canvas);
    list.onScrolled.Add(canvas, [&] { list.node().Destroy(); });
    Drag(At(0, -300), At(0, 300));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, TheTapThatClosesAPopupIsNotATapOnTheWorld) {
    auto& button = CountingButton(canvas, kit::Fill());
    button.onClick.Add(canvas, [&] { button.node().SetActive(false); });
    Tap(At(0, 0));
    // The popup is already off, but the answer holds for the frame of the tap, so that world code
    // asking in that frame does not act on it too.
    EXPECT_TRUE(Touches::IsPointerOverInterface());
    Step();
    EXPECT_FALSE(Touches::IsPointerOverInterface());
}

TEST_F(Interface, DraggingOrCatchingAListIsNotAClick) {
    auto& list = List(canvas);
    Drag(At(-200, 0), At(200, 0));
    EXPECT_EQ(list.offset(), 0);

    Drag(At(0, -200), At(0, 200));
    Step(5);
    EXPECT_GT(list.offset(), 450);
    Tap(At(0, 0));
    const float caughtAt = list.offset();
    Run(1);
    EXPECT_EQ(list.offset(), caughtAt);
    Tap(At(0, 500));  // On the content, but outside the view.
    EXPECT_EQ(clicks, 0);

    Drag(At(0, 0), At(5, 8));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AListStretchesAtItsEndsAndSpringsBack) {
    auto& list = List(canvas);
    // Pulling 600 units down at the top moves the list by less than 400: past its end it follows
    // the finger only in part.
    Drag(At(0, 300), At(0, -300));
    EXPECT_LT(list.offset(), -50);
    EXPECT_GT(list.offset(), -400);
    Run(1.5f);
    EXPECT_EQ(list.offset(), 0);

    list.ScrollTo(3000);
    // A quick pull of 100 from 3000 leaves speed to coast on, yet the list comes to rest at its
    // limit, 4000 - 800 = 3200.
    Drag(At(0, -100), At(0, 0), 2);
    Run(3);
    EXPECT_EQ(list.offset(), 3200);
}

TEST_F(Interface, APagerTurnsOnlyForASwipeAndKeepsItsPageWhenResized) {
    auto& pager = Pager();
    auto& list = List(*pager.pages[0]);
    std::vector<int> turns;
    pager.onPageChanged.Add(canvas, [&](int page) { turns.push_back(page); });

    Drag(At(0, -200), At(-60, 200));
    EXPECT_GT(list.offset(), 300);
    EXPECT_EQ(pager.offset(), 0);

    list.ScrollTo(0);
    Drag(At(100, 0), At(-100, 30), 60);  // Short and slow: it falls back.
    Run(1);
    EXPECT_EQ(pager.offset(), 0);
    // The same path in 5 parts instead of 60: here speed turns the page, not distance.
    Drag(At(100, 0), At(-100, 30), 5);
    Run(1);
    EXPECT_EQ(pager.PagePosition(), 1);
    EXPECT_EQ(list.offset(), 0);

    // Three pages, so 9 is held to the last, index 2. The resize comes while the page is turning,
    // and it must still end up centred.
    pager.SetPage(9);
    app->Resize({1440, 1920});
    Run(1);
    EXPECT_NEAR(pager.pages[2]->WorldRect().centre().x, 0, 1e-3);
    EXPECT_EQ(turns, (std::vector{1, 2}));
}

TEST_F(Interface, APagerIsNotTurnedThroughADialogOrByALiftedControl) {
    auto& pager = Pager();
    auto dialog = kit::Dialog(*pager.pages[0], "Dialog", {800, 600}, "Title");
    Drag(At(300, 0), At(-400, 0));
    EXPECT_EQ(pager.offset(), 0);

    dialog.root.SetActive(false);
    // The button remains a child of the page, but a drag on it must not climb from its own canvas
    // to the pager.
    CountingButton(*pager.pages[0], {300, 0, 200, 200}).node().Add<Canvas>(kit::Order::TutorialTarget);
    kit::Dimmer(canvas);
    Drag(At(300, 0), At(-400, 0));
    EXPECT_EQ(pager.offset(), 0);
    Tap(At(300, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ARecyclingListReusesItsRowsAndShrinks) {
    auto& list =
        kit::RecyclingList(canvas, "List", {0, 0, 800, 450}, {"Row", [](Node& row) { row.Add<Button>(); }}, 100);
    list.bindRow = {list, [](Node& row, int number) { row.tag = std::to_string(number); }};
    const auto topRow = [] { return Touches::HitTest(At(0, 200))->tag; };

    list.Reload(1000);
    EXPECT_EQ(topRow(), "0");
    list.ScrollTo(50'000, 0.5f);
    Run(1);
    EXPECT_EQ(topRow(), "500");
    EXPECT_LE(list.content->children().size(), 6u);

    // The list must return to its start, as two rows do not reach the old offset. They cover y 225
    // down to 25, so a touch at -100 finds the bare list.
    list.Reload(2);
    EXPECT_EQ(topRow(), "0");
    EXPECT_EQ(Touches::HitTest(At(0, -100)), &list.node());
}

TEST_F(Interface, AnItemCanBeRevealedInTheFrameInWhichItWasAdded) {
    auto& list = kit::ScrollList(canvas, "List", {0, 0, 800, 800});
    for (int i = 0; i < 30; ++i) kit::Group(*list.content, std::to_string(i), {0, 0, 600, 100});
    // No step has run since the rows were added, so their places must be worked out within this
    // call.
    list.Reveal(*list.content->Find("20"));
    Run(1);
    EXPECT_NEAR(list.content->Find("20")->WorldPosition().y, 0, 1e-3);
}

TEST_F(Interface, NestedLayoutsTakeTheSizeOfTheirActiveChildren) {
    Node& column = kit::Column(canvas, "Column", {}, 10);
    Node& row = kit::Row(column, "Row", {}, 20);
    Node& grid = kit::Grid(column, "Grid", {}, 2, {100, 50}, {10, 10});
    for (const char* name : {"a", "b", "hidden"}) kit::Group(row, name, {0, 0, 200, 80});
    for (const char* name : {"c", "d", "e"}) kit::Group(grid, name);
    row.Find("hidden")->SetActive(false);
    Step();

    // The row is 200 + 20 + 200 wide and 80 high, the grid 50 + 10 + 50 = 110 high, and 80 + 10 +
    // 110 = 200.
    EXPECT_EQ(column.size, Vec2(420, 200));
    for (const auto& [name, centre] : {std::pair{"a", At(-110, 60)}, {"d", At(55, -15)}, {"e", At(-55, -75)}}) {
        EXPECT_NEAR(Length(column.Find(name)->WorldPosition() - centre), 0, 1e-4) << name;
    }
}

TEST_F(Interface, BrokenBytesCostOnlyThemselves) {
    // Stray bytes, characters cut short and a code out of range. Before the word they tempt a
    // decoder to swallow its o as a missing byte, after it to read past the end.
    for (const std::string broken : {"\xFF", "\x80\x80", "\xE1\xBB", "\xF0", "\xF7\xBF\xBF\xBF"}) {
        const std::string plain = PlainText(ParseRichText(broken + "ok" + broken));
        EXPECT_NE(plain.find("ok"), std::string::npos);
        EXPECT_EQ(plain.find(broken), std::string::npos);
    }
}

TEST_F(Interface, ASliderFollowsTheFingerButABarLetsItThrough) {
    CountingButton(canvas, kit::Fill());
    auto& slider = kit::Slider(canvas, "Slider", {0, 0, 400, 96});
    auto& bar = kit::Bar(canvas, "Bar", {0, 300});
    Tap(At(100, 0));
    // The slider spans -200 to 200, so a tap at 100 gives 300 / 400.
    EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 0.01f);
    Drag(At(0, 0), At(500, 100));
    EXPECT_EQ(slider.value(), 1);

    Tap(At(0, 300));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = kit::TextField(canvas, "Field", {});
    field.maxLength = 3;
    std::vector<std::string> edits;
    field.onEndEdit.Add(canvas, [&](const std::string& text) { edits.push_back(text); });

    app->SendText("unheard");
    Step();
    Tap(At(0, 0));
    EXPECT_TRUE(App().textInput);
    // The limit counts characters, not bytes, so z is the one refused. Backspace then takes the
    // whole last character, however many bytes it has.
    app->SendText("aЖệz");
    Step();
    app->SendKey(Key::Backspace, true);
    Step();
    Tap(At(0, 500));
    EXPECT_EQ(edits, std::vector<std::string>{"aЖ"});
    EXPECT_FALSE(App().textInput);
}

}  // namespace
