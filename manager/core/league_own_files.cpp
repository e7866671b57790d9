/*
 * Lists the files a league and its programs rest on, each with words saying what it is, and tells
 * whether a name a writer was given hits one of them. LeagueOwnFiles rebuilds the list from the
 * Manager's current state on every call. It walks every row of every division, then the roster
 * team, the league names, the Auto Season records and the tables. OwnFileNamed and
 * StatFileOfOtherRows search that list with SamePath. WorkingFileNameProblem judges only a name's
 * last part.
 */
#include "manager/core/league_own_files.h"

#include "common/auto_season_progress.h"
#include "common/file_set_journal.h"
#include "common/league_file_set.h"
#include "common/word_lists.h"

#include <algorithm>
#include <filesystem>

namespace {

// "Aston", or "row 3 of division 1" for a row without a city.
std::string RowName(const LeagueTeam& row, int d, int r) {
    if (!row.City.empty()) return row.City;
    return "row " + std::to_string(r) + " of division " + std::to_string(d);
}

constexpr const char* StatFileWhat = "the statistics file of ";

} // namespace

std::vector<OwnFile> LeagueOwnFiles(const Manager& m) {
    std::vector<OwnFile> files;
    const auto add = [&files](OwnFileKind kind, const std::string& path, std::string what,
                              int d = 0, int r = 0) {
        // A file named empty is never listed, so an unset row field or an unread league adds
        // nothing.
        if (!path.empty()) files.push_back({kind, path, std::move(what), d, r});
    };
    // Every row up to the maximum is walked whatever the division counts say. Rows come first, so
    // OwnFileNamed's first match names the row rather than the Filename box.
    for (int d = 1; d <= MaxDivisions; ++d)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
            const LeagueTeam& row = *LeagueRow(m, d, r);
            const std::string name = RowName(row, d, r);
            add(OwnFileKind::TeamFile, row.TeamFile, "the team file of " + name, d, r);
            add(OwnFileKind::StatFile, row.StatFile, StatFileWhat + name, d, r);
            add(OwnFileKind::LogoFile, row.LogoFile, "the logo of " + name, d, r);
        }
    add(OwnFileKind::TeamFile, m.CurrentTeam.FileName,
        "the team file of the team on the roster screen");
    // The league as the box names it and as it was last read or saved: a new name in the box
    // leaves the file read a league file all the same.
    std::vector<std::string> leagues;
    // The box's name and the path last read are listed once when SamePath makes them one file:
    // "./prairie.vud" and "prairie.vud" give one entry, told as "the league file".
    for (const std::string& league :
         {m.League.FileName, m.League.Read ? m.League.Read->path : std::string()})
        if (!league.empty() && std::none_of(leagues.begin(), leagues.end(),
                                            [&](const auto& l) { return SamePath(l, league); }))
            leagues.push_back(league);
    for (const std::string& league : leagues)
        add(OwnFileKind::LeagueFile, league,
            SamePath(league, m.League.FileName) ? "the league file"
                                                : "the league file last read or saved");
    // An earlier version kept a progress record beside each league file, so each distinct league
    // name gets one.
    for (const std::string& league : leagues)
        add(OwnFileKind::ProgressRecord, AutoSeasonProgressPath(league),
            "the record of how far Auto Season got on the season of \"" + league + "\"");
    add(OwnFileKind::ProgressRecord, LeagueRecordPath(m.League, LeagueRows::ByDivision),
        "the record of how far Auto Season got on the league's statistics files");
    add(OwnFileKind::Tables, GameTablesFile, "the game's tables");
    add(OwnFileKind::Tables, ManagerTablesFile, "the manager's tables");
    return files;
}

std::optional<OwnFile> OwnFileNamed(const Manager& m, const std::string& name,
                                    std::initializer_list<OwnFileKind> allowed) {
    if (name.empty()) return std::nullopt;
    const auto passed = [&](OwnFileKind kind) {
        return std::find(allowed.begin(), allowed.end(), kind) != allowed.end();
    };
    // The first entry of a kind not passed over wins, so the list's order decides which words tell
    // the refusal.
    for (OwnFile& file : LeagueOwnFiles(m))
        if (!passed(file.Kind) && SamePath(file.Path, name)) return std::move(file);
    // Auto Season's record of the statistics files in any folder: some league's record.
    if (!passed(OwnFileKind::ProgressRecord) && IsAutoSeasonRecordName(name))
        return OwnFile{OwnFileKind::ProgressRecord, name,
                       "the name Auto Season gives its record of the statistics files in its "
                       "folder"};
    return std::nullopt;
}

std::string StatFileOfOtherRows(const Manager& m, const std::string& name, int d, int r) {
    std::vector<std::string> rows;
    for (const OwnFile& file : LeagueOwnFiles(m))
        if (file.Kind == OwnFileKind::StatFile && !(file.Division == d && file.Row == r) &&
            SamePath(file.Path, name))
            rows.push_back(
                RowName(*LeagueRow(m, file.Division, file.Row), file.Division, file.Row));
    if (rows.empty()) return {};
    return StatFileWhat + ListInWords(rows);
}

std::string WorkingFileNameProblem(const std::string& name) {
    // Only the last part of the path is checked, so a folder shaped like a working file does not
    // count.
    if (!IsWorkingFileName(std::filesystem::path(name).filename().string())) return {};
    return "has the name of a temporary file or a journal of these programs, which the next load "
           "or save in its folder removes or sets aside";
}
