/*
 * Checks trigger boxes, rigs, skeletons and particles by running frames and reading the state they
 * leave. In the trigger tests each Witness writes what its node is told into one shared list, and
 * Heard runs a moment and takes the lines, so both the events and their order are compared. The
 * rig tests parse a small rig from text and pose it without a scene. The others load shipped rigs
 * or time playback and emission with a margin around the moments of change.
 */
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/render/picture.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/rig.h"
#include "engine/world/skeleton.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Witness final : public Component {
public:
    // May be left empty. It runs after the line is written, so whatever it switches off or
    // destroys is reported behind the entry that caused it.
    std::function<void(BoxCollider&)> onEnter;

    explicit Witness(Lines& lines) : lines_(lines) {}

    void TriggerEntered(BoxCollider& other) override {
        lines_.push_back(node().name + "+" + other.node().name);
        if (onEnter) onEnter(other);
    }
    void TriggerExited(BoxCollider& other) override { lines_.push_back(node().name + "-" + other.node().name); }

private:
    // Borrowed from the test and shared between witnesses, which is what makes the order between
    // nodes visible.
    Lines& lines_;
};

class TriggerTest : public test::EngineTest {
protected:
    // The default box is 1 by 1: in the first test, two boxes whose centres are 1 apart only
    // touch.
    Node& Box(std::string name, Vec2 position = Vec2{0}) {
        Node& node = scene().AddChild(std::move(name), position);
        node.Add<BoxCollider>();
        node.Add<Witness>(heard);
        return node;
    }

    Lines Heard() {
        Run(0.1f);
        // The list is emptied as it is handed over, so each check sees just what happened since
        // the last one.
        return std::exchange(heard, {});
    }

    Lines heard;
};

TEST_F(TriggerTest, TellsBothSidesOnceWithExitsFirstAndInOrderOfEnabling) {
    Node& a = Box("a", {0, 0.4f});
    Box("b", {0, 0});
    Box("c", {1, 0.4f});
    EXPECT_EQ(Heard(), (Lines{"a+b", "b+a"})) << "c only touches";
    // This moves a out of b and into c within one frame, so the exits and entries have to be put
    // in order.
    a.position = {1.5f, 0};
    EXPECT_EQ(Heard(), (Lines{"a-b", "b-a", "a+c", "c+a"}));
    // Here a covers 1 to 2 and c covers 0.5 to 1.5, so both hold the point, and a comes first as
    // it was enabled first.
    EXPECT_EQ(CollidersAt({1.2f, 0}), (std::vector{a.Get<BoxCollider>(), scene().Find("c")->Get<BoxCollider>()}));
}

TEST_F(TriggerTest, BoxesFollowTheAncestorsThatTheyShare) {
    Node& holder = scene().AddChild("holder");
    for (const char* name : {"a", "b"}) {
        Node& node = holder.AddChild(name, {0, name == std::string_view("a") ? 0.f : 0.5f});
        // Boxes of 0.4 at a distance of 0.5 leave a gap of 0.1, so a and b never meet each other.
        node.Add<BoxCollider>(Vec2{0.4f});
        node.Add<Witness>(heard);
    }
    Box("c", {3, -0.5f});
    EXPECT_EQ(Heard(), Lines{});
    holder.position = {3, 0};
    EXPECT_EQ(Heard(), (Lines{"a+c", "c+a"}));
    // Now b spans -0.2 to 0.2 and reaches c, whose top is at 0. a was inside c already and stays
    // there, so it is not told again.
    holder.position = {3, -0.5f};
    EXPECT_EQ(Heard(), (Lines{"b+c", "c+b"}));
}

TEST_F(TriggerTest, BoxesMeetOnlyWhenOneSensesTheOther) {
    auto& a = Box("a").Require<BoxCollider>();
    auto& b = Box("b").Require<BoxCollider>();
    a.senses = b.senses = 2;
    EXPECT_EQ(Heard(), Lines{});
    // Now b senses a while a still does not sense b. One direction is enough, and both sides are
    // told.
    a.layers = 2;
    EXPECT_EQ(Heard(), (Lines{"a+b", "b+a"}));
}

TEST_F(TriggerTest, ABoxLeavesAtOnceWhenSwitchedOffAndEntersAnewWhenBack) {
    Node& a = Box("a");
    Box("b");
    Heard();
    a.SetActive(false);
    // Read without running a frame, since the exits must be told inside SetActive. The lines are
    // not taken, so they turn up again in the next Heard.
    EXPECT_EQ(heard, (Lines{"a-b", "b-a"}));
    a.SetActive(true);
    // Enabling a again puts it behind b in the order, so b is told first from here on.
    EXPECT_EQ(Heard(), (Lines{"a-b", "b-a", "b+a", "a+b"}));
    a.Destroy();
    EXPECT_EQ(Heard(), (Lines{"b-a", "a-b"}));
}

TEST_F(TriggerTest, AShotThatEndsOnItsFirstHitReachesNobodyElse) {
    Node& shot = Box("shot");
    // Both a and b overlap the shot in the same frame but lie 1.2 apart and so miss each other.
    // Once the first hit has switched the shot off, a must not hear of it and b must not be hit.
    Box("a", {-0.6f, 0});
    Box("b", {0.6f, 0});
    shot.Require<Witness>().onEnter = [&](BoxCollider& other) {
        shot.SetActive(false);
        shot.Destroy();
        other.node().Destroy();
    };
    EXPECT_EQ(Heard(), (Lines{"shot+a", "shot-a"}));
}

// RejectsWhatWouldPlayWrongly replaces pieces of this text, so their spelling and spacing have to
// match the ones listed there.
constexpr std::string_view kArm = R"({
    "bones": [{"name": "body", "pivot": [0, 0]}, {"name": "arm", "parent": "body", "pivot": [10, -20], "alpha": 0}],
    "parts": [], "skins": {},
    "animations": {"wave": {"duration": 1, "tracks": {
        "arm": {"rotate": [[0, 0], [1, 180, "Linear"]], "alpha": [[0.25, 1]]},
        "body": {"y": [[0, 0], [0.5, -5]], "alpha": [[0, 0.5], [0.75, 1, "Step"]]}}}}
})";

TEST(RigTest, BonesTurnClockwiseAboutTheirPivotsAndFollowTheirParents) {
    const Rig rig = ParseRig("arm", kArm);
    std::vector<BonePose> poses;
    // Without an animation the bones stand at rest, so a point stays where it is, and the arm
    // keeps the alpha of 0 from its bone.
    rig.Pose(nullptr, 0, poses);
    EXPECT_EQ(poses.at(1).place * Vec2(30, 20), Vec2(30, 20));
    EXPECT_EQ(poses.at(1).alpha, 0);

    rig.Pose(rig.FindAnimation("wave"), 0.5f, poses);
    // Heights in the rig text point down, so the arm's pivot is at (10, 20) here. A quarter turn
    // clockwise takes (30, 20) to (10, 0), and the body's -5 lifts that to (10, 5).
    EXPECT_LT(Length(poses.at(1).place * Vec2(30, 20) - Vec2(10, 5)), 1e-3f);
    // The arm's own alpha is 1 by now, and it is multiplied by the body's 0.5, which holds until
    // its Step key at 0.75.
    EXPECT_EQ(poses.at(1).alpha, 0.5f);
}

TEST(RigTest, RejectsWhatWouldPlayWrongly) {
    // In turn: a bone that is its own parent, an unknown track, an unknown easing, and a key that
    // lies before the one ahead of it.
    const std::pair<std::string, std::string> damages[] = {{R"("parent": "body")", R"("parent": "arm")"},
                                                           {"rotate", "turn"},
                                                           {"Linear", "Straight"},
                                                           {"[0.5, -5]", "[-1, -5]"}};
    for (const auto& [sound, damaged] : damages) {
        std::string text(kArm);
        EXPECT_ANY_THROW(ParseRig("arm", text.replace(text.find(sound), sound.size(), damaged))) << damaged;
    }
}

using WorldTest = test::EngineTest;

TEST_F(WorldTest, EveryShippedRigLoadsWithPartsInEverySkin) {
    const std::filesystem::path folder = Assets::PathOf("rigs");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_directory()) continue;
        // A rig is named by its path below the folder without the extension, so rigs in subfolders
        // are found too.
        const Rig* rig = FindRig(file.path().lexically_relative(folder).replace_extension().string());
        ASSERT_TRUE(rig) << file;
        for (const auto& [name, picture] : rig->skinPictures) {
            const RigSkin* skin = rig->FindSkin(name);
            EXPECT_TRUE(skin && !skin->parts.empty()) << picture;
        }
    }
}

TEST_F(WorldTest, ASkeletonPlaysWhatIsQueuedAndIgnoresWhatIsMissing) {
    auto& figure = scene().AddChild("Figure").Add<Skeleton>("fighter", "1");
    figure.speed = 2;
    figure.Play("attack");
    figure.Queue("idle", Playback::Loop);
    figure.Play("juggle");
    figure.SetSkin("99");
    figure.SetRig("dragon", "1");
    // The unknown animation, skin and rig give one fault each and leave the figure, its skin and
    // its queue as they were.
    EXPECT_EQ(TakeFaults().size(), 3u);
    EXPECT_EQ(figure.skin(), "1");

    // Duration does not take the speed into account, so at speed 2 the attack ends after half of
    // it. The two runs look 0.05 s before and after that end.
    Run(figure.Duration("attack") / 2 - 0.05f);
    EXPECT_EQ(figure.animation(), "attack");
    Run(0.1f);
    EXPECT_EQ(figure.animation(), "idle");
}

TEST_F(WorldTest, ParticlesComeAtTheirRateAndFinishAfterAStop) {
    auto& sparks = scene().AddChild("Sparks").Add<Particles>(ParticleStyle{.burst = 5, .rate = 10, .life{2, 2}});
    sparks.Play();
    Run(1.05f);
    // 5 from the burst and 10 from 1.05 s at 10 a second. The odd 0.05 s keeps the checks clear of
    // the moments at which particles come and go.
    EXPECT_EQ(sparks.Count(), 15);
    sparks.Stop();
    Run(1);
    // At 2.05 s the burst has outlived its 2 seconds, while the later ten are still finishing
    // theirs.
    EXPECT_EQ(sparks.Count(), 10);
    Run(1);
    EXPECT_EQ(sparks.Count(), 0);
}

}  // namespace
}  // namespace engine
