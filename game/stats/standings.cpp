/*
 * Builds and draws the league standings. Teams are taken in league order, and each division takes
 * the next TeamsInDivision[d] of them. Each team's record is read from its season statistics file,
 * and each division is then ordered by points. Every file is read even when no output is set. Read
 * failures are gathered into one message and make the result false.
 */
#include "game/stats/standings.h"

#include "common/text_file.h"
#include "game/stats/number_forms.h"

#include <algorithm>
#include <utility>

// Empty and one-row divisions are left as they are, since the outer loop needs i + 1 < n.
void OrderDivision(std::vector<StandingsRow>& rows) {
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (rows[j].Points > rows[i].Points) std::swap(rows[i], rows[j]);
}

namespace {

// Lines 2..6 of a season statistics file (wins, losses, ties, points for and against); the
// player count on line 1 and everything after line 6 are not read.
bool ReadRecord(const std::string& path, StandingsRow& row, std::string& why) {
    ItemReader reader;
    if (!reader.open(path) || !reader.nextText()) {
        why = reader.describeFailure();
        return false;
    }
    long long* fields[] = {&row.Wins, &row.Losses, &row.Ties, &row.PointsFor, &row.PointsAgainst};
    for (long long* field : fields) {
        const auto value = reader.nextInt();
        if (!value) {
            why = reader.describeFailure();
            return false;
        }
        *field = *value;
    }
    return true;
}

} // namespace

bool ShowStandings(Game& g, std::string* error) {
    const League& league = g.league;
    std::string failures;
    // The table has room for 4 divisions of 8 teams, and the running team number never passes
    // the league's rows.
    const int divisions = std::clamp(league.NumDivisions, 0, MaxDivisions);
    const int teams = std::clamp(league.NumTeams, 0, MaxGameTeams);
    // t runs on across divisions rather than restarting. With two divisions of 3, division 1 takes
    // teams 1..3 and division 2 takes teams 4..6. Once t passes the league's teams, later
    // divisions still show their names but hold no rows.
    int t = 1;
    std::vector<std::pair<std::string, std::vector<StandingsRow>>> table;
    for (int d = 1; d <= divisions; ++d) {
        std::vector<StandingsRow> rows;
        const int places = std::clamp(league.TeamsInDivision[d], 0, MaxTeamsPerDivision);
        for (int k = 1; k <= places && t <= teams; ++k, ++t) {
            StandingsRow row;
            row.TeamName = league.Teams[t].City;
            std::string why;
            if (!ReadRecord(league.Teams[t].StatFile, row, why)) {
                // The row is reset to just the city name, so no part of a half-read record is
                // shown.
                row = StandingsRow{league.Teams[t].City};
                failures += "The season statistics file \"" + league.Teams[t].StatFile + "\" of " +
                            league.Teams[t].City + " " + why + ".\n";
            }
            // For example, 5 wins and 2 ties give 12 points. The points are set for failed rows
            // too, where they are 0.
            row.Points = 2 * row.Wins + row.Ties;
            rows.push_back(std::move(row));
        }
        OrderDivision(rows);
        table.emplace_back(league.DivisionName[d], std::move(rows));
    }

    if (g.screen.StatsOutput) {
        StatsSurface& out = *g.screen.StatsOutput;
        // y is the line being drawn. Each division takes a heading line and one line per team, and
        // y += 2 leaves one blank line before the next heading.
        int y = 0;
        for (const auto& [division, rows] : table) {
            out.DrawText(0, y, division);
            const std::pair<int, const char*> headings[] = {{15, "W"},  {18, "L"},  {21, "T"},
                                                            {24, "PF"}, {28, "PA"}, {32, "PTS"}};
            for (const auto& [column, text] : headings) out.DrawText(column, y, text);
            for (const auto& row : rows) {
                ++y;
                out.DrawText(0, y, row.TeamName);
                out.DrawText(15, y, NumberForm(row.Wins));
                out.DrawText(18, y, NumberForm(row.Losses));
                out.DrawText(21, y, NumberForm(row.Ties));
                out.DrawText(24, y, NumberForm(row.PointsFor));
                out.DrawText(28, y, NumberForm(row.PointsAgainst));
                out.DrawText(32, y, NumberForm(row.Points));
            }
            y += 2;
        }
    }
    // The last newline is dropped, so the message has one line per failed file with no trailing
    // break.
    if (!failures.empty()) failures.pop_back();
    // error is always overwritten, and left empty when every file was read.
    if (error) *error = failures;
    return failures.empty();
}
