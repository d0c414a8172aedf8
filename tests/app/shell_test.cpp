/*
 * Tests the services that outlive a single screen: singletons, the keyed and the typed message
 * bus, scene changes with their fade, the pool, countdowns and the time keeper. The fixture starts
 * the application, registers three empty scenes and places an Observer in the first. Handlers
 * write what they receive into one shared list, so a single comparison covers content, order and
 * count. Steps and runs between the calls matter, because queued events, scene loads and removals
 * are looked at after them.
 */
#include <gmock/gmock.h>

#include "app/application_start.h"
#include "app/flow/scene_fade.h"
#include "app/library/numbers.h"
#include "app/messages.h"
#include "app/observer.h"
#include "app/pooling/pool_controller.h"
#include "app/pooling/pool_element.h"
#include "app/time_manager.h"
#include "app/timer_count_down.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Shell : public test::EngineTest {
protected:
    Shell() {
        ApplicationStart::OnStartBeforeSceneLoad();
        for (const char* name : {"A", "B", "C"}) Scenes::Register({name, [](Node&) {}});
        Scenes::Load("A");
        Step();
        // Placed before any test body runs, so this Observer is the first one and a later one has
        // to give way to it.
        scene().AddChild("Observer").Add<Observer>();
    }

    // Makes a new node at each call. A test that needs the same owner twice must keep the
    // reference.
    Node& Owner() { return scene().AddChild("owner"); }

    std::vector<int> heard;
};

struct Counter final : MonoSingleton<Counter> {
    int initiated = 0;
    void Initiate() override { ++initiated; }
};

TEST_F(Shell, TheFirstSingletonStaysAndIsSetUpOnce) {
    // No Counter exists yet, so asking for the instance creates it. The one added next is the
    // surplus one, although it was placed on purpose.
    Counter& temporary = Counter::Instance();
    const Ref<Counter> second = Owner().Add<Counter>();
    const Ref<Observer> secondBus = Owner().Add<Observer>();
    Step();
    EXPECT_EQ(&Counter::Instance(), &temporary);
    EXPECT_EQ(temporary.initiated, 1);
    EXPECT_FALSE(second || secondBus);

    Scenes::Load("B");
    Step();
    // The Counter made on demand goes with its scene, while the Observer survives the change.
    EXPECT_FALSE(Counter::Existing());
    EXPECT_TRUE(Observer::Existing());
}

TEST_F(Shell, QueuedEventsKeepTheirOrderAndSkipDestroyedOwners) {
    auto& bus = Observer::Instance();
    bus.AddListener<int>("KEY", Owner(), [&](int value) {
        heard.push_back(value);
        // Sent while 1 is being handled. The 3 has to wait for a later step, so it comes after the
        // 2 that was already queued.
        if (value == 1) bus.NotifyEvent("KEY", 3);
    });
    Node& gone = Owner();
    bus.AddListener("KEY", gone, [&] { heard.push_back(-1); });
    gone.Destroy();
    Step();

    // Queued first but due after a second: 0.9 seconds are too few, and the further 0.2 bring it.
    bus.NotifyEvent("KEY", 4, NotifyEventOptions::After_Second);
    bus.NotifyEvent("KEY", 1);
    bus.NotifyEvent("KEY", 2);
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    Run(0.9f);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    Run(0.2f);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4));
}

TEST_F(Shell, TheTypedBusCallsAHandlerOnceContainsFailuresAndEmptiesWithTheScene) {
    using Message = HomeMessages::PlayerLevelMessage;
    Node& kept = Owner();
    kept.KeepAcrossScenes();
    const auto handler = [this](const Message& message) { heard.push_back(message.exp); };
    GameUtils::AddHandler<Message>(kept, handler);
    GameUtils::AddHandler<Message>(kept, handler);
    GameUtils::AddHandler<Message>(kept, [](const Message&) { throw std::runtime_error("broken"); });
    // The same handler is now registered three times, once under another owner, and still hears
    // the message once.
    GameUtils::AddHandler<Message>(Owner(), handler);

    GameUtils::RaiseMessage(Message{5});
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Exception while raising message PlayerLevelMessage")));
    Scenes::Load("B");
    Step();
    // The kept node is still alive here, so the silence shows that the scene change empties the
    // bus itself, not that the owner has gone.
    GameUtils::RaiseMessage(Message{6});
    EXPECT_THAT(heard, ElementsAre(5));
}

TEST_F(Shell, EachStreamOfMessagesIsFedUntilItIsDropped) {
    using Message = HomeMessages::PlayerLevelMessage;
    auto first = GameUtils::AsObservable<Message>(), second = GameUtils::AsObservable<Message>();
    // The braces hold copies of both handles, which end with the loop. That leaves the reset below
    // to drop the last handle to the first stream.
    for (const auto& stream : {first, second}) {
        stream->Add(Owner(), [this](const Message& message) { heard.push_back(message.exp); });
    }
    GameUtils::RaiseMessage(Message{1});
    first.reset();
    GameUtils::RaiseMessage(Message{2});
    EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(Shell, ASecondMoveDuringAFadeIsIgnored) {
    SceneFade::To("B");
    Run(0.6f);
    // The fade has begun but the old scene still stands at 0.6 seconds.
    EXPECT_EQ(Scenes::CurrentName(), "A");
    Run(0.3f);
    SceneFade::To("C");
    Run(3);
    EXPECT_EQ(Scenes::CurrentName(), "B");
    EXPECT_FALSE(SceneFade::IsUnderWay());
}

TEST_F(Shell, AnAutoDespawnGoesBackOnRealTimeAfterEverySpawn) {
    // Game time stands still from here, so a despawn can come from real time alone. The second
    // life shows that the delay starts afresh at a new spawn.
    Time::SetScale(0);
    const Template puff{"puff", [](Node& root) { root.Add<AutoDespawn>(); }};
    for (int life = 0; life < 2; ++life) {
        const Ref<Node> instance = PoolController::Instance().SpawnObject(puff);
        Run(0.15f);
        EXPECT_TRUE(instance->IsActive());
        Run(0.1f);
        EXPECT_FALSE(instance->IsActive());
    }
}

TEST_F(Shell, ACountdownReadsItsClockMayBeReplacedFromItsFinishAndEndsWithItsOwner) {
    Node& owner = Owner();
    std::optional<TimerCountDown> timer;
    const auto step = [this](TimeSpan left) { heard.push_back(static_cast<int>(std::lround(TotalSeconds(left)))); };
    // Replaces the optional from inside the finish callback of the timer it holds, so the running
    // timer is destroyed during its own call and must not touch its members afterwards.
    const auto finish = [&] { timer.emplace(owner, DateTime::Now, 50s, step, [] {}).Start(); };
    Time::SetScale(0);
    timer.emplace(owner, DateTime::Now, 10min, step, finish).Start();

    Run(1.5f);
    // One hour passes on the device clock, more than the ten minutes, so the next tick ends the
    // first timer without reporting a zero. The replacement then reports 50 and 49, and destroying
    // the owner stops it before 48.
    clockMicroseconds += 3'600'000'000;
    Run(2);
    owner.Destroy();
    Run(5);
    EXPECT_THAT(heard, ElementsAre(600, 599, 50, 49));
}

TEST_F(Shell, TheTimeKeeperIgnoresTheDeviceClockAfterItsBaseline) {
    TimeManager::RequestCurrentTime();
    const DateTime baseline = DateTime::Now();
    // The device clock jumps by a whole day, yet the keeper moves on by just the two seconds that
    // were run.
    clockMicroseconds += 86'400'000'000;
    Run(2);
    EXPECT_NEAR(TotalSeconds(TimeManager::GetCurrentRealTime() - baseline), 2, 0.01);

    // The given day is a Sunday, and the answer is midnight of the Monday after it, not of the one
    // that began its week.
    EXPECT_EQ(TimeManager::ParseTimeStartWeek({2027, 1, 10, 8}), DateTime(2027, 1, 11));
    EXPECT_EQ(TimeManager::GetLastDayOfMonth({2028, 2, 3}), DateTime(2028, 2, 29));
    EXPECT_EQ(TimeManager::TimeLeftPassTheDay({2027, 1, 10, 23}), 3600);
}

TEST_F(Shell, DurationsAndAmountsAtTheirBoundaries) {
    using namespace TimeManager;
    // Most cases sit beside a switch of format: hours appear from 3600 seconds, days from 86400.
    // Fractions are cut off, so 59.9 seconds read 59s.
    const std::pair<std::string, const char*> cases[] = {
        {ShowTime(-5), "00:00:0-5"},
        {ShowTime(600), "00:10:00"},
        {ShowTime(3605), "1:00:05"},
        {ShowTime(86400), "1 Day 0 Hour"},
        {ShowHourMinuteSecondTime(59.9f), "59s"},
        {ShowHourMinuteSecondTime(61), "1m01s"},
        {ShowHourMinuteSecondTime(3605), "1h"},
        {ShowHourMinuteSecondTime(3660), "1h01m00s"},
        {ShowHourMinuteTime(61), "1h1m"},
        {ToDateTimeString(60), "1m:00s"},
        {Utilities::NumberToString(-1'500'000), "-1M"},
        {Utilities::NumberToString(99'999), "99999"},
        {Utils::toString(-123'456), "-123,456"},
    };
    for (const auto& [text, wanted] : cases) EXPECT_EQ(text, wanted);
}

}  // namespace
