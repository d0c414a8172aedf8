#include <fmt/format.h>

#include <fstream>

#include "bench/measures.h"
#include "bench/player.h"
#include "bench/report.h"
#include "platform/offscreen.h"

namespace bench {

namespace {

/// The first trips fill the caches.
constexpr int kWarmingTrips = 10, kTrips = 50;
constexpr int kFramesPerDrawing = 10;

double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes; word == field + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

/// The least that is resident on coming home, which leaves out what the allocator merely has not given back yet.
double Travel(Player& player, int trips) {
    double least = Megabytes("VmHWM") * 2;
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
