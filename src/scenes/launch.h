#pragma once

namespace game {

/// Starts the game in the running engine: checks its settings and tables, and asks for the loading scene. What is
/// wrong with them is thrown, in one line.
void Launch();

}  // namespace game
