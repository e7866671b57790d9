#include "manager/core/stat_files.h"

#include "common/season_stats_file.h"
#include "common/team_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

std::string StatFileProblem(const Manager& m, const LeagueTeam& row) {
    if (row.StatFile.empty()) return "it names no statistics file";
    const std::string named = FileInMessage(m, row.StatFile);
    if (SamePath(row.StatFile, m.League.FileName))
        return "its statistics file \"" + named + "\" is the league file";
    for (int d = 1; d <= MaxDivisions; ++d)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
            const std::string& teamFile = LeagueRow(m, d, r)->TeamFile;
            if (SamePath(row.StatFile, teamFile))
                return "its statistics file \"" + named + "\" is a team file";
        }
    return {};
}

std::string ZeroStatsReport::Message() const {
    if (!Refused.empty()) return Refused + " No statistics file was written.";
    std::string text = Written == 0 ? std::string("No statistics file was written.")
                       : Written == 1
                           ? std::string("1 statistics file now holds every figure 0.")
                           : std::to_string(Written) + " statistics files now hold every figure 0.";
    if (Skipped.empty()) return text;
    text += "\n\nThese teams' statistics files were not written:";
    for (const std::string& line : Skipped) text += "\n" + line;
    return text;
}

namespace {

std::string FileList(const Manager& m, const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) text += "\n    " + FileInMessage(m, file);
    return text;
}

bool Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// The question of Zero Stats Files: the season of the files that exist is lost, those that do
// not are created.
std::string ZeroStatsQuestion(const Manager& m, const std::vector<std::string>& files) {
    std::vector<std::string> existing, created;
    for (const std::string& file : files) (Exists(file) ? existing : created).push_back(file);
    std::string text;
    if (!existing.empty())
        text = "Zero Stats Files sets every figure to 0 in these season statistics files; the "
               "season they hold is lost:" +
               FileList(m, existing);
    if (!created.empty())
        text += (text.empty() ? "Zero Stats Files creates these season statistics files"
                              : "\n\nIt creates these season statistics files") +
                std::string(", every figure 0:") + FileList(m, created);
    return text + "\n\nGo on?";
}

} // namespace

std::vector<std::string> ZeroStatsTargets(const Manager& m) {
    std::vector<std::string> files;
    if (!LeagueShapeProblem(m.League).empty()) return files;
    ForEachLeagueRow(m, [&](int, int, const LeagueTeam& row) {
        if (row.TeamFile.empty() || !StatFileProblem(m, row).empty()) return;
        if (std::find(files.begin(), files.end(), row.StatFile) == files.end())
            files.push_back(row.StatFile);
    });
    return files;
}

ZeroStatsReport ZeroStatsFiles(Manager& m) {
    ZeroStatsReport report;
    // A league the screen cannot hold is not walked at all.
    if (const std::string shape = LeagueShapeProblem(m.League); !shape.empty()) {
        report.Refused = shape;
        return report;
    }
    auto team = std::make_unique<Team>();
    ForEachLeagueRow(m, [&](int d, int r, const LeagueTeam& row) {
        const std::string who = (row.City.empty() ? std::string("(no city)") : row.City) +
                                " (division " + std::to_string(d) + ", row " + std::to_string(r) +
                                "): ";
        std::string why = StatFileProblem(m, row);
        if (!why.empty()) {
            report.Skipped.push_back(who + why + ".");
            return;
        }
        // A fresh record per team: no roster of another team reaches this file.
        *team = Team{};
        std::string error;
        if (row.TeamFile.empty()) {
            report.Skipped.push_back(who + "it names no team file.");
            return;
        }
        if (!ReadTeamFile(row.TeamFile, *team, &error) ||
            !WriteZeroSeasonStatsFile(row.StatFile, *team, &error)) {
            report.Skipped.push_back(who + NamingFolders(m, error, {row.TeamFile, row.StatFile}));
            return;
        }
        ++report.Written;
    });
    return report;
}

namespace {

// Why the team on the screen gets no statistics file, or "" when it may.
std::string CreateStatFileProblem(const Manager& m) {
    if (!m.CurrentTeam.Loaded)
        return "The team was not read whole from its file; no statistics file is written.";
    const LeagueTeam* row = CurrentLeagueRow(m);
    if (!row) return "No league row is chosen for the team.";
    const std::string why = StatFileProblem(m, *row);
    if (!why.empty()) return "The statistics file is not written: " + why + ".";
    return {};
}

} // namespace

std::optional<ZeroStatsReport> ClickZeroStats(Manager& m, const AskYesNo& ask) {
    const std::vector<std::string> files = ZeroStatsTargets(m);
    // Nothing to lose: the report says why nothing was written, without a question.
    if (files.empty()) return ZeroStatsFiles(m);
    const std::string question = ZeroStatsQuestion(m, files);
    if (!(ask && ask(question))) return std::nullopt;
    return ZeroStatsFiles(m);
}

StatFileResult ClickCreateStatFile(const Manager& m, const AskYesNo& ask) {
    // What must not or cannot be written is told without a question.
    if (std::string why = CreateStatFileProblem(m); !why.empty())
        return {StatFileOutcome::Failed, std::move(why)};
    const LeagueTeam* row = CurrentLeagueRow(m);
    const std::string file = "\"" + FileInMessage(m, row->StatFile) + "\"";
    const std::string question =
        Exists(row->StatFile) ? "Create Stat File sets every figure to 0 in the season statistics "
                                "file " +
                                    file + "; the season it holds is lost. Go on?"
                              : "Create Stat File creates the season statistics file " + file +
                                    ", every figure 0. Go on?";
    if (!(ask && ask(question))) return {};
    std::string error;
    if (!WriteZeroSeasonStatsFile(row->StatFile, m.CurrentTeam, &error))
        return {StatFileOutcome::Failed, NamingFolders(m, error, {row->StatFile})};
    return {StatFileOutcome::Written,
            "The season statistics file " + file + " now holds every figure 0."};
}
