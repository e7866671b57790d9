#pragma once
// The team season summary: the loaded team's season figures beside its opponents'.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

// Draws the page on ScreenState.StatsOutput from Game.season; nothing without an output.
void ShowTeamSeasonSummary(Game& g);
