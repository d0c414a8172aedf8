/*
 * Sends touches, text and keys to a small interface and checks what buttons, lists, pagers,
 * layouts, labels, sliders and text fields make of them. Buttons from CountingButton share two
 * counters of the fixture: clicks, and held, which a press raises and a release lowers. Places are
 * given in canvas units from the centre and turned into world points by At. Frames are run between
 * many gestures and their checks, because momentum, springs and page turns take time to settle.
 */
#include "engine/core/host.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The world point of a point on the canvas, measured from its centre.
Vec2 At(float x, float y) {
    return Vec2{x, y} * kWorldPerCanvas;
}

class InterfaceTest : public test::EngineTest {
protected:
    // A held of 0 at the end of a test shows that presses and releases came in pairs, which the
    // clicks alone would not tell.
    Button& CountingButton(Node& parent, const kit::Box& box) {
        auto& button = kit::Group(parent, "Button", box).Add<Button>();
        button.onClick.Add(canvas, [this] { ++clicks; });
        button.onPress.Add(canvas, [this] { ++held; });
        button.onRelease.Add(canvas, [this] { --held; });
        return button;
    }

    /// A view 800 high over 4000 of content, all of which is a button.
    ScrollView& List(Node& parent) {
        // At rest the offset lies between 0 and 4000 - 800 = 3200.
        auto& list = kit::ScrollView(parent, "List", {0, 0, 800, 800}, 4000);
        CountingButton(*list.content, kit::Fill());
        return list;
    }

    PagingView& Pager() {
        auto& pager = kit::Pager(canvas, "Pager");
        // The pages are numbered 0 to 2, so 2 is the last one that SetPage can reach.
        for (int i = 0; i < 3; ++i) kit::Page(pager, "Page");
        return pager;
    }

    Label& Text(std::string text, Vec2 box) { return canvas.AddChild("Label", {}, box).Add<Label>(std::move(text)); }

    Node& canvas = AddScreenCanvas(scene(), "Canvas", 0);
    int clicks = 0, held = 0;
};

TEST_F(InterfaceTest, AClickNeedsAnOpenButtonUnderBothPressAndLift) {
    auto& group = kit::Group(canvas, "Group").Add<CanvasGroup>();
    auto& button = CountingButton(group.node(), {0, 0, 400, 200});
    Tap(At(0, 0));
    // The finger moves 200 units but stays on the button, which reaches from -200 to 200, so this
    // is the second click.
    Drag(At(-100, 0), At(100, 0));
    EXPECT_EQ(clicks, 2);

    // The first drag lifts 200 units beyond the button's edge and the second begins there. Neither
    // is a click, but the first still owes a release.
    Drag(At(0, 0), At(400, 0));
    Drag(At(400, 0), At(0, 0));
    Send(TouchPhase::Began, At(0, 0));
    Send(TouchPhase::Cancelled, At(0, 0));
    // Each flag is set back before the next is cleared, so every one of the three has to stop the
    // tap by itself.
    for (bool* open : {&button.interactable, &group.interactable, &group.blocksTouches}) {
        *open = false;
        Tap(At(0, 0));
        *open = true;
    }
    Send(TouchPhase::Began, At(0, 0));
    // The lift arrives while touches are off: it must not click, yet the press before it must
    // still be released.
    Touches::SetEnabled(false);
    Send(TouchPhase::Ended, At(0, 0));
    Touches::SetEnabled(true);
    // The dimmer is added after the button and covers it, so it takes the tap.
    kit::Dimmer(canvas);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(held, 0);
}

TEST_F(InterfaceTest, TargetsMayVanishDuringATouch) {
    auto& reused = CountingButton(canvas, {0, 700, 400, 200});
    Send(TouchPhase::Began, At(0, 700));
    // The step lets a frame pass with the button off in mid-touch. Switching it on again must not
    // revive the old press, so the lift neither clicks nor leaves held above 0.
    reused.node().SetActive(false);
    Step();
    reused.node().SetActive(true);
    Send(TouchPhase::Ended, At(0, 700));
    EXPECT_EQ(held, 0);

    // The button destroys its own node from inside its press handler, so the rest of the tap has
    // no target left.
    reused.onPress.Add(canvas, [&] { reused.node().Destroy(); });
    Tap(At(0, 700));

    auto& list = List(canvas);
    // The list goes at its first scroll event, while the drag that moves it still has steps to
    // come.
    list.onScrolled.Add(canvas, [&] { list.node().Destroy(); });
    Drag(At(0, -300), At(0, 300));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, TheTapThatClosesAPopupIsNotATapOnTheWorld) {
    auto& button = CountingButton(canvas, kit::Fill());
    button.onClick.Add(canvas, [&] { button.node().SetActive(false); });
    Tap(At(0, 0));
    // The button is already off here, but the answer stays true until the next step, so world code
    // that asks in the same frame does not take the tap for its own.
    EXPECT_TRUE(Touches::IsPointerOverInterface());
    Step();
    EXPECT_FALSE(Touches::IsPointerOverInterface());
}

TEST_F(InterfaceTest, DraggingOrCatchingAListIsNotAClick) {
    auto& list = List(canvas);
    // A sideways drag gives the list nothing to scroll, and it is no click on the button beneath
    // either.
    Drag(At(-200, 0), At(200, 0));
    EXPECT_EQ(list.offset(), 0);

    Drag(At(0, -200), At(0, 200));
    Step(5);
    // The finger moved only 400 units; the rest is momentum, so the list is still gliding when the
    // tap comes.
    EXPECT_GT(list.offset(), 450);
    Tap(At(0, 0));
    const float caughtAt = list.offset();
    Run(1);
    // The tap stopped the glide. Without the catch the offset would have run on during this
    // second.
    EXPECT_EQ(list.offset(), caughtAt);
    Tap(At(0, 500));  // On the content, but outside the view.
    EXPECT_EQ(clicks, 0);

    // About 9 units of movement is still a tap and not a scroll, so the button gets its click.
    Drag(At(0, 0), At(5, 8));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListStretchesAtItsEndsAndSpringsBack) {
    auto& list = List(canvas);
    Drag(At(0, 300), At(0, -300));
    // The finger pulls 600 units past the start, but the list gives way by less than 400 and so
    // resists the pull.
    EXPECT_LT(list.offset(), -50);
    EXPECT_GT(list.offset(), -400);
    Run(1.5f);
    EXPECT_EQ(list.offset(), 0);

    list.ScrollTo(3000);
    // The drag itself covers 100 of the 200 units that remain. Momentum brings the list to its
    // end, where it must rest at exactly 3200.
    Drag(At(0, -100), At(0, 0), 2);
    Run(3);
    EXPECT_EQ(list.offset(), 3200);
}

TEST_F(InterfaceTest, NestedViewsShareADragByItsDirection) {
    auto& pager = Pager();
    auto& list = List(*pager.pages[0]);
    std::vector<int> turns;
    pager.onPageChanged.Add(canvas, [&](int page) { turns.push_back(page); });

    // 400 units up against 60 to the left: the list takes the whole drag and the pager gets none
    // of the sideways part.
    Drag(At(0, -200), At(-60, 200));
    EXPECT_GT(list.offset(), 300);
    EXPECT_EQ(pager.offset(), 0);

    // Back to 0, so that the later check of the list's offset tells of the two sideways drags
    // alone.
    list.ScrollTo(0);
    Drag(At(100, 0), At(-100, 30), 60);  // Short and slow: it falls back.
    Run(1);
    EXPECT_EQ(pager.offset(), 0);
    // The same path in fewer steps is fast enough to turn the page.
    Drag(At(100, 0), At(-100, 30), 5);
    Run(1);
    EXPECT_EQ(pager.PagePosition(), 1);
    EXPECT_EQ(list.offset(), 0);

    // The number is held to the last page, 2. The resize comes while that turn is under way, and
    // the page must still end centred at the new width.
    pager.SetPage(9);
    app->Resize({1440, 1920});
    Run(1);
    EXPECT_NEAR(pager.pages[2]->WorldRect().centre().x, 0, 1e-3);
    // The drag that fell back reported no turn, and page 9 was reported as 2.
    EXPECT_EQ(turns, (std::vector{1, 2}));
}

TEST_F(InterfaceTest, APagerIsNotTurnedThroughADialogOrByALiftedControl) {
    auto& pager = Pager();
    auto dialog = kit::Dialog(*pager.pages[0], "Dialog", {800, 600}, "Title");
    Drag(At(300, 0), At(-400, 0));
    EXPECT_EQ(pager.offset(), 0);

    dialog.root.SetActive(false);
    // A canvas of its own lifts the button above the dimmer. It remains a child of the page, but a
    // drag that starts on it must not reach the pager.
    CountingButton(*pager.pages[0], {300, 0, 200, 200}).node().Add<Canvas>(kit::Order::TutorialTarget);
    kit::Dimmer(canvas);
    Drag(At(300, 0), At(-400, 0));
    EXPECT_EQ(pager.offset(), 0);
    Tap(At(300, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ARecyclingListBuildsOnlyTheRowsInView) {
    auto& list =
        kit::RecyclingList(canvas, "List", {0, 0, 800, 450}, {"Row", [](Node& row) { row.Add<Button>(); }}, 100);
    list.bindRow = {list, [](Node& row, int number) { row.tag = std::to_string(number); }};
    // The view's top edge is at 225, so this point lies 25 units into the first visible row, whose
    // tag bindRow has set to its number.
    const auto topRow = [] { return Touches::HitTest(At(0, 200))->tag; };

    list.Reload(1000);
    EXPECT_EQ(topRow(), "0");
    list.ScrollTo(50'000, 0.5f);
    Run(1);
    EXPECT_EQ(topRow(), "500");
    // Rows are 100 high, so 450 units show at most 5 or 6 of them at once, however many there are.
    EXPECT_LE(list.content->children().size(), 6u);

    // The list stands far beyond the end of two rows and has to come back to the start. The rows
    // fill the top 200 units, so the point at -100 finds the list itself.
    list.Reload(2);
    EXPECT_EQ(topRow(), "0");
    EXPECT_EQ(Touches::HitTest(At(0, -100)), &list.node());
}

TEST_F(InterfaceTest, AnItemCanBeRevealedInTheFrameInWhichItWasAdded) {
    auto& list = kit::ScrollList(canvas, "List", {0, 0, 800, 800});
    for (int i = 0; i < 30; ++i) kit::Group(*list.content, std::to_string(i), {0, 0, 600, 100});
    // No frame has run since the rows were added, so Reveal cannot count on positions from an
    // earlier layout.
    list.Reveal(*list.content->Find("20"));
    Run(1);
    EXPECT_NEAR(list.content->Find("20")->WorldPosition().y, 0, 1e-3);
}

TEST_F(InterfaceTest, NestedLayoutsTakeTheSizeOfTheirActiveChildren) {
    Node& column = kit::Column(canvas, "Column", {}, 10);
    Node& row = kit::Row(column, "Row", {}, 20);
    Node& grid = kit::Grid(column, "Grid", {}, 2, {100, 50}, {10, 10});
    for (const char* name : {"a", "b", "hidden"}) kit::Group(row, name, {0, 0, 200, 80});
    for (const char* name : {"c", "d", "e"}) kit::Group(grid, name);
    row.Find("hidden")->SetActive(false);
    Step();

    // The row is 200 + 20 + 200 = 420 wide and 80 high without the hidden child. The grid is 2 x
    // 50 + 10 = 110 high, so the column comes to 80 + 10 + 110 = 200.
    EXPECT_EQ(column.size, Vec2(420, 200));
    for (const auto& [name, centre] : {std::pair{"a", At(-110, 60)}, {"d", At(55, -15)}, {"e", At(-55, -75)}}) {
        EXPECT_NEAR(Length(column.Find(name)->WorldPosition() - centre), 0, 1e-4) << name;
    }
}

TEST_F(InterfaceTest, TextWrapsThenShrinksThenOverflows) {
    auto& label = Text("aaaa bbbb", {100, 100});
    label.wrap = true;
    EXPECT_EQ(label.FittedFontSize(), 40);
    // The width is that of one word, as the text has broken at its space.
    EXPECT_EQ(label.TextSize().x, 80);

    label.node().size = {140, 40};
    EXPECT_NEAR(label.FittedFontSize(), 30, 1.5);
    EXPECT_FALSE(label.Overflows());

    // Forty letters without a space offer no place to break, so the size goes down to its minimum
    // and the text still does not fit.
    label.SetText(std::string(40, 'a'));
    EXPECT_EQ(label.FittedFontSize(), label.minFontSize);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(InterfaceTest, OnlyWellFormedColourTagsAreTakenOutOfText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>a<color=yellow>b</color></color>c", "abc"},
        {"<color=#FF000080>open", "open"},
        {"1 < 2 <b>", "1 < 2 <b>"},
        {"<color=#GG0000>a", "<color=#GG0000>a"},
        {"<color=", "<color="},
        {"Việt Русский", "Việt Русский"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Text(text, {}).PlainText(), plain);
    // The count is of characters and not bytes: these four take six bytes in UTF-8.
    EXPECT_EQ(Text("<color=red>Việt</color>", {}).CharacterCount(), 4);
}

TEST_F(InterfaceTest, BrokenBytesCostOnlyThemselves) {
    // The bytes stand on both sides of "ok": in front, a broken lead byte must not swallow the
    // letters after it, and behind, it meets the end of the text.
    for (const std::string broken : {"\xFF", "\x80\x80", "\xE1\xBB", "\xF0", "\xF7\xBF\xBF\xBF"}) {
        const std::string plain = Text(broken + "ok" + broken, {200, 50}).PlainText();
        EXPECT_NE(plain.find("ok"), std::string::npos);
        EXPECT_EQ(plain.find(broken), std::string::npos);
    }
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerButABarLetsItThrough) {
    CountingButton(canvas, kit::Fill());
    auto& slider = kit::Slider(canvas, "Slider", {0, 0, 400, 96});
    auto& bar = kit::Bar(canvas, "Bar", {0, 300});
    Tap(At(100, 0));
    // The slider spans -200 to 200, so 100 lies at (100 + 200) / 400 = 0.75.
    EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 0.01f);
    // The finger leaves the slider both sideways and downwards, and the value still follows it and
    // stops at 1.
    Drag(At(0, 0), At(500, 100));
    EXPECT_EQ(slider.value(), 1);

    Tap(At(0, 300));
    EXPECT_EQ(bar.value(), 0);
    // The one click comes from the tap on the bar, which let it through to the button behind. The
    // slider kept its own touches.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = kit::TextField(canvas, "Field", {});
    field.maxLength = 3;
    std::vector<std::string> edits;
    field.onEndEdit.Add(canvas, [&](const std::string& text) { edits.push_back(text); });

    // The field does not have the focus yet, so this text must not turn up in it later.
    app->SendText("unheard");
    Step();
    Tap(At(0, 0));
    EXPECT_TRUE(App().textInput);
    // The limit of 3 characters drops the "z". Backspace then removes the last letter with all its
    // bytes, which leaves two characters.
    app->SendText("aЖệz");
    Step();
    app->SendKey(Key::Backspace, true);
    Step();
    // A tap elsewhere takes the focus away, which reports the text once and ends text input.
    Tap(At(0, 500));
    EXPECT_EQ(edits, std::vector<std::string>{"aЖ"});
    EXPECT_FALSE(App().textInput);
}

}  // namespace
}  // namespace game
