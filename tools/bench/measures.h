#pragma once

/// Each plays the game from its launch and prints its figures.
namespace bench {

/// Enters every scene and opens the popups for the first time, and reports the worst frame of each.
void MeasureFirstSights();
void MeasureFullestBattle();
void MeasureHomePages();
void MeasureBattleWithoutDrawing();
/// Goes between home and battle fifty times.
void MeasureMemory();

}  // namespace bench
