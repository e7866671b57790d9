#include "common/league_file_set.h"

#include <exception>
#include <memory>

std::vector<std::string> LeagueStatFiles(const League& league, LeagueRows rows) {
    std::vector<std::string> files;
    ForEachLeagueRow(league, rows, [&files](const LeagueTeam& row) {
        if (!row.StatFile.empty()) files.push_back(row.StatFile);
    });
    return files;
}

std::string LeagueRecordPath(const League& league, LeagueRows rows) {
    return AutoSeasonRecordPath(LeagueStatFiles(league, rows));
}

namespace {

// The team and statistics files of the rows a league held as rows counts, and Auto Season's
// record of those statistics files.
void AddRowFiles(const League& league, LeagueRows rows, std::vector<std::string>& files) {
    const auto add = [&files](const LeagueTeam& row) {
        for (const std::string* path : {&row.TeamFile, &row.StatFile})
            if (!path->empty()) files.push_back(*path);
    };
    ForEachLeagueRow(league, rows, add);
    if (const std::string record = LeagueRecordPath(league, rows); !record.empty())
        files.push_back(record);
}

} // namespace

std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league,
                                     LeagueRows rows) {
    std::vector<std::string> files{leaguePath};
    AddRowFiles(league, rows, files);
    // The rows the other program reads from the same file: a league whose NumTeams is not the
    // sum of its divisions' counts names more rows to one program than to the other.
    try {
        auto other = std::make_unique<League>();
        std::string error;
        const bool read = rows == LeagueRows::List
                              ? ReadLeagueFileByDivision(leaguePath, *other, &error)
                              : ReadLeagueFile(leaguePath, *other, &error);
        if (read)
            AddRowFiles(*other,
                        rows == LeagueRows::List ? LeagueRows::ByDivision : LeagueRows::List,
                        files);
    } catch (const std::exception&) {
        // Unreadable as the other program reads it: that program never opens it either.
    }
    files.push_back(AutoSeasonProgressPath(leaguePath));
    return files;
}
