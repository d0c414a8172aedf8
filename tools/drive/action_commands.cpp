/*
 * Maps the words of a script to actions on the driven device: preparing stored data, starting and
 * stopping the app, touching the screen and playing whole battles. A handler takes its arguments
 * from the front of the line, so the order in which it reads them is the command's syntax. Failure
 * is reported by throwing, be it a wrong argument, a target that is not on screen or a battle that
 * went otherwise than expected.
 */
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <ostream>

#include "data/data_manager.h"
#include "drive/bot/battle_bot.h"
#include "drive/commands.h"
#include "drive/gestures.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "drive/way_home.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace drive {

using namespace engine;

namespace {

Vec2 Target(Driver& driver, Arguments& arguments) {
    // The word keeps its quotes for FindTarget. It is read before the checks, so a missing
    // argument is reported as such even when the app is not running.
    const std::string target = arguments.Word();
    if (!driver.device().IsRunning()) throw std::logic_error("the app is not running");
    const auto point = FindTarget(target);
    if (!point) throw std::runtime_error(target + " is not on screen");
    return *point;
}

void Put(Driver& driver, Arguments& arguments) {
    driver.device().PowerOn();
    const std::string key = arguments.Word();
    // The key is one word and the record is all that follows, so JSON needs no quoting and may
    // hold blanks.
    game::DataManager::WriteRecordJson(key, arguments.Rest());
}

void Pref(Driver& driver, Arguments& arguments) {
    driver.device().PowerOn();
    const std::string key = arguments.Text(), value = arguments.Text();
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A value becomes an int only if the whole of it is one: 12 is stored as a number, 12a and
    // 99999999999 as strings. Quotes do not force a string, since Text has removed them.
    if (error == std::errc() && !*end) {
        Preferences::SetInt(key, number);
    } else {
        Preferences::SetString(key, value);
    }
    Preferences::Save();
}

void Damage(Driver& driver, Arguments& arguments) {
    do {
        const std::string path = driver.device().DataFile(arguments.Text());
        // Only a file that exists is overwritten, so a misspelt name fails. Files named earlier on
        // the line stay damaged.
        if (!ReadFile(path)) throw std::runtime_error("there is no file " + path);
        WriteFileAtomically(path, "damaged\n");
    } while (!arguments.AtEnd());
}

void Zone(Driver&, Arguments& arguments) {
    setenv("TZ", arguments.Text().c_str(), 1);
    tzset();
}

template <bool flick>
void Drag(Driver& driver, Arguments& arguments) {
    // Two declarators are evaluated from left to right, whereas two calls in the argument list of
    // Drag could run in either order and swap the ends.
    const Vec2 from = Target(driver, arguments), to = Target(driver, arguments);
    driver.device().Drag(from, to, flick);
}

template <TouchPhase phase>
void Finger(Driver& driver, Arguments& arguments) {
    // Without a target the finger acts where the pointer already is, so a release can follow a
    // move without naming the place again.
    driver.device().Touch(phase, arguments.AtEnd() ? Input::PointerPosition() : Target(driver, arguments));
}

void Type(Driver& driver, Arguments& arguments) {
    driver.device().Type(arguments.Text());
    driver.device().Press(Key::Enter);
}

void Scene(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Text();
    AwaitScene(driver.device(), name, arguments.NumberOr(30));
}

void Fight(Driver& driver, Arguments& arguments) {
    const std::string wanted = arguments.AtEnd() ? "" : arguments.Word();
    const std::string result = PlayBattle(driver.device()) ? "win" : "loss";
    // The result is written and flushed before it is compared, so the output has it even when the
    // command fails.
    driver.out() << R"({"result":")" << result << R"("})" << std::endl;
    if (!wanted.empty() && result != wanted) throw std::runtime_error("it was a " + result);
}

void Reach(Driver& driver, Arguments& arguments) {
    const int wave = static_cast<int>(arguments.Number());
    // With 5 asked for, a battle that ends in wave 3 throws, and one that is stopped on reaching 5
    // passes.
    if (PlayBattle(driver.device(), {.stopsAtWave = wave}).wave < wave)
        throw std::runtime_error("the battle ended first");
}

void Network(Driver& driver, Arguments& arguments) {
    const std::string state = arguments.Word();
    if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
    driver.device().SetOnline(state == "on");
}

void Ads(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, game::LocalAds::Offer> offers{{"video", {}},
                                                                     {"interstitial", {.video = false}},
                                                                     {"none", {.video = false, .interstitial = false}},
                                                                     {"failing", {.failing = true}}};
    const auto offer = offers.find(arguments.Word());
    if (offer == offers.end()) throw std::invalid_argument("expected video, interstitial, none or failing");
    driver.device().SetAdOffer(offer->second);
}

void PlayMonkey(Driver& driver, Arguments& arguments) {
    Device& device = driver.device();
    // The seconds run give a later monkey in the same run another seed. The fraction is dropped,
    // so 12.7 adds 12.
    Monkey(device, arguments.Number(), device.options().seed + static_cast<std::uint64_t>(device.SecondsRun()));
}

}  // namespace

Commands ActionCommands() {
    return {
        {"include", [](Driver& d, Arguments& a) { d.Include(a.Text()); }},
        {"put", Put},
        {"pref", Pref},
        {"zone", Zone},
        {"language", [](Driver& d, Arguments& a) { d.device().SetLanguage(a.Text()); }},
        {"damage", Damage},
        {"start", [](Driver& d, Arguments&) { d.device().Start(); }},
        {"enter", [](Driver& d, Arguments&) { EnterGame(d.device()); }},
        {"background", [](Driver& d, Arguments&) { d.device().SetInBackground(true); }},
        {"foreground", [](Driver& d, Arguments&) { d.device().SetInBackground(false); }},
        {"quit", [](Driver& d, Arguments&) { d.device().Quit(); }},
        {"kill", [](Driver& d, Arguments&) { d.device().Kill(); }},
        {"wait", [](Driver& d, Arguments& a) { d.device().Wait(a.Number()); }},
        {"clock", [](Driver& d, Arguments& a) { d.device().MoveClock(a.Number()); }},
        {"network", Network},
        {"ads", Ads},
        {"scene", Scene},
        {"tap", [](Driver& d, Arguments& a) { d.device().Tap(a.AtEnd() ? Input::PointerPosition() : Target(d, a)); }},
        {"drag", Drag<false>},
        {"flick", Drag<true>},
        {"press", Finger<TouchPhase::Began>},
        {"move", Finger<TouchPhase::Moved>},
        {"release", Finger<TouchPhase::Ended>},
        {"cancel", Finger<TouchPhase::Cancelled>},
        {"scroll", [](Driver& d, Arguments& a) { ScrollIntoView(d.device(), a.Word()); }},
        {"type", Type},
        {"back", [](Driver& d, Arguments&) { d.device().Press(Key::Back); }},
        {"fight", Fight},
        {"reach", Reach},
        {"home", [](Driver& d, Arguments&) { GoHome(d.device()); }},
        {"monkey", PlayMonkey},
    };
}

}  // namespace drive
