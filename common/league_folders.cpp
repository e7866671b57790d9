#include "common/league_folders.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The path made absolute, with links resolved as far as it exists and no "." or "..": two
// paths to one folder compare equal.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

fs::path WorkingFolder(const std::string& workingFolder) {
    std::error_code ec;
    const fs::path folder = workingFolder.empty() ? fs::current_path(ec) : fs::path(workingFolder);
    return Resolved(ec ? fs::path(".") : folder);
}

// The folder the league file lies in; the working folder for a league with no file yet.
fs::path LeagueFolder(const std::string& leagueFile, const fs::path& working) {
    if (leagueFile.empty()) return working;
    std::error_code ec;
    const fs::path absolute = fs::absolute(leagueFile, ec);
    return Resolved((ec ? fs::path(leagueFile) : absolute).parent_path());
}

bool NamesRelativePath(const LeagueTeam& row) {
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
    if (!relative) return {};
    const fs::path working = WorkingFolder(workingFolder);
    const fs::path folder = LeagueFolder(leagueFile, working);
    if (folder == working) return {};
    return "The files this league names are taken from the working folder \"" + working.string() +
           "\", not from \"" + folder.string() + "\", where the league file lies.";
}

std::string LeagueFileInMessage(const std::string& leagueFile, const std::string& name,
                                const std::string& workingFolder) {
    if (name.empty()) return name;
    const fs::path working = WorkingFolder(workingFolder);
    const fs::path named(name);
    const fs::path file = named.is_relative() ? working / named : named;
    const fs::path folder = Resolved(file.parent_path());
    if (folder == LeagueFolder(leagueFile, working)) return name;
    return (folder / file.filename()).string();
}
