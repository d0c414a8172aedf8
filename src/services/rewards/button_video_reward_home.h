#pragma once

#include <chrono>
#include <optional>

#include "app/prelude.h"
#include "data/rewards/items_in_game.h"
#include "engine/storage/date_time.h"

namespace game {

/// The home page's video reward, shown as the Free Gift, and its rest after each reward.
namespace FreeGift {

inline constexpr std::chrono::minutes kRest{2};

/// Starts the rest and hands out `reward`, which is the player's in this same frame, whatever shows it, so that the
/// save at the end of the frame holds the reward with the rest, and a kill while it shows loses neither. Nothing, or a
/// kind other than gold, gems and the common loot pack, gives nothing.
void Claim(const std::optional<ItemsInGame>& reward);
/// Never below zero, nor longer than the rest, even after the device clock was set back.
TimeSpan RestLeft();

}  // namespace FreeGift

/// The home page's button that gives a random reward for a video. It then rests, and looks at the clock again only when
/// the scene next starts.
class ButtonVideoRewardHome final : public Component {
public:
    Ref<Button> button;
    /// Without it the button never rests.
    Ref<GreyOut> effButton;

    void RefreshUI();
    void OnClickButton();
    void CalculateReward();

    void FirstFrame() override;
};

}  // namespace game
