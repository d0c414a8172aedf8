/*
 * Reads the process's memory figures and prints measurements against their limits. ReportFrames
 * boils a list of frames down to means, a median and a percentile, and passes each through Report.
 * A miss changes only the printed word; the caller is not told.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <malloc.h>

namespace bench {

double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The colon makes the match exact, and the number after it is in kB: 204800 gives 200.
        if (double kilobytes; word == field + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void Report(const std::string& what, double value, const Limit& limit, const std::string& remark) {
    // A value equal to its limit passes either way: 100 x meets "at least 100", and 8 ms meets "at
    // most 8".
    const bool met = limit.isLeast ? value >= limit.value : value <= limit.value;
    fmt::print("  {:<58}{:8.2f} {:<3}{:>9} {:<5} {:<5}{}\n", what, value, limit.unit,
               limit.isLeast ? "at least" : "at most", limit.value, met ? "ok" : "MISS", remark);
    std::fflush(stdout);
}

void ReportFrames(const std::string& what, const Frames& frames) {
    std::vector<double> ours;
    double oursSum = 0, wholeSum = 0, cpuSum = 0;
    int drawCalls = 0, quads = 0;
    for (const Frame& frame : frames) {
        oursSum += ours.emplace_back(frame.Ours());
        wholeSum += frame.Whole();
        cpuSum += frame.cpu;
        drawCalls = std::max(drawCalls, frame.drawing.drawCalls);
        quads = std::max(quads, frame.drawing.quads);
    }
    std::sort(ours.begin(), ours.end());
    const auto count = static_cast<double>(frames.size());
    Report(what + ": our side, mean", oursSum / count, kOurMean,
           fmt::format("median {:.2f}", ours.at(ours.size() / 2)));
    // Of 1200 sorted frames this takes index 1188, which leaves 11 above it. Up to 100 frames it
    // is simply the slowest. With no frames, at() has already thrown above.
    Report(what + ": our side, 99th percentile", ours.at(ours.size() * 99 / 100), kOur99th);
    Report(what + ": whole frame, mean", wholeSum / count, kWholeFrame,
           fmt::format("up to {} draw calls, {} quads, thread's CPU {:.1f}", drawCalls, quads, cpuSum / count));
}

}  // namespace bench
