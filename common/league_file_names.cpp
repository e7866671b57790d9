/*
 * Turns a file a league names into the form messages use, by comparing resolved folders: the
 * working folder, the league file's folder and the named file's own folder. Resolved backs every
 * comparison, so that two spellings of one folder compare equal, and falls back to a lexically
 * normalized path when the file system cannot answer.
 */
#include "common/league_file_names.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The path made absolute, with links resolved as far as it exists and no "." or "..": two
// paths to one folder compare equal.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    // weakly_canonical resolves links only in the leading part that exists; if it fails, the
    // absolute path, lexically normalized, still drops "." and "..".
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

} // namespace

fs::path WorkingFolderOf(const std::string& workingFolder) {
    std::error_code ec;
    // An empty workingFolder asks the system; if that fails, "." is resolved instead.
    const fs::path folder = workingFolder.empty() ? fs::current_path(ec) : fs::path(workingFolder);
    return Resolved(ec ? fs::path(".") : folder);
}

fs::path LeagueFolderOf(const std::string& leagueFile, const fs::path& working) {
    if (leagueFile.empty()) return working;
    std::error_code ec;
    const fs::path absolute = fs::absolute(leagueFile, ec);
    // If even making it absolute fails, the raw path's parent is resolved, so "w3/x.vud" still
    // gives the working folder's w3.
    return Resolved((ec ? fs::path(leagueFile) : absolute).parent_path());
}

std::string LeagueFileInMessage(const std::string& leagueFile, const std::string& name,
                                const std::string& workingFolder) {
    if (name.empty()) return name;
    const fs::path working = WorkingFolderOf(workingFolder);
    const fs::path named(name);
    // A relative name is taken from the working folder, not from the league's folder: "a.sts" with
    // working folder /w and league /s/x.vud gives /w/a.sts, whose folder differs from /s, so the
    // full path is returned.
    const fs::path file = named.is_relative() ? working / named : named;
    const fs::path folder = Resolved(file.parent_path());
    if (folder == LeagueFolderOf(leagueFile, working)) return name;
    return (folder / file.filename()).string();
}
