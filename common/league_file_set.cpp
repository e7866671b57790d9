#include "common/league_file_set.h"

#include <algorithm>

std::string AutoSeasonProgressPath(const std::string& leagueFile) {
    return leagueFile + ".progress";
}

std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league,
                                     LeagueRows rows) {
    std::vector<std::string> files{leaguePath};
    const auto add = [&files](const LeagueTeam& row) {
        for (const std::string* path : {&row.TeamFile, &row.StatFile})
            if (!path->empty()) files.push_back(*path);
    };
    if (rows == LeagueRows::List) {
        const int lastRow = static_cast<int>(league.Teams.size()) - 1;
        for (int row = 1; row <= std::min(league.NumTeams, lastRow); ++row) add(league.Teams[row]);
    } else {
        ForEachDivisionRow(league, [&add](int, int, const LeagueTeam& row) { add(row); });
    }
    files.push_back(AutoSeasonProgressPath(leaguePath));
    return files;
}
