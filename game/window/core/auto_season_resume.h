#pragma once
// Which run of a schedule a new run of it goes by: the season's record of how far Auto Season got
// (common/auto_season_progress.h), or the record of another league file naming the same
// statistics files (a backup copy's), each judged by what the files hold now.

#include "common/auto_season_progress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AutoSeasonFile;

// What tells one schedule from another: its options and games (not its layout or name).
std::uint64_t ScheduleIdentity(const AutoSeasonFile& file);

// The run of this schedule that a record names (games added, of its identity and count of
// games); nothing when there is none.
const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, const AutoSeasonFile& file);

// A run of this schedule, judged by what the statistics files hold now.
struct JudgedRun {
    AutoSeasonProgress run;
    ProgressCheck check;
    std::string record; // the record it is read from: this season's own, or otherPath
    bool own = true;    // of the season's own record
};

// The run a new run of the schedule goes by, among the season's own record's (own, when it was
// read) and the other league files' records (others) that name a statistics file of the league:
// the one whose files hold what it left (Believed), else at least that (HoldsMore), else the one
// asked about most carefully, and among those alike the one whose files held the most games as
// it left them (the latest to write them), the season's own first. The own run, when believed,
// is gone by without a look at the others: readOthers is called only when it is not. Nothing
// when no record names a run of it: no game of it was added.
std::optional<JudgedRun>
RunToGoBy(const AutoSeasonRecord* own, const std::string& ownPath,
          const std::function<std::vector<OtherProgressRecord>()>& readOthers,
          const AutoSeasonFile& file, const std::vector<std::string>& statFiles);
