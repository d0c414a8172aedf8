#include "app/utils.h"
#include "data/modules/data_currency.h"
#include "data/rewards/reward_tables.h"

namespace game {

void Utils::CreditCurrency(CurrencyType currencyType, int value, bool) {
    Data<DataCurrency>().AddCurrency(currencyType, value);
}

void Utils::CreditExp(const Node*, int expReceive) {
    RewardDatabase::Claim(Constant::ItemType::ExpPlayer, expReceive);
}

}  // namespace game
