#pragma once

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

/// The burst of icons that flies from where a reward was won to the counter that receives it.
class CurrencyEffect final : public Component {
public:
    Curve moveXCurve, moveYCurve;
    int numberPartical = 10;
    float minTime = 0.5f, maxTime = 1, radius = 100;
    Ref<Node> expTarget, goldTarget, gemTarget, lootTarget;
    Ref<Particles> particleExp, particleGold, particleGem;
    Template currencyParticalPrefab;
    Ref<Node> contentTf;

    /// The icons start at `start`, or in the middle of the screen. `OnEffectCompleteNow` runs when the first one
    /// lands, and `OnEffectCompleteDelay` a second after the call. Neither runs if the scene ends first, so a reward
    /// goes through FlyReward instead.
    void DoFlyEffect(const Node* start, Constant::ItemType type, Callback<> OnEffectCompleteNow = {},
                     Callback<> OnEffectCompleteDelay = {});

    /// Flies the icons with the scene's effect, and owes `grant` (see OwedReward) until the first one lands. In a
    /// scene without the effect it grants at once.
    static void FlyReward(const Node* start, Constant::ItemType type, std::function<void()> grant,
                          Callback<> OnEffectCompleteDelay = {});

    /// Puts itself in GameController::currencyEffect.
    void Created() override;

private:
    struct Flight;

    Routine Fly(Ref<Node> icon, std::shared_ptr<Flight> flight);
    void Land(Node& icon, Flight& flight);
};

}  // namespace game
