/*
 * Picks one measure by name and runs it, or prints a single figure handed in from outside beside
 * its limit. The exit status tells whether the run worked, not whether the limits were met: 0
 * after a run, 1 after an exception, 2 after a call that fits neither form.
 */
#include <fmt/format.h>

#include <array>
#include <map>

#include "bench/measures.h"
#include "bench/report.h"

namespace {

struct Measure {
    std::string_view name, heading;
    void (*run)();
};

constexpr std::array kMeasures{
    Measure{"sights", "Building each scene, and the worst frame at each first sight", bench::MeasureFirstSights},
    Measure{"battle", "The fullest battle", bench::MeasureFullestBattle},
    Measure{"home", "The home scene of a finished game", bench::MeasureHomePages},
    Measure{"blind", "A battle without drawing, in times real time", bench::MeasureBattleWithoutDrawing},
    Measure{"memory", "Memory, drawing off screen", bench::MeasureMemory}};

/// For the figures that the scripts take from outside the game.
const std::map<std::string_view, bench::Limit> kOutsideLimits{{"launch", bench::kFirstPicture},
                                                              {"memory", bench::kResident},
                                                              {"idle", bench::kMinimisedCpu},
                                                              {"build", bench::kCleanBuild}};

}  // namespace

// One measure to a run, so that each starts cold. scripts/bench runs them all.
int main(int argc, char** argv) try {
    // Takes "report launch WHAT 420" as 420 ms against at most 500, which is ok. An unknown limit
    // or a value that is no number throws, and ends in the handler below with status 1.
    if (argc >= 5 && argv[1] == std::string_view("report")) {
        bench::Report(argv[3], std::stod(argv[4]), kOutsideLimits.at(argv[2]), argc > 5 ? argv[5] : "");
        return 0;
    }
    for (const Measure& measure : kMeasures) {
        // The count is tested first, so argv[1] is read only when it is there. Surplus arguments
        // match nothing and lead to the usage text.
        if (argc != 2 || measure.name != argv[1]) continue;
        fmt::print("{}\n", measure.heading);
        measure.run();
        return 0;
    }
    fmt::print(stderr, "Usage: tarnvoss-bench MEASURE, or tarnvoss-bench report LIMIT WHAT VALUE [REMARK]\n");
    for (const Measure& measure : kMeasures) fmt::print(stderr, "  {:<8}{}\n", measure.name, measure.heading);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarnvoss-bench: {}\n", error.what());
    return 1;
}
