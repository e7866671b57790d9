#pragma once
// The files of a league that its programs change as one step (file_set_write.h), and so the files
// whose half-made changes are repaired when the league is opened (file_set_recovery.h).

#include "common/auto_season_progress.h" // AutoSeasonProgressPath: one of the set
#include "common/league.h"
#include "common/league_file.h"

#include <string>
#include <vector>

// The league file itself, the team file and season statistics file of every team row that
// either program reads from it (the union of the game's rows 1..NumTeams as one list and the
// manager's rows of divisions 1..NumDivisions held by division: the given league holds one of
// them, the other is read from leaguePath), and Auto Season's progress record. Both programs
// hand this same set to RecoverFileSets, so that each takes the journal of the other's change (a
// killed Auto Season names two statistics files and the progress record, a killed transfer two
// team files) as one of its own, whatever NumTeams says.
std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league,
                                     LeagueRows rows);
