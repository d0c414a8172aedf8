/*
 * Checks the helper functions of the app library against worked values, from number and list
 * helpers through geometry, colour texts and timed routines to JSON errors and a read-only map
 * view. Most tests run on the engine fixture: a routine is started on a component of some node,
 * Run lets time pass, and the result is read afterwards. The JSON and dictionary tests are plain
 * ones that need no scene or clock.
 */
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app/library/geometry.h"
#include "app/library/json_errors.h"
#include "app/library/lists.h"
#include "app/library/nodes.h"
#include "app/library/numbers.h"
#include "app/library/read_only_dictionary.h"
#include "app/library/screen_checks.h"
#include "app/library/waiting.h"
#include "app/yielders.h"
#include "engine/render/canvas.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using Library = test::EngineTest;

TEST_F(Library, NumbersAndLists) {
    // Ten in three parts is 3 each with 1 over, and the remainder goes to the last part. Two
    // cannot fill three parts, so the next call returns an empty result, which a caller has to
    // test before dereferencing it.
    EXPECT_THAT(*GameUtility::Split(10, 3), ElementsAre(3, 3, 4));
    EXPECT_FALSE(GameUtility::Split(2, 3));
    EXPECT_THAT(GameUtility::GetSumOfPowerOfTwo(13), ElementsAre(1, 4, 8));
    // 3 and 5 are equally far from 4, so this fixes how a tie is settled.
    EXPECT_EQ(GameUtility::ClosestTo({1, 3, 5}, 4), 5);
    EXPECT_EQ(GameUtility::FormatValue(7300), "x2 hours");
    // The digits past the second place are cut off towards zero; rounding to the nearest would
    // give -2.68.
    EXPECT_FLOAT_EQ(Helper::DecimalRounding(-2.678f, 2), -2.67f);
    // The first argument is excluded from the draw, so 8 is the one possible answer and the random
    // choice cannot make the test flicker. When the exclusions use up the whole list, as in the
    // next line, the answer is 0.
    EXPECT_EQ(Helper::RandomUnduplicated(5, {5, 5, 8}), 8);
    EXPECT_EQ(Helper::RandomUnduplicated(std::vector{1, 2}, {2, 1}), 0);
    std::vector list{3, 1, 2};
    EXPECT_THAT(Helper::SelectionSortList(list, [](int a, int b) { return b - a; }), ElementsAre(3, 2, 1));
}

TEST_F(Library, Geometry) {
    const float half = std::sqrt(0.5f);
    EXPECT_LT(glm::distance(Helper::GetDirectionFromAngle({0, 1, 0}, 45, {5, 5, 0}), Vec3(half, half, 0)), 1e-4);
    EXPECT_LT(glm::distance(Helper::GetDirectionFromAngle_2({0, 1, 0}, 135, {}), Vec3(half, -half, 0)), 1e-4);
    // The point lies beyond the end of the stretch from 0 to 1, yet the distance is 3 and not
    // about 8.5, so the line counts as endless.
    EXPECT_FLOAT_EQ(GameUtility::GetDistancePointToLine({9, 3, 0}, {}, {1, 0, 0}), 3);
    const auto heading = [](float degrees) { return glm::angleAxis(degrees * kRadiansPerDegree, Vec3(0, 1, 0)); };
    // From 350 to 20 degrees the shorter way is 30 forwards through zero, not 330 back. Comparing
    // the bare angles would give the opposite answer.
    EXPECT_TRUE(Helper::GetRotateDirection(heading(350), heading(20)));
    EXPECT_FALSE(Helper::GetRotateDirection(heading(20), heading(350)));

    Node& node = scene().AddChild("turner");
    bool turned = false;
    node.Add<Component>().StartRoutine(Helper::DOLocalRotateQuaternion(270, 5, node, {node, [&] { turned = true; }}));
    Run(2);
    EXPECT_TRUE(turned);
    // 270 and -90 degrees are the same heading, and the node gets there by the short way round.
    // The turn may finish up to 8 degrees off its goal.
    EXPECT_NEAR(node.rotation, -90, 8);
}

TEST_F(Library, TheClosestTaggedNodeIsTheNearestOfThoseAbove) {
    for (const float y : {9.f, 2.f, -1.f}) scene().AddChild("mark", {0, y}).tag = "Mark";
    // The mark at -1 is nearer to the scene's origin than the one at 2, but it lies below and does
    // not count. From a height of 10 nothing tagged is above, so the search finds nothing.
    EXPECT_EQ(FunctionExtension::FindClosestObjectWithTag(scene(), "Mark")->position.y, 2);
    EXPECT_FALSE(FunctionExtension::FindClosestObjectWithTag(scene().AddChild("high", {0, 10}), "Mark"));
}

TEST_F(Library, ColourTextsAreReadOrGiveWhite) {
    EXPECT_EQ(FunctionExtension::TryParseColorString("#FF8000"), Color::Hex(0xFF8000));
    EXPECT_EQ(FunctionExtension::TryParseColorString("#ff800000"), Color::Hex(0xFF8000, 0));
    // A colour name, the three-digit short form and a digit that is not hexadecimal are all
    // refused without an exception.
    for (const char* bad : {"", "red", "#F80", "#FF80ZZ"})
        EXPECT_EQ(FunctionExtension::TryParseColorString(bad), kWhite);
}

TEST_F(Library, ARepeatedActionEndsOnItsCondition) {
    int count = 0;
    // The condition asks for exactly 3, so an action run once too often would step past it. A
    // second call of the ending would show as 203.
    scene().AddChild("owner").Add<Component>().StartRoutine(
        Helper::StartThread([&] { ++count; }, [&] { return count == 3; }, [&] { count += 100; }, 0.5f));
    Run(5);
    EXPECT_EQ(count, 103);
}

// Never returns by itself and keeps both raw pointers, so the wait and the vector have to outlive
// the routine's last resumption.
Routine NoteTheEnds(const Yielders::SharedWait* wait, std::vector<double>* ends) {
    while (true) {
        co_await *wait;
        ends->push_back(Time::Now());
    }
}

TEST_F(Library, ASharedWaitStartsAfreshEachTime) {
    // Equal durations share one object, so a wait must not keep the progress of whoever awaited it
    // before.
    EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
    std::vector<double> halves, steps;
    auto& owner = scene().AddChild("owner").Add<SelfDefine>();
    owner.StartRoutine(NoteTheEnds(&Yielders::Get(0.5f), &halves));
    owner.StartRoutine(NoteTheEnds(&Yielders::FixedStep(), &steps));
    Run(1);
    // The second entry is the point: awaited again, the same object counts another full half
    // second. Fifty fixed steps in one second make 0.02 seconds a step.
    EXPECT_THAT(halves, ElementsAre(testing::DoubleNear(0.5, 1e-3), testing::DoubleNear(1, 1e-3)));
    EXPECT_EQ(steps.size(), 50);
}

TEST_F(Library, ScreensAreClassedByTheirShape) {
    host.dotsPerInch = 300;
    Restart();
    // Size alone does not make a tablet. At 300 dots per inch 1080x1920 has a diagonal of about
    // 7.3 inches and passes, while the longer 1080x2160, at about 8 inches, fails.
    const std::tuple<Vec2, ScreenRatio, bool> screens[] = {{{1080, 1920}, ScreenRatio::R_16_9, true},
                                                           {{1080, 2160}, ScreenRatio::R_18_9, false},
                                                           {{1080, 2280}, ScreenRatio::R_19_9, false},
                                                           {{1080, 2400}, ScreenRatio::None, false},
                                                           {{768, 1024}, ScreenRatio::R_3_4, false}};
    for (const auto& [size, ratio, isTablet] : screens) {
        app->Resize(size);
        EXPECT_EQ(ScreenDetection::GetRatio(), ratio) << size.y;
        EXPECT_EQ(CheckTablet::IsTable(), isTablet) << size.y;
    }
}

TEST_F(Library, ADragScalesTheExampleUntilItEnds) {
    Node& node = AddScreenCanvas(scene(), "Canvas", 0).AddChild("example", {}, {200, 200}).Add<ScaleExample>().node();
    Send(TouchPhase::Began, {0, 0});
    // The two axes scale apart from each other: 50 canvas units give 0.5 and 100 give 1. The
    // factor turns canvas units into the world units that Send is given here.
    Send(TouchPhase::Moved, Vec2{50, 100} * kWorldPerCanvas);
    EXPECT_LT(Length(node.scale - Vec2{0.5f, 1}), 1e-3);
    Send(TouchPhase::Cancelled, {0, 0});
    EXPECT_EQ(node.scale, Vec2{1});
}

// Lines and columns count from 1. In the first case the second line opens with a space, so the o
// of oops stands in column 7.
TEST(JsonErrors, SayWhereAndWhatInWords) {
    const struct {
        std::string text, told;
    } cases[] = {
        {"{\"a\": 1,\n \"b\": oops}", "line 2, column 7: \"oops\" is not a value; a text needs double quotes"},
        {"{\"a\": tru}", "line 1, column 7: \"tru\" is not a value"},
        {"{\"a\": -}", "line 1, column 7: \"-\" is not a number"},
        {"{\"a\": [1, 2}", "line 1, column 12: the entries of a list must be parted by commas, and it must end with ]"},
        {"{\"a\": 1 \"b\": 2}", "line 1, column 11: the fields of an object must be parted by commas"},
        {"{\"a\" 1}", "line 1, column 6: a field's name must be followed by a colon"},
        {"{a: 1}", "line 1, column 2: a field's name in double quotes is wanted, and \"a\" is none"},
        {"{\"a\": 1} x", "line 1, column 10: \"x\" follows the end of what the file holds"},
        {"{\"a\": \"b\n\"}", "line 1, column 9: a text runs on past the end of its line"},
        {"{\"a\": \"x}", "line 1, column 10: a text has no closing quote"},
        {"[1, 2", "line 1, column 6: the file ends before what it holds does"},
        {"", "line 1, column 1: the file ends before what it holds does"},
    };
    for (const auto& [text, told] : cases) {
        try {
            [[maybe_unused]] const auto read = nlohmann::json::parse(text);
            ADD_FAILURE() << text << " was read";
        } catch (const nlohmann::json::exception& error) {
            // Just the start is compared, so the description may go on after the expected words.
            EXPECT_THAT(DescribeJsonError(text, error), testing::StartsWith(told)) << text;
        }
    }
    // What is no fault of the text is told as it is.
    EXPECT_EQ(DescribeJsonError("", std::runtime_error("the disk is gone")), "the disk is gone");
}

TEST(ReadOnlyDictionary, FollowsItsMapAndRefusesChanges) {
    std::map<int, int> map;
    ReadOnlyDictionary view(map);
    // Added after the view was built and still seen through it, so the view refers to the map and
    // holds no copy. The map must therefore outlive it.
    map[1] = 10;
    IDictionary<int, int>& writable = view;
    EXPECT_THROW(writable.Clear(), std::logic_error);
    EXPECT_THROW(writable.Add({2, 20}), std::logic_error);
    EXPECT_THAT(view.Values(), ElementsAre(10));
    // One value has to be copied and the target has no room for it.
    EXPECT_THROW(view.CopyTo({}, 0), std::out_of_range);
}

}  // namespace
