#pragma once
// How far Auto Season got on a season: a small file beside the season's league file, written in
// the same step as each game's season update (WriteFileSet), so that it always names the last
// game of the schedule that the season statistics files hold. A run cut short (killed, or
// stopped by a failing game) can then go on after that game instead of adding the games before
// it a second time.

#include "common/league_file_set.h" // AutoSeasonProgressPath: the file's name

#include <cstdint>
#include <optional>
#include <string>

struct AutoSeasonFile;

struct AutoSeasonProgress {
    std::uint64_t schedule = 0; // which schedule: ScheduleIdentity of its file
    int gamesAdded = 0;         // games 1..gamesAdded of it are in the season statistics
    int gamesInSchedule = 0;
};

// What tells one schedule from another: its options and games (not its layout or name).
std::uint64_t ScheduleIdentity(const AutoSeasonFile& file);

// The file's text: the schedule's identity, the games added and the games in the schedule.
std::string AutoSeasonProgressText(const AutoSeasonProgress& progress);

// The progress a file holds; nothing when it is missing or not whole (nothing is offered then).
std::optional<AutoSeasonProgress> ReadAutoSeasonProgress(const std::string& path);

// The game a new run of `file` may go on from: the one after the last added, when the progress
// is that schedule's and its run stopped part-way; nothing when a run starts from game 1.
std::optional<int> GameToGoOnFrom(const std::optional<AutoSeasonProgress>& progress,
                                  const AutoSeasonFile& file);

// The question put before such a run; Yes goes on from that game, No plays from game 1.
std::string GoOnQuestion(int gamesAdded, int gamesInSchedule);
