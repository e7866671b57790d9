#pragma once
// The engine side of the scoreboard refresh: the short-yardage flag is drawn here, not in the
// window, so that a game draws the same numbers with the window, without it and in Auto Season.

struct Game;

// Redraws the short-yardage flag LongOneYard (a draw of the game's generator while one yard is
// to go), the labels, and the field (DrawField).
void RefreshScoreboard(Game& g);
