/*
 * Provides the script commands that report what the game shows or has saved, and those that fail
 * unless it is as required. Checks of text and targets go through Require, which can step frames
 * until a condition holds, while checks of units, sizes, records and files look once at the
 * present state. A failed check throws with what was found, and Driver adds the script's name and
 * line.
 */
#include <nlohmann/json.hpp>
#include <ostream>

#include "data/data_manager.h"
#include "drive/battle_sight.h"
#include "drive/commands.h"
#include "drive/sight.h"
#include "engine/core/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "platform/offscreen.h"
#include "services/outside_services.h"

namespace drive {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kUsualPatience = 30;

Json LabelTexts() {
    Json texts = Json::array();
    for (const auto& seen : VisibleLabels()) texts.push_back(seen.text);
    return texts;
}

void Require(Driver& driver, const std::function<bool()>& condition, double seconds) {
    // With 0 seconds this is a single test that runs no frame. The labels are read after the last
    // frame, so the message shows the screen at the time of failure.
    if (driver.device().WaitUntil(condition, seconds)) return;
    throw std::runtime_error("not so; the screen says " + LabelTexts().dump());
}

void RequireText(Driver& driver, Arguments& arguments, double usualPatience) {
    const std::string text = arguments.Text();
    Require(
        driver, [&] { return IsTextVisible(text); }, arguments.NumberOr(usualPatience));
}

// The parameter turns one body into two plain function pointers for the table. The target must be
// shown or hidden right away unless a number of seconds follows it.
template <bool shown>
void RequireTarget(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Word();
    Require(
        driver, [&] { return FindTarget(target).has_value() == shown; }, arguments.NumberOr(0));
}

Json Units() {
    Json units = Json::array();
    for (const SeenUnit& unit : UnitsOnBoard()) {
        units.push_back({{"side", unit.side},
                         {"kind", unit.kind},
                         {"merge", unit.merge},
                         {"land", unit.land},
                         {"row", unit.row},
                         {"hp", unit.hp},
                         {"maxHp", unit.maxHp},
                         {"damage", unit.damage}});
    }
    return units;
}

/// "tile:1,0 Fighter 2", or "tile:1,0 none".
void RequireUnit(Driver&, Arguments& arguments) {
    const std::string tile = arguments.Word(), wanted = arguments.Rest();
    std::string found = "none";
    // Units of other sides are passed over, so a tile that holds one of them still reads none.
    for (const SeenUnit& unit : UnitsOnBoard()) {
        if (unit.side != "soldier" || fmt::format("tile:{},{}", unit.land, unit.row) != tile) continue;
        found = fmt::format("{} {}", unit.kind, unit.merge);
    }
    if (found != wanted) throw std::runtime_error("it is " + found);
}

void Look(Driver& driver, Arguments&) {
    Json controls = Json::array();
    for (const auto& control : VisibleControls()) {
        if (control.reachable) controls.push_back(control.node->Path());
    }
    const Json seen{
        {"scene", Scenes::CurrentName()}, {"labels", LabelTexts()}, {"controls", controls}, {"units", Units()}};
    // The flush lets a reader at the other end of a pipe have the line at once.
    driver.out() << seen.dump() << std::endl;
}

/// On the canvas: the least a thumb can hit, and the least an eye can read at arm's length.
constexpr float kLeastControl = 96, kLeastText = 30;
/// Rounding in the layout, which should not fail a control made just as large as the least.
constexpr float kSlack = 0.5f;

// Gathers the problems and throws them together, so that one run lists them. With the slack, text
// fails under 29.5 and a control when its shorter side is under 95.5.
void RequireLegible(Driver&, Arguments&) {
    std::string problems;
    for (const auto& [label, text, centre, fontHeight] : VisibleLabels()) {
        const std::string path = label->node().Path();
        if (text.find("lb_") != std::string::npos) problems += fmt::format("\n\"{}\" is a raw key", text);
        if (label->Overflows()) problems += fmt::format("\n\"{}\" overflows {}", text, path);
        if (fontHeight < kLeastText - kSlack)
            problems += fmt::format("\n\"{}\" is {:.0f} high at {}", text, fontHeight, path);
    }
    for (const auto& [node, centre, reachable, size] : VisibleControls()) {
        if (reachable && std::min(size.x, size.y) < kLeastControl - kSlack)
            problems += fmt::format("\n{} is {:.0f} x {:.0f}", node->Path(), size.x, size.y);
    }
    if (!problems.empty()) throw std::runtime_error(problems);
}

std::string RecordText(const std::string& key) {
    const auto text = game::DataManager::Instance().RecordJson(key);
    if (!text) throw std::invalid_argument("there is no record " + key);
    return *text;
}

/// "CURRENCY/dataList/0/value"
Json RecordValue(const std::string& path) {
    // In the example above the key is CURRENCY and the pointer is /dataList/0/value. Without a
    // slash the key is the whole path and the pointer is empty, which stands for the whole record.
    // A missing member makes at() throw.
    const auto slash = std::min(path.find('/'), path.size());
    return Json::parse(RecordText(path.substr(0, slash))).at(Json::json_pointer(path.substr(slash)));
}

void Check(Driver&, Arguments& arguments) {
    const Json actual = RecordValue(arguments.Word());
    const std::string relation = arguments.Word();
    // Parsed as JSON, so text to compare with needs its quotes. Values of different types are
    // ordered by type, not converted: the string "5" is greater than the number 10.
    const Json wanted = Json::parse(arguments.Rest());
    const std::map<std::string, bool> holds{{"=", actual == wanted}, {"!=", actual != wanted},
                                            {"<", actual < wanted},  {"<=", actual <= wanted},
                                            {">", actual > wanted},  {">=", actual >= wanted}};
    if (!holds.contains(relation)) throw std::invalid_argument(relation + " is not a comparison");
    if (!holds.at(relation)) throw std::runtime_error("it is " + actual.dump());
}

void RequireLines(Driver& driver, Arguments& arguments) {
    // The game writes its events on a thread of their own.
    if (driver.device().IsRunning()) game::Outside().analytics->Flush();
    const std::string content = ReadFile(driver.device().DataFile(arguments.Text())).value_or("");
    const std::string text = arguments.Text();
    // Empty text would match at the line break itself, and the count below would never get past
    // it.
    if (text.empty()) throw std::invalid_argument("the text is empty");
    int count = 0;
    // The search goes on from the next line break, so a line that holds the text twice counts
    // once.
    for (auto at = content.find(text); at != std::string::npos; at = content.find(text, content.find('\n', at)))
        ++count;
    // Without a number one line is enough; with one the count must be equal, and 0 demands that no
    // line holds it.
    if (arguments.AtEnd() ? count == 0 : count != arguments.Number()) {
        throw std::runtime_error(fmt::format("{} lines hold it", count));
    }
}

void Shot(Driver& driver, Arguments& arguments) {
    auto& renderer = driver.device().Renderer();
    renderer.Draw();
    renderer.SavePng(arguments.Text());
}

}  // namespace

Commands InspectionCommands() {
    return {
        {"until", [](Driver& d, Arguments& a) { RequireText(d, a, kUsualPatience); }},
        {"expect", [](Driver& d, Arguments& a) { RequireText(d, a, 0); }},
        {"shown", RequireTarget<true>},
        {"hidden", RequireTarget<false>},
        {"legible", RequireLegible},
        {"soldier", RequireUnit},
        {"look", Look},
        {"record", [](Driver& d, Arguments& a) { d.out() << RecordText(a.Word()) << std::endl; }},
        {"check", Check},
        {"lines", RequireLines},
        {"shot", Shot},
    };
}

}  // namespace drive
