#pragma once
// The print jobs: each makes the printer the pages' output, draws its pages with a new page
// between two of them, and ends the document once. The printer stays the output afterwards.
// A job never sees whether a printer exists: the window layer asks for one first and drops
// the job on a cancel or a failure.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

#include <string>

// ScreenState.StatsView: what the statistics window shows and its Print button prints.
namespace StatsView {
inline constexpr int None = 0, TeamCumulative = 1, Standings = 2, Leaders = 3;
}

// Print Game Stats / Summary: the visitors' sheet, the home sheet, the game summary.
void PrintGameStatsJob(Game& g, StatsSurface& printer);
// The loaded team's offense, defense and kicking pages (never its summary).
void PrintTeamSeasonJob(Game& g, StatsSurface& printer);
// The standings; false with error when a team's file could not be read (that team shows 0).
bool PrintStandingsJob(Game& g, StatsSurface& printer, std::string* error = nullptr);
// The 15 leader pages, scoring first, each category ranked afresh; false with error (each
// failing file once) when a team's file could not be read.
bool PrintLeadersJob(Game& g, StatsSurface& printer, std::string* error = nullptr);

// True when the Print button has a job in this view (team season, standings, leaders).
bool ViewPrints(int statsView);
// The Print button: the job of ScreenState.StatsView; nothing for any other view.
bool PrintStatsView(Game& g, StatsSurface& printer, std::string* error = nullptr);
