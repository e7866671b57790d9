#pragma once
// How far Auto Season got on the season statistics files of a league: one small file, the record,
// "vud-auto-season.record" in the folder of the league's first statistics file, so that every
// league file naming those files (the league and its backup copies) reads, writes and clears the
// same record. The game writes it in the same step as each game's season update (WriteFileSet), so
// that it always names the last game of each schedule that the files hold; the manager marks in
// the same step as Zero Stats Files and Create Stat File that the files it sets to 0 hold none of
// any run's games. It keeps the run of every schedule played over files of that folder (the most
// recent MaxSchedulesRemembered of them), each naming its files, so that no schedule's games are
// added twice unasked, whatever ran since and through whichever league file.
//
// The statistics files may be edited by hand, so each run also holds the version of every
// statistics file it wrote and the games and totals it held, as the run left it. A run is
// believed outright while each of them still holds that version; otherwise what each file holds
// now tells whether the run's games are still there (CheckProgressRecord).
//
// The versions before this one kept a record beside the league file ("<league file>.progress"),
// which stays readable and is taken over while no record of the statistics files exists
// (ReadLeagueRecord).
//
// This module holds the record's layout, its reader and what the files hold against it: facts,
// no questions. The words put to the user are the game's (auto_season_questions.h).

#include "common/content_hash.h"
#include "common/file_as_read.h"
#include "common/season_stats_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A statistics file as the run that wrote the record left it.
struct StatisticsVersion {
    std::string file; // as the league names it
    FileVersion version;
    // The games it held (Wins + Losses + Ties); none in a record of an older version.
    std::optional<int> games = std::nullopt;
    // Its team totals (its games among them); none in a record of an older version.
    std::optional<SeasonTotals> totals = std::nullopt;
    // Set to 0 since the run wrote it (Zero Stats Files, Create Stat File): it holds none of the
    // run's games, whatever it holds now.
    bool setToZero = false;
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
    // Which statistics files its games are added to: the identity of the files the league names
    // for each game's teams (0: not known, a run of a record beside a league file, which is that
    // league's).
    std::uint64_t statFiles = 0;
};

// The record: the run of each schedule played over its files, the most recent last. No run
// in a cleared record (or none at all).
inline constexpr int MaxSchedulesRemembered = 64;
struct AutoSeasonRecord {
    std::vector<AutoSeasonProgress> runs;
};

// The run of a schedule over these statistics files in the record (its identities and its count
// of games; a run whose files are not known is taken for one over them), when it names games
// added; nothing when there is none.
const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, std::uint64_t schedule,
                                        std::uint64_t statFiles, int gamesInSchedule);

// The record after a game of run was added: run last, in place of the earlier run of its
// schedule over its files, the others as they were, the oldest (first) forgotten past
// MaxSchedulesRemembered. The run's gamesNotHeld is made what its files fall short of two games a
// game added (CountGamesNotHeld), so that its own reader never refuses the record.
AutoSeasonRecord RecordAfterGame(AutoSeasonRecord record, AutoSeasonProgress run);
void CountGamesNotHeld(AutoSeasonProgress& run);

// The text of the record up to the run of a schedule that a record keeps after each game of it
// (RecordAfterGame): its first lines and the other runs, made once for a whole run of the
// schedule, with its hash, so that each game writes and hashes only its own run's text after it
// (AutoSeasonRecordText, RecordVersion below), whatever the record keeps.
struct OtherRuns {
    std::string head;
    std::uint64_t hash = ContentHashStart; // of head
};
OtherRuns OtherRunsOf(const AutoSeasonRecord& record, const AutoSeasonProgress& run);

// The record after the statistics files `zeroed` were set to 0 (Zero Stats Files, Create Stat
// File): every run marks those of its files as holding none of its games; a run all of whose
// files are so marked is gone (none of its games is in the statistics), and so is a run whose
// files are not known (a record of the oldest version: nothing tells whether they held its
// games). Other runs are kept as they were.
AutoSeasonRecord RecordAfterZeroing(AutoSeasonRecord record,
                                    const std::vector<std::string>& zeroed);

// The games the files of a run held as it left them, with those it says they did not; nothing
// when the record does not know every file's games.
std::optional<long long> GamesAccountedFor(const AutoSeasonProgress& run);

// The record of the statistics files a league names (statFiles, in the order of its rows): the
// fixed name AutoSeasonRecordName in the folder of the first one named; empty when it names none.
inline constexpr const char* AutoSeasonRecordName = "vud-auto-season.record";
std::string AutoSeasonRecordPath(const std::vector<std::string>& statFiles);
// Whether path is named as a record of statistics files is, wherever it lies.
bool IsAutoSeasonRecordName(const std::string& path);

// The record that the versions before this one kept beside the league file leagueFile.
std::string AutoSeasonProgressPath(const std::string& leagueFile);
// The league file whose record of an earlier version is the file named path; nothing when path
// names no such record.
std::optional<std::string> LeagueOfProgressRecord(const std::string& path);

// The layouts. This version's (AutoSeasonRecordText): a line naming it, the count of runs (0 in
// a record of no run), and each run after a line of its own: the schedule's identity, the
// identity of its statistics files, the games added, the games in the schedule, the games not
// held, then the run's statistics files as a record of one run holds them, and last, when some
// were set to 0 since, a line saying so and each such file's number among them (from 1, rising).
// The version before this one wrote the same without the files' identity and the files set to 0,
// after a line of its own, beside the league file, with at least one run. A record of one run, as
// the versions before this one wrote it (AutoSeasonProgressText): the schedule's identity, the
// games added and the games in the schedule, then, when the record holds them, the count of
// statistics files and each one's name, size and hash, then, when it knows every file's games, a
// line saying so and each file's games in the same order (the record of an older version ends
// there, that of one older still before that line), and last, when it knows every file's totals, a
// line saying so and each file's twenty team totals on a line of its own, in the same order. A
// cleared record (AutoSeasonProgress{}, or a record of no run) names no game, and is the four lines
// the oldest version writes. A league reads its files' names item by item, so none holds a comma or
// a line break.
std::string AutoSeasonRecordText(const AutoSeasonRecord& record);
// The record of the other runs followed by run (its gamesNotHeld counted): RecordAfterGame's
// text; and the version of such a text, known from its head's hash.
std::string AutoSeasonRecordText(AutoSeasonProgress run, const OtherRuns& others);
FileVersion RecordVersion(const OtherRuns& others, std::string_view text);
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
    FileVersion version;                    // when Read: of the bytes read
    // When Folder: the folder named, and what to do, a sentence of its own.
    std::string why;
    // When Unreadable: what is wrong, in words that follow the record's name ("is not such a
    // record", "ends at line 6, before its last item", "is 5242880 bytes long; ...").
    std::string fault;
};

// Reads the record of any layout, within MaxRecordSize bytes. A record is refused (Unreadable)
// that is damaged or holds what its writer never writes: a run whose games added are more than
// its schedule holds, or than its files' games account for (GamesAccountedFor below two a game),
// a count of games not held other than what its files fall short of two a game
// (CountGamesNotHeld), totals that are not its games, a run of one schedule over the same files
// named twice, more runs than are remembered.
inline constexpr std::uint64_t MaxRecordSize = 1 << 20;
ProgressReading ReadAutoSeasonProgress(const std::string& path);

// The record of a league's statistics files as its programs read it: the record of the files
// (AutoSeasonRecordPath), or, while there is none, the record of an earlier version beside the
// league file, taken over (its runs are the league's: the next write puts them in the record of
// the files). path is where the record is written; read the file that was read (path, or the
// earlier version's); found what stood at path as it was read, which a write expects to find
// there still.
struct LeagueRecord {
    std::string path; // empty when the league names no statistics file
    std::string read;
    ProgressReading reading;
    FoundVersion found;
};
LeagueRecord ReadLeagueRecord(const std::string& leagueFile,
                              const std::vector<std::string>& statFiles);

// What a statistics file the record names holds now, against what its run left in it.
enum class FileNow {
    AsLeft,      // the version the run left
    Changed,     // another version (or no regular file, in a record without games)
    Missing,     // no file
    Unreadable,  // cannot be read now, or (its games wanted) not read whole as a season file
    NotOfLeague, // none of the statistics files the league names: not looked at
    SetToZero,   // set to 0 since the run wrote it: none of the run's games is in it
};

struct StatisticsFileNow {
    StatisticsVersion left; // as the record holds it
    FileNow now = FileNow::AsLeft;
    // When Changed or SetToZero in a record with games: its version and the games it holds now.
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
    Uncertain,  // anything else (fewer games, a file set to 0 since, missing or unreadable, ...)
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
