/*
 * Builds the one notice a program gives as a league opens when its rows name files by relative
 * paths while the league file lies outside the working folder.
 */
#include "common/league_folders.h"

#include "common/league_file_names.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool NamesRelativePath(const LeagueTeam& row) {
    // Logo files count here too; an absolute name never calls for the notice.
    for (const std::string* name : {&row.TeamFile, &row.StatFile, &row.LogoFile})
        if (!name->empty() && fs::path(*name).is_relative()) return true;
    return false;
}

} // namespace

std::string LeagueFolderNotice(const std::string& leagueFile, const League& league, LeagueRows rows,
                               const std::string& workingFolder) {
    bool relative = false;
    ForEachLeagueRow(league, rows, [&relative](const LeagueTeam& row) {
        relative = relative || NamesRelativePath(row);
    });
    // With no relative name nothing depends on the working folder, so there is no notice even when
    // the two folders differ.
    if (!relative) return {};
    const fs::path working = WorkingFolderOf(workingFolder);
    const fs::path folder = LeagueFolderOf(leagueFile, working);
    if (folder == working) return {};
    return "The files this league names are taken from the working folder \"" + working.string() +
           "\", not from \"" + folder.string() + "\", where the league file lies.";
}
