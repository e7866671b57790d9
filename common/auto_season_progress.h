#pragma once
// How far Auto Season got on a season: a small file beside the season's league file,
// "<league file>.progress", written in the same step as each game's season update (WriteFileSet),
// so that it always names the last game of the schedule that the season statistics files hold,
// and cleared in the same step as Zero Stats Files sets those files to 0. The game reads it to go
// on after a run cut short; the manager clears it.
//
// The statistics files are shared (a backup copy of the league names the same ones) and may be
// edited by hand, so the record also holds the version of every statistics file its run wrote,
// as the run left it; the record is believed only while each of them still holds that version.

#include "common/content_hash.h"
#include "common/file_set_write.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A statistics file as the run that wrote the record left it.
struct StatisticsVersion {
    std::string file; // as the league names it
    FileVersion version;
};

struct AutoSeasonProgress {
    std::uint64_t schedule = 0; // which schedule: the identity of its file (0: none)
    int gamesAdded = 0;         // games 1..gamesAdded of it are in the season statistics
    int gamesInSchedule = 0;
    // Every statistics file the run wrote, in the version it left. Nothing in a record of an
    // older version, which holds none (and in a cleared record): what it says cannot be checked.
    std::optional<std::vector<StatisticsVersion>> files = std::nullopt;
};

// The record of the season read from leagueFile.
std::string AutoSeasonProgressPath(const std::string& leagueFile);
// The league file whose record is the file named path; nothing when path names no record.
std::optional<std::string> LeagueOfProgressRecord(const std::string& path);

// The file's text: the schedule's identity, the games added and the games in the schedule, then,
// when the record holds them, the count of statistics files and each one's name, size and hash.
// A cleared record (AutoSeasonProgress{}) names no game, and is the four lines an older version
// writes. A league reads its files' names item by item, so none holds a comma or a line break.
std::string AutoSeasonProgressText(const AutoSeasonProgress& progress);

enum class ProgressFound {
    None,       // no record: no run of a schedule was cut short on this season
    Read,       // read whole
    Folder,     // a folder stands where the record should be: no run can write it
    Unreadable, // there, but not readable as a record (too long, damaged, a FIFO ...)
};

struct ProgressReading {
    ProgressFound found = ProgressFound::None;
    std::optional<AutoSeasonProgress> progress; // when Read
    std::string why; // when Folder or Unreadable: the file named, and why
};

ProgressReading ReadAutoSeasonProgress(const std::string& path);

// Why the record is not to be believed: a statistics file it names no longer holds the version
// its run left (Zero Stats Files through another league file, a game added outside the run, a
// hand edit), is missing, cannot be read now, or is none of statFiles, the statistics files the
// league names (no other file is looked at, and none is read beyond the size the record gives,
// within ItemFileSizeLimit). Names the first such file, in leagueFile's words
// (LeagueFileInMessage), and counts the others. Empty when every file holds its version, and for
// a record without versions (an older version's): nothing there to check.
std::string ProgressRecordDoubt(const AutoSeasonProgress& progress, const std::string& leagueFile,
                                const std::vector<std::string>& statFiles);

// The versions of the record after a game: those it held, with each statistics file the game
// writes (statistics: the files and their new texts) at its new version; a file written for the
// first time goes last.
std::vector<StatisticsVersion> VersionsAfterWrite(std::vector<StatisticsVersion> versions,
                                                  const std::vector<FileChange>& statistics);
