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

// The question put before such a run when its record is not believed (ProgressRecordDoubt: doubt
// says which statistics file no longer holds what the run left): Yes plays every game from game
// 1, No plays none.
std::string DoubtedProgressQuestion(const std::string& record, int gamesAdded,
                                    const std::string& doubt);

// The question put before a run when the season's record cannot be read (why names it): Yes
// plays every game from game 1, No plays none.
std::string UnreadableProgressQuestion(const std::string& why);
