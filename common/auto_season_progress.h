#pragma once
// How far Auto Season got on a season: a small file beside the season's league file,
// "<league file>.progress", written in the same step as each game's season update (WriteFileSet),
// so that it always names the last game of the schedule that the season statistics files hold,
// and cleared in the same step as Zero Stats Files sets those files to 0. The game reads it to go
// on after a run cut short; the manager clears it.

#include <cstdint>
#include <optional>
#include <string>

struct AutoSeasonProgress {
    std::uint64_t schedule = 0; // which schedule: the identity of its file (0: none)
    int gamesAdded = 0;         // games 1..gamesAdded of it are in the season statistics
    int gamesInSchedule = 0;
};

// The record of the season read from leagueFile.
std::string AutoSeasonProgressPath(const std::string& leagueFile);
// The league file whose record is the file named path; nothing when path names no record.
std::optional<std::string> LeagueOfProgressRecord(const std::string& path);

// The file's text: the schedule's identity, the games added and the games in the schedule. A
// cleared record (AutoSeasonProgress{}) names no game.
std::string AutoSeasonProgressText(const AutoSeasonProgress& progress);

enum class ProgressFound {
    None,       // no record: no run of a schedule was cut short on this season
    Read,       // read whole
    Unreadable, // there, but not readable as a record (too long, damaged, a folder ...)
};

struct ProgressReading {
    ProgressFound found = ProgressFound::None;
    std::optional<AutoSeasonProgress> progress; // when Read
    std::string why;                            // when Unreadable: the file named, and why
};

ProgressReading ReadAutoSeasonProgress(const std::string& path);
