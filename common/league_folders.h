#pragma once
// Where the files a league names lie. A league names its team, statistics and logo files by
// paths used as written: a relative one is taken from the program's working folder, wherever
// the league file lies (so that a season may be kept apart from its team files). When the two
// folders differ the user is told as the league opens, and every message names such a file with
// its folder (league_file_names.h).

#include "common/league.h"
#include "common/league_file.h"
#include "common/league_file_names.h" // LeagueFileInMessage, which its messages use

#include <string>

// What a program says once as it opens the league file at leagueFile (read as rows), when the
// file lies outside the working folder and a row it holds names a team, statistics or logo file
// by a relative path: "The files this league names are taken from the working folder "<W>", not
// from "<F>", where the league file lies." Empty otherwise. workingFolder is where relative
// names are taken from (empty: the program's working folder); leagueFile itself is taken as the
// system takes it.
std::string LeagueFolderNotice(const std::string& leagueFile, const League& league, LeagueRows rows,
                               const std::string& workingFolder = {});
