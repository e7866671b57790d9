#pragma once
// Going on with a run of an auto-season file cut short on a season, from the record of how far it
// got (common/auto_season_progress.h).

#include "common/auto_season_progress.h"

#include <cstdint>
#include <optional>
#include <string>

struct AutoSeasonFile;

// What tells one schedule from another: its options and games (not its layout or name).
std::uint64_t ScheduleIdentity(const AutoSeasonFile& file);

// The game a new run of `file` may go on from: the one after the last added, when the progress
// is that schedule's and its run stopped part-way; nothing when a run starts from game 1.
std::optional<int> GameToGoOnFrom(const std::optional<AutoSeasonProgress>& progress,
                                  const AutoSeasonFile& file);

// The question put before such a run when its record is believed; Yes goes on from that game, No
// plays none (every game from game 1 would add games 1..gamesAdded a second time).
std::string GoOnQuestion(int gamesAdded, int gamesInSchedule);

// The files of a check (CheckProgressRecord) that do not hold what the run left, a line each in
// leagueFile's words: "\"a.sts\" holds 9 games; the run left 8.", "\"b.sts\" is missing.", ...
std::string FilesAgainstRunText(const ProgressCheck& check, const std::string& leagueFile);

// The question put before such a run when files its record names were changed since, each still
// holding at least the games the run left in it (changes: FilesAgainstRunText of changed files):
// Yes goes on from the game after the last added, No plays none.
std::string GoOnOverChangesQuestion(int gamesAdded, int gamesInSchedule, int filesChanged,
                                    const std::string& changes);

// The question put before such a run when every statistics file its record names holds no game
// now (Zero Stats Files through another league file): Yes plays every game from game 1, No none.
std::string NoGameHeldQuestion(const std::string& record, int gamesAdded, int files);

// The question put before such a run when the files hold neither at least the run's games nor
// none (changes: FilesAgainstRunText; unchanged: the files holding what the run left): its three
// answers are Go On, From Game 1 and No, which plays none.
std::string UncertainProgressQuestion(const std::string& record, int gamesAdded,
                                      int gamesInSchedule, const std::string& changes,
                                      int unchanged);

// The question put before such a run when its record, of the previous version, is not believed
// (ProgressRecordDoubt: doubt says which statistics file no longer holds what the run left):
// Yes plays every game from game 1, No plays none.
std::string DoubtedProgressQuestion(const std::string& record, int gamesAdded,
                                    const std::string& doubt);

// The question put before a run when the season's record cannot be read (why names it): Yes
// plays every game from game 1, No plays none.
std::string UnreadableProgressQuestion(const std::string& why);
