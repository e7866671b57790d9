#include "common/league_file_set.h"

#include <algorithm>

std::string AutoSeasonProgressPath(const std::string& leagueFile) {
    return leagueFile + ".progress";
}

std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league,
                                     LeagueRows rows) {
    std::vector<int> teamRows;
    const int lastRow = static_cast<int>(league.Teams.size()) - 1;
    if (rows == LeagueRows::List) {
        for (int row = 1; row <= std::min(league.NumTeams, lastRow); ++row) teamRows.push_back(row);
    } else {
        for (int d = 1; d <= std::min(league.NumDivisions, MaxDivisions); ++d)
            for (int r = 1; r <= std::min(league.TeamsInDivision[d], MaxTeamsPerDivision); ++r)
                teamRows.push_back(DivisionRow(d, r));
    }
    std::vector<std::string> files{leaguePath};
    for (int row : teamRows)
        for (const std::string* path : {&league.Teams[row].TeamFile, &league.Teams[row].StatFile})
            if (!path->empty()) files.push_back(*path);
    files.push_back(AutoSeasonProgressPath(leaguePath));
    return files;
}
