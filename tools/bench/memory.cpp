#include <fmt/format.h>

#include <malloc.h>

#include "bench/measures.h"
#include "bench/player.h"
#include "bench/report.h"
#include "platform/offscreen.h"

namespace bench {

namespace {

/// The first trips fill the caches.
constexpr int kWarmingTrips = 10, kTrips = 50;
constexpr int kFramesPerDrawing = 10;

/// The least that is resident on coming home, which leaves out what the allocator merely has not given back yet.
double Travel(Player& player, int trips) {
    double least = Megabytes("VmHWM") * 2;
    for (int trip = 0; trip < trips; ++trip) {
        player.Do(
            "tap btnFight; scene Game; tap card:Fighter; tap card:Archer; wait 12;"
            "tap btnPause; wait 0.5; tap btnQuit; scene MainHome_v2; wait 0.5");
        least = std::min(least, Megabytes("VmRSS"));
 { auto m = mallinfo2(); fmt::print("rss {:.1f} used {:.2f} free {:.2f} mmap {:.2f}\n", Megabytes("VmRSS"), m.uordblks/1e6, m.fordblks/1e6, m.hblkhd/1e6); } // DBG
    }
    return least;
}

}  // namespace

void MeasureMemory() {
    Player player;
    player.device().afterFrame = [&player, frame = 0](double) mutable {
        if (++frame % kFramesPerDrawing == 0) player.device().Renderer().Draw(platform::Drawing::Live);
    };
    player.Do("include mid_campaign.drive; ads none; start; enter; wait 0.5");
    Travel(player, kWarmingTrips / 2);
    const double before = Travel(player, kWarmingTrips / 2);
    Travel(player, kTrips - kWarmingTrips / 2);
    const double after = Travel(player, kWarmingTrips / 2);
    Report("most ever resident", Megabytes("VmHWM"), kResident);
    Report(fmt::format("growth over {} trips between home and battle", kTrips), after - before, kGrowth,
           fmt::format("from {:.1f} to {:.1f}", before, after));
}

}  // namespace bench
