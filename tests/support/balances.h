#pragma once

#include "data/modules/data_currency.h"

namespace test {

// What the player holds now.
inline int Gold() {
    return game::Data<game::DataCurrency>().GetCurrency(game::CurrencyType::Gold);
}

inline int Gems() {
    return game::Data<game::DataCurrency>().GetCurrency(game::CurrencyType::Gem);
}

}  // namespace test
