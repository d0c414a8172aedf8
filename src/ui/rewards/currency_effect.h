#pragma once

#include "app/constant.h"
#include "app/pooling/pool_element.h"
#include "data/kinds.h"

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

    // Gold and gems that the player holds already can still be shown on their way: their counter leaves them out
    // until their icons land, and then counts them up. In a scene without the effect nothing is left out.

    /// For gold or gems granted in this frame: flies their icons, and withholds them from their counter until the first
    /// one lands.
    static void FlyGranted(const Node* start, Constant::ItemType type, int amount);
    /// Until FlyWithheld or Release. Kinds other than gold and gems are ignored.
    static void Withhold(Constant::ItemType type, int amount);
    static void Release(Constant::ItemType type, int amount);
    /// Flies the icons of what was withheld, and releases it when the first one lands.
    static void FlyWithheld(const Node* start, Constant::ItemType type, int amount);
    /// What the counter of `currency` leaves out now.
    static int Withheld(CurrencyType currency);
    /// Raised whenever what is withheld changes.
    Signal<> withheldChanged;

    /// Puts itself in GameController::currencyEffect.
    void Created() override;

private:
    struct Flight;

    void Launch(const Node* start, Constant::ItemType type, const std::shared_ptr<Flight>& flight);
    Routine Fly(Ref<FlyCurrencyEffectPartical> icon, std::shared_ptr<Flight> flight);
    void Land(FlyCurrencyEffectPartical& icon, Flight& flight);
    void ChangeWithheld(Constant::ItemType type, int change);

    int withheldGold_ = 0, withheldGems_ = 0;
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
