#include "manager/core/stat_files.h"

#include "common/season_stats_file.h"
#include "common/team_file.h"

#include <algorithm>
#include <memory>

std::string StatFileProblem(const Manager& m, const LeagueTeam& row) {
    if (row.StatFile.empty()) return "it names no statistics file";
    if (SamePath(row.StatFile, m.League.FileName))
        return "its statistics file \"" + row.StatFile + "\" is the league file";
    for (int d = 1; d <= MaxDivisions; ++d)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
            const std::string& teamFile = LeagueRow(m, d, r)->TeamFile;
            if (SamePath(row.StatFile, teamFile))
                return "its statistics file \"" + row.StatFile + "\" is a team file";
        }
    return {};
}

std::string ZeroStatsReport::Message() const {
    if (Skipped.empty()) return {};
    std::string text = "These teams' statistics files were not written:";
    for (const std::string& line : Skipped) text += "\n" + line;
    return text;
}

ZeroStatsReport ZeroStatsFiles(Manager& m) {
    ZeroStatsReport report;
    // A league the screen cannot hold is not walked at all.
    if (const std::string shape = LeagueShapeProblem(m.League); !shape.empty()) {
        report.Skipped.push_back(shape + " No statistics file was written.");
        return report;
    }
    const int divisions = std::clamp(m.League.NumDivisions, 0, MaxDivisions);
    auto team = std::make_unique<Team>();
    for (int d = 1; d <= divisions; ++d) {
        const int rows = std::clamp(m.League.TeamsInDivision[d], 0, MaxTeamsPerDivision);
        for (int r = 1; r <= rows; ++r) {
            const LeagueTeam& row = *LeagueRow(m, d, r);
            const std::string who = (row.City.empty() ? std::string("(no city)") : row.City) +
                                    " (division " + std::to_string(d) + ", row " +
                                    std::to_string(r) + "): ";
            std::string why = StatFileProblem(m, row);
            if (!why.empty()) {
                report.Skipped.push_back(who + why + ".");
                continue;
            }
            // A fresh record per team: no roster of another team reaches this file.
            *team = Team{};
            std::string error;
            if (row.TeamFile.empty()) {
                report.Skipped.push_back(who + "it names no team file.");
                continue;
            }
            if (!ReadTeamFile(row.TeamFile, *team, &error) ||
                !WriteZeroSeasonStatsFile(row.StatFile, *team, &error)) {
                report.Skipped.push_back(who + error);
                continue;
            }
            ++report.Written;
        }
    }
    return report;
}

bool CreateStatFile(const Manager& m, std::string* error) {
    if (!m.CurrentTeam.Loaded) {
        if (error)
            *error = "The team was not read whole from its file; no statistics file is written.";
        return false;
    }
    const LeagueTeam* row = CurrentLeagueRow(m);
    if (!row) {
        if (error) *error = "No league row is chosen for the team.";
        return false;
    }
    const std::string why = StatFileProblem(m, *row);
    if (!why.empty()) {
        if (error) *error = "The statistics file is not written: " + why + ".";
        return false;
    }
    return WriteZeroSeasonStatsFile(row->StatFile, m.CurrentTeam, error);
}
