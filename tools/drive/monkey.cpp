/*
 * Draws random actions from a seeded generator and plays them until the device's virtual time has
 * passed the end, so the last action may overrun it. After an action and a random pause it starts
 * the app again if that has quit, then checks the balances of the running game and now and then
 * calls GoHome.
 */
#include "drive/monkey.h"

#include "data/modules/data_currency.h"
#include "drive/sight.h"
#include "drive/way_home.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"

namespace drive {

using namespace engine;

namespace {

/// About once in so many actions, it makes sure that it could still get home.
constexpr int kActionsBetweenChecks = 400;

Vec2 AnyPoint(Rng& random) {
    return Screen::WorldRect().At({random.Value(), random.Value()});
}

Vec2 AnyControl(Rng& random) {
    auto controls = VisibleControls();
    std::erase_if(controls, [](const SeenControl& control) { return !control.reachable; });
    return controls.empty() ? AnyPoint(random) : random.Pick(controls).centre;
}

void Act(Device& device, Rng& random) {
    const int roll = random.Range(0, 100);
    if (roll < 55) {
        device.Tap(AnyControl(random));
    } else if (roll < 62) {
        const Vec2 point = AnyControl(random);
        device.Tap(point);
        // The first tap may have quit the app, and another touch would then throw.
        if (device.IsRunning()) device.Tap(point);
    } else if (roll < 72) {
        device.Tap(AnyPoint(random));
    } else if (roll < 94) {
        // Odd rolls start on a control and multiples of three flick: 75 does both, 76 neither.
        const Vec2 from = roll % 2 ? AnyControl(random) : AnyPoint(random), to = AnyPoint(random);
        device.Drag(from, to, roll % 3 == 0);
    } else if (roll < 99) {
        device.Press(Key::Back);
    } else {
        device.SetInBackground(true);
        // From ten minutes back to an hour ahead, so the game also wakes to a clock that went
        // backwards.
        device.MoveClock(random.Range(-600, 3600));
        device.SetInBackground(false);
    }
}

void CheckBalances() {
    for (const auto currency : {game::CurrencyType::Gold, game::CurrencyType::Gem}) {
        if (game::Data<game::DataCurrency>().GetCurrency(currency) < 0) {
            throw std::runtime_error("the balance of " + game::NameOf(currency) + " is negative");
        }
    }
}

}  // namespace

void Monkey(Device& device, double seconds, std::uint64_t seed) {
    Rng random(seed);
    for (const double end = device.SecondsRun() + seconds; device.SecondsRun() < end;) {
        Act(device, random);
        device.Wait(random.Value() < 0.3f ? 0 : random.Range(0.f, 0.8f));
        if (!device.IsRunning()) device.Start();
        CheckBalances();
        if (random.Range(0, kActionsBetweenChecks) == 0) GoHome(device);
    }
}

}  // namespace drive
