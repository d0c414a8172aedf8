/*
 * Adds currency directly or through a callback handed to CurrencyEffect; experience takes only the
 * second way.
 */
#include "app/credit.h"

#include "data/modules/data_currency.h"
#include "data/rewards/reward_tables.h"
#include "ui/rewards/currency_effect.h"

namespace game {

using Constant::ItemType;

void Utils::CreditCurrency(CurrencyType currencyType, int value, bool hasEff) {
    // Captures copies, because the effect may run it after this call has returned.
    const auto add = [=] { Data<DataCurrency>().AddCurrency(currencyType, value); };
    if (!hasEff) return add();
    // A type other than Gem flies with the gold icon.
    CurrencyEffect::FlyReward(nullptr, currencyType == CurrencyType::Gem ? ItemType::Gem : ItemType::Gold, add);
}

void Utils::CreditExp(const Node* fromTrans, int expReceive) {
    CurrencyEffect::FlyReward(fromTrans, ItemType::ExpPlayer,
                              [=] { RewardDatabase::Claim(ItemType::ExpPlayer, expReceive); });
}

}  // namespace game
