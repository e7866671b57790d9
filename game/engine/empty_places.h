#pragma once
// Whether both sides can start a game: a side that has nobody in a place the game reads a player
// from (see IsNeededPlace) is never played. New Game's Done, the coin, Auto Season and vud-sim
// ask before every game.

#include <string>

struct Game;

// Why the two sides cannot start a game: for each side that has them, every place the game needs
// and that holds no player of its team, grouped by formation under the team's name
// (EmptyNeededPlacesText); empty when both sides are complete. Cheap when they are: nothing is
// built unless a place is empty.
std::string EmptyPlaceProblem(const Game& g);
