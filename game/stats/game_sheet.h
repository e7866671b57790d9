#pragma once
// The per-game statistics sheet of one side: what its players have done in the current game,
// in 15 sections at fixed places of one page. No title, no team name, no totals.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

// Draws the sheet of side (TeamSide) on ScreenState.StatsOutput; nothing without an output.
void ShowGameStatsSheet(Game& g, int side);
void ShowVisitorGameStats(Game& g);
void ShowHomeGameStats(Game& g);
