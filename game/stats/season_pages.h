#pragma once
// The team season pages: the loaded team's season (Game.season) player by player, on three
// pages: offense, defense and kicking. They compute a few ratios and change nothing.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

// Each draws its page on ScreenState.StatsOutput; nothing without an output.
void ShowSeasonOffense(Game& g);
void ShowSeasonDefense(Game& g);
void ShowSeasonKicking(Game& g);
