#pragma once
// Adding a finished game to the season statistics files of both its teams.

#include <string>

struct Game;

// What the window shows around the update.
inline constexpr const char* UpdateStatisticsCaption = "Update Statistics";
inline constexpr const char* UpdateStatisticsQuestion =
    "You are about to add the stats for the current game to the total stats.  Do you wish to "
    "continue";
inline constexpr const char* UpdateCompletedText = "Update Completed";

struct SeasonUpdateResult {
    bool ok = false;
    std::string error;   // why nothing was added, naming the file that failed
    std::string message; // UpdateCompletedText after a full update outside Auto Season, else ""
};

// Adds the finished game (GameState.GameOverState 1) to the visitors' and the home team's season
// statistics files: the result, the points, the team counters, the opponents' yards and sacks
// (roster places 1..MaxDressed), and every roster player's columns merged into the entry with
// his player ID. Both files are read and merged in memory before either is written, and each is
// written through the safe writer; when a team plays itself its file is merged twice in turn,
// first as the visitors, then as the home team. On success it disables mnuUpdateStats and leaves
// ScreenState.StatsTeam at the home team and Game.season holding the home team's season as
// written. On any failure (a game not ended, a team number that
// names no team, a file that cannot be read whole or written, a team total that would pass the
// 16-bit range) both files stay as they were, Game.season too, and the error says which file
// failed.
SeasonUpdateResult UpdateSeasonStatistics(Game& g);
