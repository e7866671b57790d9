#pragma once
// The files of a league that its programs change as one step (file_set_write.h), and so the files
// whose half-made changes are repaired when the league is opened (file_set_recovery.h).

#include "common/auto_season_progress.h" // the records of Auto Season: of the set
#include "common/league.h"
#include "common/league_file.h"

#include <string>
#include <vector>

// The league file itself, the team file and season statistics file of every team row that
// either program reads from it (the union of the game's rows 1..NumTeams as one list and the
// manager's rows of divisions 1..NumDivisions held by division: the given league holds one of
// them, the other is read from leaguePath), Auto Season's record of the statistics files
// (LeagueRecordPath) and the record an earlier version kept beside the league file. Both programs
// hand this same set to RecoverFileSets, so that each takes the journal of the other's change (a
// killed Auto Season names two statistics files and the record, a killed transfer two team files)
// as one of its own, whatever NumTeams says; and every league file naming the same statistics
// files (a backup copy) finishes a stopped game's change whole, its record with its files.
std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league,
                                     LeagueRows rows);

// The statistics files of the league's rows, in the order of its rows (empty ones left out).
std::vector<std::string> LeagueStatFiles(const League& league, LeagueRows rows);
// Auto Season's record of the league's statistics files (AutoSeasonRecordPath); empty when its
// rows name none.
std::string LeagueRecordPath(const League& league, LeagueRows rows);
