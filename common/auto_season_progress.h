#pragma once
// How far Auto Season got on a season: a small file beside the season's league file,
// "<league file>.progress", written in the same step as each game's season update (WriteFileSet),
// so that it always names the last game of each schedule that the season statistics files hold,
// and cleared in the same step as Zero Stats Files sets those files to 0. It keeps the run of
// every schedule played on the season (the most recent MaxSchedulesRemembered of them), so that
// no schedule's games are added twice unasked, whatever ran since. The game reads it to go on
// after a run cut short; the manager clears it.
//
// The statistics files are shared (a backup copy of the league names the same ones) and may be
// edited by hand, so each run also holds the version of every statistics file it wrote and the
// games and totals it held, as the run left it. A run is believed outright while each of them
// still holds that version; otherwise what each file holds now tells whether the run's games
// are still there (CheckProgressRecord).
//
// This module holds the record's layout, its reader and what the files hold against it: facts,
// no questions. The words put to the user are the game's (auto_season_questions.h).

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

// The run of one schedule on the season.
struct AutoSeasonProgress {
    std::uint64_t schedule = 0; // which schedule: the identity of its file (0: none)
    int gamesAdded = 0;         // games 1..gamesAdded of it are in the season statistics
    int gamesInSchedule = 0;
    // Of the games added, counted once for each team's file (two a game), how many the files it
    // names did not hold as the run left them: a file that had lost games (or could not be read)
    // when the user went on over it. 0 but after such a Go On; the games its files hold, with
    // these, are never fewer than two a game added.
    int gamesNotHeld = 0;
    // Every statistics file the run wrote, in the version it left. Nothing in a record of an
    // older version, which holds none: what it says cannot be checked.
    std::optional<std::vector<StatisticsVersion>> files = std::nullopt;
};

// The record of a season: the run of each schedule played on it, the most recent first. No run
// in a cleared record (or none at all).
inline constexpr int MaxSchedulesRemembered = 64;
struct AutoSeasonRecord {
    std::vector<AutoSeasonProgress> runs;
};

// The run of a schedule in the record (its identity and its count of games), when it names games
// added; nothing when there is none.
const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, std::uint64_t schedule,
                                        int gamesInSchedule);

// The record after a game of run was added: run first, in place of the earlier run of its
// schedule, the others as they were, the oldest forgotten past MaxSchedulesRemembered. The run's
// gamesNotHeld is made what its files fall short of two games a game added, so that its own
// reader never refuses the record.
AutoSeasonRecord RecordAfterGame(AutoSeasonRecord record, AutoSeasonProgress run);

// Whether the run names one of files among the statistics files it wrote.
bool RunNamesAnyOf(const AutoSeasonProgress& run, const std::vector<std::string>& files);

// The games the files of a run held as it left them, with those it says they did not; nothing
// when the record does not know every file's games.
std::optional<long long> GamesAccountedFor(const AutoSeasonProgress& run);

// The record of the season read from leagueFile.
std::string AutoSeasonProgressPath(const std::string& leagueFile);
// The league file whose record is the file named path; nothing when path names no record.
std::optional<std::string> LeagueOfProgressRecord(const std::string& path);

// The layouts. This version's (AutoSeasonRecordText): a line naming it, the count of runs, and
// each run after a line of its own: the schedule's identity, the games added, the games in the
// schedule, the games not held, then the run's statistics files as a record of one run holds
// them. A record of one run, as the versions before this one wrote it
// (AutoSeasonProgressText): the schedule's identity, the games added and the games in the
// schedule, then, when the record holds them, the count of statistics files and each one's name,
// size and hash, then, when it knows every file's games, a line saying so and each file's games
// in the same order (the record of an older version ends there, that of one older still before
// that line), and last, when it knows every file's totals, a line saying so and each file's
// twenty team totals on a line of its own, in the same order. A cleared record
// (AutoSeasonProgress{}, or a record of no run) names no game, and is the four lines the oldest
// version writes. A league reads its files' names item by item, so none holds a comma or a line
// break.
std::string AutoSeasonRecordText(const AutoSeasonRecord& record);
std::string AutoSeasonProgressText(const AutoSeasonProgress& progress);

enum class ProgressFound {
    None,       // no record: no run of a schedule was cut short on this season
    Read,       // read whole
    Folder,     // a folder stands where the record should be: no run can write it
    Unreadable, // there, but not readable as a record (too long, damaged, a FIFO ...)
};

struct ProgressReading {
    ProgressFound found = ProgressFound::None;
    std::optional<AutoSeasonRecord> record; // when Read: no run when cleared
    // When Folder: the folder named, and what to do, a sentence of its own.
    std::string why;
    // When Unreadable: what is wrong, in words that follow the record's name ("is not such a
    // record", "ends at line 6, before its last item", "is 5242880 bytes long; ...").
    std::string fault;
};

// Reads the record of either layout. A record is refused (Unreadable) that is damaged: a run
// whose games added are more than its schedule holds, or than its files' games account for
// (GamesAccountedFor below two a game), whose totals are not its games, a schedule named twice,
// more runs than are remembered.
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
    // When Unreadable: the system's reason it could not be read (errnum), or else what the
    // season reader found wrong in it (fault: "cannot be read: line 3 ...").
    int errnum = 0;
    std::string fault = {};
};

// What the statistics files tell of the games the record says are in them.
enum class RecordStanding {
    Believed,   // every file holds what the run left, or the record names none (an older one's)
    HoldsMore,  // every file holds at least what the run left in it (each of its wins, losses,
                // ties and the other totals that only grow with a game, or in a record of an
                // older version its games); some changed since
    HoldsNone,  // every file holds no game: none of the run's games is in them
    Uncertain,  // anything else (fewer games, a file missing or unreadable, ...)
    Doubted,    // a record without games (an older version's) whose files did not all hold
                // what the run left: what they hold now is not known
    Unreadable, // the record itself cannot be read: what it says is not known
};

struct ProgressCheck {
    RecordStanding standing = RecordStanding::Believed;
    std::vector<StatisticsFileNow> files; // every file the record names, in its order
};

// Looks at every statistics file the run names, among statFiles (the statistics files the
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

// The versions of the record after a game: those it held, with each statistics file the game
// writes (written: the files at their new versions, with their games) taking its new place; a
// file written for the first time goes last.
std::vector<StatisticsVersion> VersionsAfterWrite(std::vector<StatisticsVersion> versions,
                                                  const std::vector<StatisticsVersion>& written);

// The files of a check as they stand now, for a run going on over them: a file changed since at
// its version and games now; one that cannot be counted (missing, unreadable, none of the
// league's) is left out, the record no longer vouching for it.
std::vector<StatisticsVersion> FilesAsTheyStand(const ProgressCheck& check);

// The record of another league file (a backup copy of the league, naming the same statistics
// files), found beside this league's files.
struct OtherProgressRecord {
    std::string path;
    AutoSeasonRecord record;
};

// The records of other league files ("<league file>.progress") that lie in folders, other than
// ownRecord, read whole. They are outside input: only regular files are read (no link), each of
// at most MaxOtherRecordSize bytes, at most MaxRecordFilesOpened of them; of those, the ones that
// cannot be read as a record or name no run (cleared) are passed over, and of the rest, those
// that name a file of statFiles (the statistics files of the league) come first, each group in
// the order of their paths, and at most MaxOtherRecordsRead are kept.
inline constexpr int MaxOtherRecordsRead = 16;
inline constexpr int MaxRecordFilesOpened = 256;
inline constexpr std::uintmax_t MaxOtherRecordSize = 1 << 20;
std::vector<OtherProgressRecord> OtherProgressRecords(const std::string& ownRecord,
                                                      const std::vector<std::string>& folders,
                                                      const std::vector<std::string>& statFiles);
