#pragma once
// The main window's menu and coin handlers, apart from the widgets.

#include "game/engine/window_ops.h"

struct Game;

// The main window's menu item of a command of the game, and the picture of a face of the coin.
const char* MenuItemName(GameCommand command);
const char* CoinPictureFile(CoinFace face);

inline constexpr const char* ExitQuestion = "Do you really want to exit the program?";
inline constexpr const char* UpdateStatsCaption = "Update Statistics";
inline constexpr const char* UpdateStatsQuestion =
    "You are about to add the stats for the current game to the total stats.  Do you wish to "
    "continue";

// The coin picture's click: before the opening kickoff it tosses the coin (when both sides are
// loaded and have a player in every place they need); during a game it only redraws the play
// area (a pending decision loses its frame but stays pending), after the game only the
// scoreboard.
void CoinPictureClick(Game& g);
