/*
 * Shows the balance of one currency less what is still flying to it. Currency events and the
 * effect's withheldChanged signal both lead to CountToTarget, which works out the target afresh
 * and ignores the amounts in the events. Since shown_ follows the label through a count, a change
 * in the middle goes on from the figure on screen.
 */
#include "ui/top_bar/text_currency.h"

#include "app/game_controller.h"
#include "app/library/numbers.h"
#include "app/messages.h"
#include "app/observer.h"
#include "data/modules/data_currency.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/home/tabs.h"
#include "ui/rewards/currency_effect.h"

namespace game {

namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void TextCurrency::FirstFrame() {
    for (const char* key : {ObserverKey::SET_CURRENCY, ObserverKey::ADD_CURRENCY}) {
        Observer::Instance().AddListener<CurrencyEventData>(key, *this, &TextCurrency::OnHandler);
    }
    const auto* controller = GameController::Existing();
    if (controller && controller->currencyEffect) {
        controller->currencyEffect->withheldChanged.Add(*this, &TextCurrency::CountToTarget);
    }
    if (btGoToShop) btGoToShop->onClick.Add(*this, &TextCurrency::OnClick);
    // The opening figure is set without a count.
    shown_ = Target();
    txtAmount->SetText(FirstText(static_cast<int>(shown_)));
}

void TextCurrency::OnHandler(const CurrencyEventData& data) {
    if (data.type == type_) CountToTarget();
}

long long TextCurrency::Target() const {
    // With 500 held and 50 withheld the target is 450, and it becomes 500 on release. Widening
    // first keeps the subtraction within range.
    return static_cast<long long>(Data<DataCurrency>().GetCurrency(type_)) - CurrencyEffect::Withheld(type_);
}

void TextCurrency::CountToTarget() {
    // Counted in doubles, because a float cannot hold a large amount exactly.
    const double from = static_cast<double>(shown_), change = static_cast<double>(Target() - shown_);
    // Otherwise the old count would go on writing shown_ alongside the new one.
    count_.Kill();
    // From 450 to 500, a count that is half done shows 475.
    count_ = Animate(*this, 0, 1, kCountSeconds, [=, this](float done) {
                 shown_ = std::llround(from + change * done);
                 txtAmount->SetNumber(shown_);
             }).Unscaled();
}

void TextGemTop::OnClick() {
    GameUtils::RaiseMessage(HomeMessages::GoToHomeScreenMessage{.index = static_cast<int>(PageType::Shop)});
    GameUtils::RaiseMessage(HomeMessages::InappMessage{.tab = Constant::InAppTab::GEM});
}

std::string TextGemTop::FirstText(int amount) const {
    return Utils::toString(amount);
}

}  // namespace game
