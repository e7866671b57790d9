#pragma once
// The standings: every team of the league, division by division, with its won-lost record and
// points (2 a win, 1 a tie), read from the first lines of each team's season statistics file.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

#include <string>
#include <vector>

struct StandingsRow {
    std::string TeamName;
    long long Wins = 0, Losses = 0, Ties = 0, PointsFor = 0, PointsAgainst = 0, Points = 0;
};

// Orders one division by points, highest first, by exchanges: for each place i, every later
// row with strictly more points than the row at i is exchanged with it. Not a stable sort: A, B,
// C with 4, 4 and 6 points come out C, B, A.
void OrderDivision(std::vector<StandingsRow>& rows);

// Reads the record of every team and draws the page on ScreenState.StatsOutput. A team whose
// file cannot be read shows its name with zeros; such failures come back together in error
// (one line per file) and the result is false. Season and StatsTeam are left as they were.
bool ShowStandings(Game& g, std::string* error = nullptr);
