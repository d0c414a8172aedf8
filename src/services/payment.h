#pragma once

#include "app/constant.h"
#include "data/kinds.h"

namespace game {

/// Takes the price with the sound of a purchase, or tells the player what is lacking.
bool Pay(CurrencyType currency, int price);
/// The same, and reports what gems were spent on. Gold is not reported.
bool Pay(CurrencyType currency, int price, Constant::ReasonUseGem reason);

}  // namespace game
