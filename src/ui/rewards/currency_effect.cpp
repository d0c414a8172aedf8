/*
 * Flies a burst of pooled icons to a counter, and ties the granting or revealing of a reward to
 * the first landing. The static functions look for the running effect; without one, FlyReward
 * grants at once and the withholding functions do nothing. DoFlyEffect chooses the target, and
 * Launch spawns the icons and starts a Fly routine for each, all sharing one Flight. The withheld
 * totals change only what counters display, so each Withhold needs a matching Release or
 * FlyWithheld.
 */
#include "ui/rewards/currency_effect.h"

#include <limits>

#include "app/game_controller.h"
#include "app/owed_reward.h"
#include "app/pooling/pool_controller.h"
#include "data/rewards/reward_tables.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/particles.h"
#include "sound/sound_controller.h"

namespace game {

using Constant::ItemType;

namespace {

constexpr float kBurstSeconds = 0.3f, kPauseSeconds = 0.1f;
constexpr float kCallbackDelay = 1, kChosenTargetCallbackDelay = 1.5f;
constexpr float kPunch = 0.2f, kPunchSeconds = 0.1f;
constexpr float kDebitSeconds = 1, kDebitDrop = 100;

// Gives null without a controller, without a registered effect, or while the effect is not
// running; the callers treat these cases alike.
CurrencyEffect* Running() {
    const auto* controller = GameController::Existing();
    CurrencyEffect* effect = controller ? controller->currencyEffect.get() : nullptr;
    return effect && effect->IsRunning() ? effect : nullptr;
}

}  // namespace

void FlyCurrencyEffectPartical::SetSprite(std::string_view sprite) {
    imgIcon->SetPicture(sprite);
}

void FlyCurrencyEffectPartical::Show() {
    canvasGroup->alpha = 1;
}

void FlyCurrencyEffectPartical::Hide() {
    canvasGroup->alpha = 0;
}

/// What the icons of one effect share.
struct CurrencyEffect::Flight {
    Ref<Node> target;
    Ref<Particles> particle;
    // The first landing empties it, so the later icons of the burst have nothing left to call.
    Callback<> onFirstLanding;
};

void CurrencyEffect::Created() {
    GameController::Instance().currencyEffect = *this;
}

void CurrencyEffect::FlyReward(const Node* start, ItemType type, std::function<void()> grant,
                               Callback<> OnEffectCompleteDelay) {
    CurrencyEffect* effect = Running();
    if (!effect) {
        grant();
        return OnEffectCompleteDelay();
    }
    // The lambda takes its own copy of owed into the flight, because this local is gone long
    // before an icon lands.
    const OwedReward owed(std::move(grant));
    effect->DoFlyEffect(start, type, {*effect, [owed] { owed.Grant(); }}, std::move(OnEffectCompleteDelay));
}

void CurrencyEffect::FlyGranted(const Node* start, ItemType type, int amount) {
    // Withheld before the icons leave, so that the counter does not run ahead of them.
    Withhold(type, amount);
    FlyWithheld(start, type, amount);
}

void CurrencyEffect::Withhold(ItemType type, int amount) {
    if (CurrencyEffect* effect = Running()) effect->ChangeWithheld(type, amount);
}

void CurrencyEffect::Release(ItemType type, int amount) {
    if (CurrencyEffect* effect = Running()) effect->ChangeWithheld(type, -amount);
}

void CurrencyEffect::FlyWithheld(const Node* start, ItemType type, int amount) {
    CurrencyEffect* effect = Running();
    if (!effect) return;
    // Undoes the earlier Withhold in one step: for 50 gold, the first landing takes the whole 50
    // off the total, not a share per icon.
    effect->DoFlyEffect(start, type, {*effect, [effect, type, amount] { effect->ChangeWithheld(type, -amount); }});
}

int CurrencyEffect::Withheld(CurrencyType currency) {
    const CurrencyEffect* effect = Running();
    if (!effect) return 0;
    return currency == CurrencyType::Gem    ? effect->withheldGems_
           : currency == CurrencyType::Gold ? effect->withheldGold_
                                            : 0;
}

void CurrencyEffect::ChangeWithheld(ItemType type, int change) {
    // Other kinds have no total, and for them, as for a change of 0, the signal is not raised.
    int* withheld = type == ItemType::Gem ? &withheldGems_ : type == ItemType::Gold ? &withheldGold_ : nullptr;
    if (!withheld || change == 0) return;
    // Added in 64 bits and then clamped. With 30 withheld, a change of -50 gives 0 and not -20,
    // and a sum too large for an int stops at its maximum.
    const long long total = static_cast<long long>(*withheld) + change;
    *withheld = static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
    withheldChanged();
}

void CurrencyEffect::DoFlyEffect(const Node* start, ItemType type, Callback<> OnEffectCompleteNow,
                                 Callback<> OnEffectCompleteDelay) {
    // Gold's target also serves each kind that is not matched below, and loot when no lootTarget
    // is set.
    Flight flight{goldTarget, particleGold, {}};
    if (type == ItemType::Gem) flight = {gemTarget, particleGem, {}};
    if (type == ItemType::ExpPlayer) flight = {expTarget, particleExp, {}};
    if (type == ItemType::Loot && lootTarget) flight = {lootTarget, {}, {}};
    flight.onFirstLanding = std::move(OnEffectCompleteNow);
    Launch(start, type, std::make_shared<Flight>(std::move(flight)));
    // Timed from the call and not from a landing. With the default times an icon needs about 0.3 +
    // 0.1 + 0.5 to 1 seconds, so this can run before the first one arrives.
    After(*this, kCallbackDelay, std::move(OnEffectCompleteDelay));
}

void CurrencyEffect::DoFlyEffect(const Node* start, ItemType type, Node& target, Ref<Particles> particle,
                                 Callback<> OnEffectComplete) {
    Launch(start, type, std::make_shared<Flight>(Flight{target, particle, {}}));
    After(*this, kChosenTargetCallbackDelay, std::move(OnEffectComplete));
}

void CurrencyEffect::Launch(const Node* start, ItemType type, const std::shared_ptr<Flight>& flight) {
    for (int i = 0; i < numberPartical; ++i) {
        Node& node = *PoolController::Instance().SpawnObject(currencyParticalPrefab, contentTf.get());
        if (start) node.SetWorldPosition(start->WorldPosition());
        auto& icon = node.Require<FlyCurrencyEffectPartical>();
        icon.SetSprite(Table<RewardDatabase>().GetSpriteItem(type));
        icon.Show();
        StartRoutine(Fly(icon, flight));
    }
}

// Both parameters are taken by value, because the coroutine goes on after its caller has returned
// and references could dangle.
Routine CurrencyEffect::Fly(Ref<FlyCurrencyEffectPartical> icon, std::shared_ptr<Flight> flight) {
    const Vec2 scatter = CosmeticRandom().InsideUnitCircle() * radius;
    co_await MoveBy(icon->node(), scatter, kBurstSeconds);
    co_await Seconds(kPauseSeconds);

    // Converted into the space of contentTf, under which the icons were spawned. The target is
    // read only after the burst, so a move made until then is taken into account, but a later one
    // is not.
    const Vec2 to = contentTf->ToWorld().Inverse() * flight->target->WorldPosition();
    const float seconds = CosmeticRandom().Range(minTime, maxTime);
    // Separate curves for x and y bend the path. Both moves last equally long, so waiting for one
    // is enough.
    MoveXTo(icon->node(), to.x, seconds).Ease(moveXCurve);
    const Tween rising = MoveYTo(icon->node(), to.y, seconds).Ease(moveYCurve);
    co_await rising;
    Land(icon, *flight);
}

void CurrencyEffect::Land(FlyCurrencyEffectPartical& icon, Flight& flight) {
    // Icons land in quick succession. Without this reset, a punch that begins in the middle of
    // another would start from a scale other than 1.
    KillTweens(*flight.target);
    flight.target->scale = Vec2{1};
    PunchScale(flight.target, Vec2{kPunch}, kPunchSeconds, 1);
    icon.Hide();
    icon.Despawn();
    if (flight.particle) flight.particle->Play();
    Sounds().PlaySound(Constant::collect_gold_gem);
    std::exchange(flight.onFirstLanding, {})();
}

void UIDebitEffect::Init(std::string_view sprite, int value) {
    imgIcon->SetPicture(sprite);
    // Widened before the sign is changed, because the negative of the smallest int does not fit an
    // int.
    tmpValue->SetNumber(-static_cast<long long>(value));
}

void UIDebitEffect::DOEffect(Callback<> OnEffectComplete) {
    // Ends the tweens of an earlier call, so that two fades do not both write the alpha.
    KillTweens(node());
    KillTweens(*canvasGroup);
    canvasGroup->alpha = 1;
    Fade(canvasGroup, 0, kDebitSeconds);
    MoveBy(node(), {0, -kDebitDrop}, kDebitSeconds).OnComplete(*this, std::move(OnEffectComplete));
}

}  // namespace game
