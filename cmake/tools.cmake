# The tools that drive, measure and picture the game.
