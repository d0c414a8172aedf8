#pragma once

#include <string>
#include <string_view>

#include "bench/player.h"

namespace bench {

struct Limit {
    double value;
    std::string_view unit;
    bool isLeast = false;
};

constexpr Limit kFirstPicture{500, "ms"};
constexpr Limit kSceneBuild{100, "ms"};
/// No hitch: the frame is ready for the next refresh of a 60 Hz screen.
constexpr Limit kWorstFrame{16.7, "ms"};
constexpr Limit kOurMean{1, "ms"}, kOur99th{2, "ms"}, kWholeFrame{8, "ms"};
constexpr Limit kTimesRealTime{100, "x", true};
constexpr Limit kResident{190, "MB"};
/// No growth, but for the allocator's own comings and goings.
constexpr Limit kGrowth{1, "MB"};
/// Of one core.
constexpr Limit kMinimisedCpu{1, "%"};
constexpr Limit kCleanBuild{240, "s"};

/// A field of /proc/self/status.
double Megabytes(const std::string& field);
/// What the process holds on the heap now, less what the allocator keeps back for later.
double HeapMegabytes();

/// Prints a figure beside its limit, and marks a miss.
void Report(const std::string& what, double value, const Limit& limit, const std::string& remark = "");
/// The figures of a stretch in which nothing new appears.
void ReportFrames(const std::string& what, const Frames& frames);

}  // namespace bench
