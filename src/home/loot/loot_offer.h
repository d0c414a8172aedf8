#pragma once

#include <array>
#include <string>

#include "home/loot/loot_countdown.h"

namespace game {

struct LootPack;

/// What a pack costs in the loot shop, as its tile and its popup both show it: a video for the Common pack, which then
/// has to be waited for, gold for the Rare one and gems for the rest.
class LootOffer final {
public:
    /// The icons of a video, of gold and of gems.
    using Icons = std::array<std::string, 3>;
    static constexpr int kFreePackMinutes = 5;

    /// Counts down in place of the price while the free pack is not ready, and calls `ready` when it is.
    void Show(const LootPack& pack, Label& price, int waitMinutes, Callback<> ready = {});
    void Stop() { countdown_.Stop(); }
    bool IsWaiting() const { return isWaiting_; }

    static const std::string& IconOf(const LootPack& pack, const Icons& icons);
    /// Until the free pack is ready, `waitMinutes` after the last one was taken; zero or less once it is. A device
    /// clock that was set back never makes the wait longer than that.
    static TimeSpan TimeToFreePack(int waitMinutes);

private:
    LootCountdown countdown_;
    bool isWaiting_ = false;
};

}  // namespace game
