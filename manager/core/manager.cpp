#include "manager/core/manager.h"

#include "common/league_file.h"
#include "common/numbers.h"

#include <cmath>
#include <filesystem>
#include <system_error>

LeagueTeam* LeagueRow(Manager& m, int division, int row) {
    if (division < 1 || division > MaxDivisions || row < 1 || row > MaxTeamsPerDivision)
        return nullptr;
    return &m.League.Teams[DivisionRow(division, row)];
}

const LeagueTeam* LeagueRow(const Manager& m, int division, int row) {
    return LeagueRow(const_cast<Manager&>(m), division, row);
}

const LeagueTeam* CurrentLeagueRow(const Manager& m) {
    return LeagueRow(m, m.CurrentDivision, m.CurrentTeamRow);
}

std::optional<int> WholeNumberOfText(const std::string& text) {
    const double whole = std::nearbyint(LeadingNumber(text));
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return static_cast<int>(whole);
}

const std::string& RowLastName(const Team& team, int row) {
    static const std::string none;
    // A row beyond the roster holds no player of this team, whatever the buffer keeps there.
    if (row < 0 || row > MaxPlayers || row > team.NumPlayers) return none;
    return team.Players[row].text(PT::LastName);
}

std::string LeagueShapeProblem(const League& league) {
    if (league.NumDivisions < 0 || league.NumDivisions > MaxDivisions)
        return "The league holds " + std::to_string(league.NumDivisions) +
               " divisions; it holds 1 to " + std::to_string(MaxDivisions) + ".";
    for (int d = 1; d <= league.NumDivisions; ++d) {
        const int count = league.TeamsInDivision[d];
        if (count < 0 || count > MaxTeamsPerDivision)
            return "Division " + std::to_string(d) + " holds " + std::to_string(count) +
                   " teams; a division holds 0 to " + std::to_string(MaxTeamsPerDivision) + ".";
    }
    return {};
}

bool SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code ea, eb;
    const auto ra = std::filesystem::weakly_canonical(a, ea);
    const auto rb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ra == rb;
}
