#pragma once
// Which run of a schedule a new run of it goes by: the run of this schedule over the league's
// statistics files that Auto Season's record of those files names (common/auto_season_progress.h),
// judged by what the files hold now.

#include "common/auto_season_progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AutoSeasonFile;

// What tells one schedule from another: its options and games (not its layout or name).
std::uint64_t ScheduleIdentity(const AutoSeasonFile& file);

// What tells the statistics files a schedule's games are added to: the files the league's rows
// (statFiles, row 1 first, as the league names them) give each game's visitors and home team.
// Every league file naming the same files for those rows (a backup copy) gives the same; never 0.
std::uint64_t StatFilesIdentity(const AutoSeasonFile& file,
                                const std::vector<std::string>& statFiles);

// The run of this schedule over these files that a record names (games added); nothing when there
// is none.
const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, const AutoSeasonFile& file,
                                        const std::vector<std::string>& statFiles);

// A run of this schedule, judged by what the statistics files hold now.
struct JudgedRun {
    AutoSeasonProgress run;
    ProgressCheck check;
};

// The run a new run of the schedule goes by: the record's run of it over the league's statistics
// files (statFiles, by row), with what each of its files holds now (CheckProgressRecord). Nothing
// when the record names no run of it: no game of it was added.
std::optional<JudgedRun> RunToGoBy(const AutoSeasonRecord& record, const AutoSeasonFile& file,
                                   const std::vector<std::string>& statFiles);
