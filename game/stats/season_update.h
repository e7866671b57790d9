#pragma once
// Adding a finished game to the season statistics files of both its teams.

#include "common/file_set_write.h"
#include "common/season_stats_file.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // What was finished of a change a stopped program left over the files before they were
    // read (FinishStoppedChanges); part of message outside Auto Season. Empty when nothing.
    std::string repairs;
};

// A statistics file as the update is about to write it: its path and text, and the team totals it
// then holds (its games among them: Wins + Losses + Ties).
struct StatisticsWrite {
    FileChange change;
    SeasonTotals totals{};
};

// A file written in the same step as the statistics files whose text is made from what they are
// about to hold (Auto Season's record of how far its run got, which holds their versions and
// games). None while path is empty. It is replaced only while it holds what its writer expects
// (none: whatever it holds); when another program wrote it meanwhile, changed reads it again, so
// that text keeps what that program wrote, and gives what it holds now (nothing when it cannot be
// read: the game is not added), and the step is made again.
struct FileFromStatistics {
    std::string path;
    std::function<std::string(const std::vector<StatisticsWrite>& statistics)> text;
    std::optional<FoundVersion> expected = std::nullopt;
    std::function<std::optional<FoundVersion>()> changed = {};
    // The version of the text text made last, when its maker knows it (FileChange::version).
    std::function<std::optional<FileVersion>()> version = {};
};

// Adds the finished game (GameState.GameOverState 1) to the visitors' and the home team's season
// statistics files: the result, the points, the team counters, the opponents' yards and sacks
// (roster places 1..MaxDressed), and every roster player's columns merged into the entry with
// his player ID. Both files are read and merged in memory, in 64 bits, before either is
// written; when a team plays itself its file is merged twice in turn, first as the visitors,
// then as the home team. Before they are read, what a stopped program left half made over them
// is finished (FinishStoppedChanges); when that cannot be done now nothing is added and the
// error says why and what to do. The files, with the ones `alongside` and `made` (Auto Season's
// record of how far its run got, made from the statistics files' new texts), are written as one
// step (WriteFileSet): all of them change, or none, even when the program is killed part-way. On
// success it disables mnuUpdateStats and leaves ScreenState.StatsTeam at the home team and
// Game.season holding the home team's season as written. On any failure (a game not ended, a team
// number that names no team, a file that cannot be read whole or written, a figure that would pass
// what the file may hold: 16 bits for team totals 1..18, 32 bits for the others) no file changes,
// Game.season neither, and the error says which file failed and why (the team, the field and the
// value beyond its range).
SeasonUpdateResult UpdateSeasonStatistics(Game& g, const std::vector<FileChange>& alongside = {},
                                          const FileFromStatistics& made = {});
