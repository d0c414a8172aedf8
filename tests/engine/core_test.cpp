/*
 * Checks node lifetime, transforms, scene loads, timed work and spawn pools against a test app
 * whose frames are run by Step and Run. Callbacks append words to the fixture's list, and
 * comparing that list whole checks order, count and absence together. Nodes that may end during a
 * test are held as Ref, which can be asked whether its node is still there. The transform tests
 * use numbers worked out by hand, or compare a remembered answer with the node's own.
 */
#include <gmock/gmock.h>

#include "engine/async/timer.h"
#include "engine/async/tween.h"
#include "engine/core/scenes.h"
#include "engine/core/spawn_pool.h"
#include "engine/core/world_pass.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Events = std::vector<std::string>;

class Core : public test::EngineTest {
protected:
    Events events;
};

class Recorder final : public Component {
public:
    explicit Recorder(Events& events) : events_(events) {}

    // Set by the builder after Add has returned, so the word Created writes tells whether the hook
    // ran before or after the tree was built.
    Ref<Node> partner;

    void Created() override { events_.push_back(partner ? "created wired" : "created"); }
    void Enabled() override { events_.push_back("enabled"); }
    void FirstFrame() override { events_.push_back("first"); }
    void Frame() override { events_.push_back("frame"); }
    void Disabled() override { events_.push_back("disabled"); }
    void Destroyed() override { events_.push_back("destroyed"); }

private:
    Events& events_;
};

// The word is taken by value because a coroutine keeps its parameters across the wait, when the
// caller's temporary is long gone. The list is a reference and must outlive the routine.
Routine Note(Events& events, std::string what, float delay) {
    co_await Seconds(delay);
    events.push_back(what);
}

TEST_F(Core, HooksRunInOrderAndOnlyOnceTheTreeIsWired) {
    const Ref<Node> node = scene().Instantiate({"thing", [this](Node& root) {
                                                    auto& recorder = root.Add<Recorder>(events);
                                                    recorder.partner = root.AddChild("partner");
                                                }});
    Step();
    node->SetActive(false);
    Step();
    node->SetActive(true);
    // Destroy is expected to wait: the next step still gives a frame, and disabled and destroyed
    // come after it.
    node->Destroy();
    Step();

    EXPECT_THAT(events, ElementsAre("created wired", "enabled", "first", "frame", "disabled", "enabled", "frame",
                                    "disabled", "destroyed"));
    // The new node may take over the old one's slot, and the old Ref must still read as empty, not
    // as the newcomer.
    scene().AddChild("takes the freed slot");
    EXPECT_FALSE(node);
    EXPECT_THROW(node->SetActive(true), std::logic_error);
}

TEST_F(Core, ReparentingKeepsTheLocalOrTheWorldPlace) {
    Node& holder = scene().AddChild("holder", {10, 0});
    holder.scale = Vec2{2};
    holder.rotation = 90;
    Node &local = scene().AddChild("local", {1, 0}), &world = scene().AddChild("world", {1, 0});
    local.SetParent(holder);
    world.SetParent(holder, Keep::World);

    // Local keeps its own (1, 0): scaled by 2 it is (2, 0), turned by 90 degrees (0, 2), and moved
    // by (10, 0) it lands at (10, 2).
    EXPECT_LT(Length(local.WorldPosition() - Vec2{10, 2}), 1e-4);
    // World stays unturned and unscaled at (1, 0), so its point (1, 1) lies at (2, 1). A point off
    // the origin shows a wrong rotation or scale too.
    EXPECT_LT(Length(world.ToWorld() * Vec2{1, 1} - Vec2{2, 1}), 1e-4);
    EXPECT_THROW(holder.SetParent(local), std::logic_error);
}

TEST_F(Core, AWorldPassPlacesNodesToTheBitAsTheirOwnWalkAndForgetsWhenItEnds) {
    Node& panel = scene().AddChild("panel", {3, -2}, {400, 300});
    panel.rotation = 30;
    panel.scale = {1.5f, -0.7f};
    Node& row = panel.AddChild("row").Stretch(10, 20, 30, 40);
    row.pivot = Anchor::TopLeft;
    Node& icon = row.AddChild("icon", {5, 6}, {7, 8}).AnchorTo(Anchor::BottomRight);
    icon.rotation = -45;
    Node& label = row.AddChild("label", {1, 1});
    // Compared without a tolerance: a pass must give the same bits as the node's own walk, not
    // merely come close.
    const auto expectSame = [](const Affine& a, const Affine& b) {
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.origin, b.origin);
    };

    for (int pass = 0; pass < 2; ++pass) {
        const WorldPass world;
        // The second node reaches the first one's ancestors as they were kept.
        for (const Node* node : {&icon, &label, &row, &panel}) expectSame(world.ToWorld(*node), node->ToWorld());
        // Nothing of the first pass is trusted in the second.
        panel.position += Vec2{100, 50};
        row.size.x -= 25;
    }
}

TEST_F(Core, AWorldPassWithinAnotherLeavesBothRightAndRoomToFinish) {
    // More nodes than the table first holds, so that the two passes together would fill it.
    Node& board = scene().AddChild("board", {1, 2});
    std::vector<Node*> cells;
    for (int i = 0; i < 1500; ++i) cells.push_back(&board.AddChild("cell", {float(i), -float(i)}));

    // The outer pass is asked for 500 cells, the inner for 10 others, then the outer for all 1500.
    // Its answers must survive the inner pass, and the rest must still find room.
    const WorldPass outer;
    for (std::size_t i = 0; i < 500; ++i) EXPECT_EQ(outer.ToWorld(*cells[i]).origin, cells[i]->ToWorld().origin);
    {
        const WorldPass inner;
        for (std::size_t i = 500; i < 510; ++i) EXPECT_EQ(inner.ToWorld(*cells[i]).origin, cells[i]->ToWorld().origin);
    }
    for (const Node* cell : cells) EXPECT_EQ(outer.ToWorld(*cell).origin, cell->ToWorld().origin);
}

TEST_F(Core, ASceneLoadSparesOnlyKeptNodes) {
    for (const char* name : {"A", "B"}) Scenes::Register({name, [](Node&) {}});
    Scenes::Unloaded().Add(Scenes::Root(), [this](const std::string& name) { events.push_back(name); });
    Scenes::Load("A");
    Step();
    const Ref<Node> kept = scene().AddChild("kept"), passing = scene().AddChild("passing");
    kept->KeepAcrossScenes();

    const auto done = Scenes::LoadAsync("B");
    Step();
    EXPECT_FALSE(*done);
    Step();
    EXPECT_TRUE(*done && kept && !passing);
    EXPECT_THAT(events, ElementsAre("A"));
    EXPECT_THROW(Scenes::Load("C"), std::invalid_argument);
}

TEST_F(Core, RoutinesNestFollowTheirClockAndEndWithTheirNode) {
    auto& owner = scene().AddChild("owner").Add<Component>();
    // The list is a parameter and not a capture: the lambda object dies at the end of this
    // statement, and its captures with it, while the routine runs on.
    owner.StartRoutine([](Events& notes) -> Routine {
        co_await RealSeconds(1);
        notes.push_back("real");
        co_await Note(notes, "game", 1);
        co_await Note(notes, "never", 1);
    }(events));

    // At scale 0 the real second runs out but the game second after it does not. At scale 2, half
    // a second of running makes one game second, enough for the next word alone.
    Time::SetScale(0);
    Run(3);
    EXPECT_THAT(events, ElementsAre("real"));
    Time::SetScale(2);
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("real", "game"));
    // Switching the node off ends the routine for good. Otherwise the 3 seconds below, 6 at scale
    // 2, would bring the last word.
    owner.node().SetActive(false);
    owner.node().SetActive(true);
    Run(3);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(Core, AnExceptionIsAFaultAndTheFrameGoesOn) {
    auto& owner = scene().AddChild("owner").Add<Component>();
    After(owner, 0, [] { throw std::runtime_error("timer broke"); });
    owner.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }());
    owner.StartRoutine(Note(events, "ran", 0));
    Step();

    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("timer broke"), HasSubstr("routine broke")));
    EXPECT_THAT(events, ElementsAre("ran"));
}

TEST_F(Core, ANodeMayDestroyItselfFromAnyOfItsCallbacksAndIsThenNeverCalledAgain) {
    Signal<> signal;
    // Each way hangs the same callback on a different mechanism that is set to repeat, so the end
    // of the node is what has to stop it after one call.
    const std::vector<std::function<void(Node&, std::function<void()>)>> ways{
        [](Node& node, auto call) { Every(node, 0, 0, call); },
        [](Node& node, auto call) {
            MoveBy(node, {1, 0}, 1).OnUpdate(node, call);
        },
        [](Node& node, auto call) { Sequence(node).Call(call).Wait(0.1f).Loops(kForever); },
        [&](Node& node, auto call) { signal.Add(node, call); },
        [](Node& node, auto call) {
            node.Add<Component>().StartRoutine([](std::function<void()> body) -> Routine {
                while (true) {
                    body();
                    co_await Seconds(0.1f);
                }
            }(call));
        },
    };
    for (const auto& way : ways) {
        const Ref<Node> node = scene().AddChild("doomed");
        int calls = 0;
        // Holds this round's node and counter by reference, so a call left over into a later round
        // would reach variables that are gone.
        way(*node, [&] {
            node->Destroy();
            ++calls;
        });
        for (int frame = 0; frame < 30; ++frame) {
            signal();
            Step();
        }
        EXPECT_FALSE(node);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Core, TweensSequenceLoopCompleteAndReplay) {
    Node& node = scene().AddChild("mover");
    // Move and scaling share the first second, then the word is noted, then 8 units at speed 4
    // take 2 seconds. After 2 seconds in all, the node is halfway up, at (10, 4).
    Sequence(node)
        .Append(MoveXTo(node, 10, 1).Ease(Ease::Linear))
        .Join(ScaleTo(node, 2, 0.5f))
        .Call([this] { events.push_back("between"); })
        .Append(MoveBy(node, {0, 8}, 4).SpeedBased().Ease(Ease::Linear))
        .OnComplete(node, [this] { events.push_back("done"); });
    Run(2);
    EXPECT_LT(Length(node.position - Vec2{10, 4}), 1e-3);
    EXPECT_EQ(node.scale, Vec2{2});
    CompleteTweens(node);
    EXPECT_EQ(node.position, Vec2(10, 8));
    EXPECT_THAT(events, ElementsAre("between", "done"));

    const Tween swing = MoveXTo(node, 20, 1).Ease(Ease::Linear).Loops(2, LoopType::Yoyo).Replayable();
    for (int round = 0; round < 2; ++round) {
        Run(1);
        EXPECT_EQ(node.position.x, 10);
        swing.Restart();
        // One second takes it from 10 to 20, and the remaining quarter second brings it a quarter
        // of the way back: 20 - 2.5 = 17.5.
        Run(1.25f);
        EXPECT_NEAR(node.position.x, 17.5, 1e-3);
    }
    swing.Kill();
    Run(1);
    EXPECT_NEAR(node.position.x, 17.5, 1e-3);
}

TEST_F(Core, OverlappingPunchesLeaveTheNodeAsItWas) {
    Node& node = scene().AddChild("punched");
    for (int i = 0; i < 5; ++i) {
        // Each punch starts while the last is still running. If it took the scale it finds as the
        // one to return to, the size would creep, so the end is compared with exactly 1.
        PunchScale(node, Vec2{0.3f}, 0.4f);
        Step(4);
        EXPECT_GT(node.scale.x, 1.1f);
    }
    Run(1);
    EXPECT_EQ(node.scale, Vec2{1});
}

TEST_F(Core, WhatWaitsInAPoolIsLaidOutAsItWillBeWhenSpawned) {
    Node& home = scene().AddChild("home", Vec2{30, 10}, Vec2{200, 100});
    home.pivot = {0, 1};
    auto& pool = home.Add<SpawnPool>();
    // A stretched root takes its size from its parent, so the instance has to wait under home to
    // be laid out as it will be later.
    const Template panel{"panel", [](Node& root) { root.Stretch(10, 20, 30, 40); }};
    pool.Prepare(panel);
    Node& waiting = *home.Find("panel");
    const auto placed = [&] { return waiting.ToWorld().Bounds(waiting.LocalRect()); };
    EXPECT_FALSE(waiting.IsActive());
    const Rect waitingPlace = placed();

    EXPECT_EQ(&pool.Spawn(panel), &waiting);
    EXPECT_TRUE(waiting.IsActive());
    EXPECT_EQ(waiting.parent(), &home);
    EXPECT_EQ(placed(), waitingPlace);
    pool.Despawn(waiting);
    EXPECT_FALSE(waiting.IsActive());
    EXPECT_EQ(placed(), waitingPlace);
}

TEST_F(Core, APooledInstanceComesBackWithoutWhatItsLastLifeLeftPending) {
    auto& pool = scene().AddChild("pool").Add<SpawnPool>();
    const Template spark{"spark", [](Node& root) { root.position = {1, 2}; }};
    Node& first = pool.Spawn(spark);
    MoveTo(first, {50, 50}, 1);
    pool.Despawn(first, 1);
    Run(0.5f);
    pool.Despawn(first);
    // The second call must change nothing: a node pooled twice would be handed out by both of the
    // next two spawns.
    pool.Despawn(first);

    EXPECT_EQ(&pool.Spawn(spark), &first);
    EXPECT_NE(&pool.Spawn(spark), &first);
    // Runs past the moment the old delayed despawn was due. It must not end the new life, nor may
    // the old move pull the node from the template's (1, 2).
    Run(1);
    EXPECT_TRUE(pool.IsSpawned(first));
    EXPECT_EQ(first.position, Vec2(1, 2));
}

TEST_F(Core, APreparedInstanceWaitsWithoutHooksUntilItIsSpawned) {
    auto& pool = scene().AddChild("pool").Add<SpawnPool>();
    int builds = 0;
    const Template card{"card", [&](Node& root) {
                            ++builds;
                            root.Add<Recorder>(events);
                        }};
    pool.Prepare(card);
    // One instance already waits, so this builds no second one.
    pool.Prepare(card);
    Step();
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(events, testing::IsEmpty());

    Node& spawned = pool.Spawn(card);
    Step();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(pool.IsSpawned(spawned));
    EXPECT_THAT(events, ElementsAre("created", "enabled", "first", "frame"));
}

}  // namespace
