#pragma once

namespace campaign {

class Hands;

/// On the home page: opens the chests that have arrived and sends for the best of the others. When every slot is taken,
/// spare gems make room for the next.
void TendLoot(Hands& hands);
bool HasFreeLootSlot();

}  // namespace campaign
