#pragma once

#include "app/constant.h"
#include "app/pooling/pool_element.h"

namespace game {

/// One flying icon.
class FlyCurrencyEffectPartical final : public ObjectPoolBase {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imgIcon;

    void SetSprite(std::string_view sprite);
    void Show();
    void Hide();
};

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
    /// To a target of the caller's choice. The callback runs a second and a half after the call.
    void DoFlyEffect(const Node* start, Constant::ItemType type, Node& target, Ref<Particles> particle,
                     Callback<> OnEffectComplete);

    /// Flies the icons with the scene's effect, and owes `grant` (see OwedReward) until the first one lands. In a
    /// scene without the effect it grants at once.
    static void FlyReward(const Node* start, Constant::ItemType type, std::function<void()> grant,
                          Callback<> OnEffectCompleteDelay = {});

    /// Puts itself in GameController::currencyEffect.
    void Created() override;

private:
    struct Flight;

    void Launch(const Node* start, Constant::ItemType type, const std::shared_ptr<Flight>& flight);
    Routine Fly(Ref<FlyCurrencyEffectPartical> icon, std::shared_ptr<Flight> flight);
    void Land(FlyCurrencyEffectPartical& icon, Flight& flight);
};

/// A cost that sinks and fades.
class UIDebitEffect final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imgIcon;
    Ref<Label> tmpValue;

    void Init(std::string_view sprite, int value);
    void DOEffect(Callback<> OnEffectComplete = {});
};

}  // namespace game
