/*
 * Takes a price from the wallet if the balance covers it. The form with a reason runs the plain
 * one first, so a refused payment is never logged.
 */
#include "services/payment.h"

#include "data/modules/data_currency.h"
#include "services/analytics_controller.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"

namespace game {

bool Pay(CurrencyType currency, int price) {
    auto& wallet = Data<DataCurrency>();
    // Tested before anything changes, so a refusal leaves the balance as it was.
    if (!wallet.HasCurrency(currency, price)) {
        UINotify::Instance().ShowNotEnough(Localization::Get(currency == CurrencyType::Gem ? "lb_gem" : "lb_gold"));
        return false;
    }
    Sounds().PlaySound(Constant::buy_item);
    wallet.AddCurrency(currency, -price);
    return true;
}

bool Pay(CurrencyType currency, int price, Constant::ReasonUseGem reason) {
    if (!Pay(currency, price)) return false;
    if (currency == CurrencyType::Gem) Analytics().LogUseGem(reason);
    return true;
}

}  // namespace game
