#pragma once

#include "app/prelude.h"
#include "data/kinds.h"

// Crediting what the player has won, with the icons that fly to its counter.
namespace game::Utils {

/// At once, or with `hasEff` when the first icon that flies to the counter arrives.
void CreditCurrency(CurrencyType currencyType, int value, bool hasEff);
/// When the first icon that flies from `fromTrans` (or from the middle of the screen) to the bar arrives.
void CreditExp(const Node* fromTrans, int expReceive);

}  // namespace game::Utils
