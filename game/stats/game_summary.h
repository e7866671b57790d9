#pragma once
// The game summary: the scoring plays of the current game told in words, and a panel that
// sets the two sides' first downs, penalties, yards, sacks allowed and possession side by side.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

#include <string>

// Draws the summary on ScreenState.StatsOutput; nothing without an output.
void ShowGameSummary(Game& g);

// The words of one scoring-log row (columns 1..7); empty for a code that is none of 1..13.
std::string ScoringPlayText(const std::array<std::string, 8>& row);
