#include <fmt/format.h>

#include <limits>

#include "bench/measures.h"
#include "bench/player.h"
#include "bench/report.h"
#include "platform/offscreen.h"

namespace bench {

namespace {

/// The first trips fill the caches.
constexpr int kWarmingTrips = 5, kTrips = 50, kTripsPerReading = 5;
constexpr int kFramesPerDrawing = 10;

/// The least that is resident on coming home, which leaves out what the allocator merely has not given back yet.
double Travel(Player& player, int trips) {
    double least = std::numeric_limits<double>::max();
    for (int trip = 0; trip < trips; ++trip) {
        player.Do(
            "tap btnFight; scene Game; tap card:Fighter; tap card:Archer; wait 12;"
            "tap btnPause; wait 0.5; tap btnQuit; scene MainHome_v2; wait 0.5");
        least = std::min(least, Megabytes("VmRSS"));
    }
    return least;
}

}  // namespace

void MeasureMemory() {
    Player player;
    // In real time, as what is made ahead would otherwise trickle in over many trips and pass for growth.
    player.Watch("include mid_campaign.drive; ads none; start; enter; wait 3");
    player.device().afterFrame = [&player, frame = 0](double) mutable {
        if (++frame % kFramesPerDrawing == 0) player.device().Renderer().Draw(platform::Drawing::Live);
    };
    Travel(player, kWarmingTrips);
    const double before = Travel(player, kTripsPerReading), heapBefore = HeapMegabytes();
    Travel(player, kTrips - kTripsPerReading);
    const double after = Travel(player, kTripsPerReading), heapAfter = HeapMegabytes();
    Report("most ever resident", Megabytes("VmHWM"), kResident);
    Report(fmt::format("growth over {} trips between home and battle", kTrips), after - before, kGrowth,
           fmt::format("from {:.1f} to {:.1f}", before, after));
    // What the allocator keeps back comes and goes with the threads that freed it; the heap in use shows a leak.
    Report("growth of the heap in use over the same trips", heapAfter - heapBefore, kGrowth,
           fmt::format("from {:.1f} to {:.1f}", heapBefore, heapAfter));
}

}  // namespace bench
