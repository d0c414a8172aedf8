#pragma once

namespace campaign {

class Hands;

/// From the home page and back: builds on the empty plots, empties the mines and, if asked to, starts the upgrades
/// that help in battle or bring gold.
void TendVillage(Hands& hands, bool upgrades);

}  // namespace campaign
