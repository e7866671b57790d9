#pragma once
// How far Auto Season got on a season: a small file beside the season's league file,
// "<league file>.progress", written in the same step as each game's season update (WriteFileSet),
// so that it always names the last game of the schedule that the season statistics files hold,
// and cleared in the same step as Zero Stats Files sets those files to 0. The game reads it to go
// on after a run cut short; the manager clears it.
//
// The statistics files are shared (a backup copy of the league names the same ones) and may be
// edited by hand, so the record also holds the version of every statistics file its run wrote
// and the games it held, as the run left it. The record is believed outright while each of them
// still holds that version; otherwise the games each file holds now tell whether the run's games
// are still there (CheckProgressRecord).

#include "common/content_hash.h"
#include "common/season_stats_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A statistics file as the run that wrote the record left it.
struct StatisticsVersion {
    std::string file; // as the league names it
    FileVersion version;
    // The games it held (Wins + Losses + Ties); none in a record of an older version.
    std::optional<int> games = std::nullopt;
    // Its team totals (its games among them); none in a record of an older version.
    std::optional<SeasonTotals> totals = std::nullopt;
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
// when the record holds them, the count of statistics files and each one's name, size and hash,
// then, when it knows every file's games, a line saying so and each file's games in the same
// order (the record of the version before this one ends there, that of the version before it
// before that line), and last, when it knows every file's totals, a line saying so and each
// file's twenty team totals on a line of its own, in the same order. A cleared record
// (AutoSeasonProgress{}) names no game, and is the four lines the oldest version writes. A league
// reads its files' names item by item, so none holds a comma or a line break.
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

// What a statistics file the record names holds now, against what its run left in it.
enum class FileNow {
    AsLeft,      // the version the run left
    Changed,     // another version (or no regular file, in a record without games)
    Missing,     // no file
    Unreadable,  // cannot be read now, or (its games wanted) not read whole as a season file
    NotOfLeague, // none of the statistics files the league names: not looked at
};

struct StatisticsFileNow {
    StatisticsVersion left; // as the record holds it
    FileNow now = FileNow::AsLeft;
    // When Changed in a record with games: its version and the games it holds now.
    std::optional<StatisticsVersion> held = std::nullopt;
    // When Unreadable: what is wrong, in words that follow its name ("cannot be read now
    // (Permission denied)", "is 5242880 bytes long; ...", "cannot be read: line 3 ...").
    std::string why = {};
};

// What the statistics files tell of the games the record says are in them.
enum class RecordStanding {
    Believed,  // every file holds what the run left, or the record names none (an older one's)
    HoldsMore, // every file holds at least what the run left in it (each of its wins, losses,
               // ties and the other totals that only grow with a game, or in a record of the
               // previous version its games); some changed since
    HoldsNone, // every file holds no game: none of the run's games is in them
    Uncertain, // anything else (fewer games, a file missing or unreadable, ...)
    Doubted,   // a record without games (the previous version's) whose files did not all hold
               // what the run left: what they hold now is not known
};

struct ProgressCheck {
    RecordStanding standing = RecordStanding::Believed;
    std::vector<StatisticsFileNow> files; // every file the record names, in its order
};

// Looks at every statistics file the record names, among statFiles (the statistics files the
// league names; no other file is looked at): a file is read no further than needed to tell it
// holds the version its run left, and one that does not, in a record with games, is read whole
// as a season file (within ItemFileSizeLimit) to count its games and totals; one that cannot be
// read is told so, never taken for a file of no game.
ProgressCheck CheckProgressRecord(const AutoSeasonProgress& progress,
                                  const std::vector<std::string>& statFiles);

// The first total that a file changed since its run (now) holds less of than the run left in it
// (left), among those that only grow with a game: wins, losses and ties first. Nothing when it
// holds at least as much of each, or when either is not known.
std::optional<int> TotalBelowRun(const StatisticsFileNow& file);
// A team total in words: "wins", "points for", "seconds of possession" ...
std::string TotalInWords(int total);

// Why a Doubted record is not to be believed: the first file that does not hold what its run
// left (Zero Stats Files through another league file, a game added outside the run, a hand
// edit), named in leagueFile's words (LeagueFileInMessage), and the others counted. Empty when
// every file holds its version.
std::string ProgressRecordDoubt(const ProgressCheck& check, const std::string& leagueFile);

// The versions of the record after a game: those it held, with each statistics file the game
// writes (written: the files at their new versions, with their games) taking its new place; a
// file written for the first time goes last.
std::vector<StatisticsVersion> VersionsAfterWrite(std::vector<StatisticsVersion> versions,
                                                  const std::vector<StatisticsVersion>& written);

// The record of another league file (a backup copy of the league, naming the same statistics
// files), found beside this league's files.
struct OtherProgressRecord {
    std::string path;
    AutoSeasonProgress progress;
};

// The records of other league files ("<league file>.progress") that lie in folders, other than
// ownRecord, read whole. They are outside input: only regular files are read (no link), at most
// MaxOtherRecordsRead of them, each of at most MaxOtherRecordSize bytes, in the order of their
// names; one that cannot be read as a record is passed over.
inline constexpr int MaxOtherRecordsRead = 16;
inline constexpr std::uintmax_t MaxOtherRecordSize = 1 << 20;
std::vector<OtherProgressRecord> OtherProgressRecords(const std::string& ownRecord,
                                                      const std::vector<std::string>& folders);
