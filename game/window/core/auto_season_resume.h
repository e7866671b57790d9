#pragma once
// Going on with a run of an auto-season file cut short on a season, from the record of how far it
// got (common/auto_season_progress.h).

#include "common/auto_season_progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AutoSeasonFile;

// What tells one schedule from another: its options and games (not its layout or name).
std::uint64_t ScheduleIdentity(const AutoSeasonFile& file);

// Whether the record is of this schedule (its identity and its count of games) and names games
// it added: a run of it stopped part-way, or one that played it to its end.
bool RecordOfSchedule(const AutoSeasonProgress& progress, const AutoSeasonFile& file);

// The question put before such a run when its record is believed; Yes goes on from that game, No
// plays none (every game from game 1 would add games 1..gamesAdded a second time). The record is
// this season's own (through empty) or another league file's naming the same statistics files
// (through names that league file).
std::string GoOnQuestion(int gamesAdded, int gamesInSchedule, const std::string& through = {});

// The question put before a run of a schedule whose last run played it to its end, the files
// holding what it left (changes empty) or, changed since, at least that (changes:
// FilesAgainstRunText of the files changed): Yes plays every game from game 1, adding each to
// the season statistics a second time; No plays none.
std::string PlayedToItsEndQuestion(int gamesInSchedule, const std::string& through = {},
                                   int filesChanged = 0, const std::string& changes = {});

// The files of a check (CheckProgressRecord) that do not hold what the run left, a line each in
// leagueFile's words: "\"a.sts\" holds 9 games; the run left 8.", "\"b.sts\" is missing.", a file
// holding fewer of a total than the run left with its wins, losses and ties or that total.
std::string FilesAgainstRunText(const ProgressCheck& check, const std::string& leagueFile);

// The question put before such a run when files its record names were changed since, each still
// holding at least what the run left in it (changes: FilesAgainstRunText of changed files):
// Yes goes on from the game after the last added, No plays none.
std::string GoOnOverChangesQuestion(int gamesAdded, int gamesInSchedule, int filesChanged,
                                    const std::string& changes);

// The question put before such a run when every statistics file its record names holds no game
// now (Zero Stats Files through another league file): Yes plays every game from game 1, No none.
std::string NoGameHeldQuestion(const std::string& record, int gamesAdded, int files);

// The question put before such a run when the files hold neither at least what the run left nor
// no game (changes: FilesAgainstRunText; unchanged: the files holding what the run left): its three
// answers are Go On, From Game 1 and No, which plays none. For a run that played the schedule to
// its end there is nothing to go on with: Yes plays every game from game 1, No none.
std::string UncertainProgressQuestion(const std::string& record, int gamesAdded,
                                      int gamesInSchedule, const std::string& changes,
                                      int unchanged);

// The question put before such a run when its record, of an older version, is not believed
// (ProgressRecordDoubt: doubt says which statistics file no longer holds what the run left):
// Yes plays every game from game 1, No plays none.
std::string DoubtedProgressQuestion(const std::string& record, int gamesAdded,
                                    const std::string& doubt);

// The question put before a run when the season's record cannot be read (why names it): Yes
// plays every game from game 1, No plays none.
std::string UnreadableProgressQuestion(const std::string& why);

// Among the records of other league files (OtherProgressRecords), the one that says what the
// statistics files hold now: a record of this schedule whose every file holds what its run left
// (CheckProgressRecord: Believed) and that names every file of `names` (the files this season's
// own record names, when it has one). Nothing when none does, or when those that do disagree.
std::optional<OtherProgressRecord>
RecordOfTheFilesNow(const std::vector<OtherProgressRecord>& others, const AutoSeasonFile& file,
                    const std::vector<std::string>& statFiles,
                    const std::vector<std::string>& names);
