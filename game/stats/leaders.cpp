/*
 * Builds a league-wide table of season leaders for one statistic category and draws it.
 * ShowLeaders loads each team's season stat file in turn by setting ScreenState.StatsTeam;
 * LeaderFigures turns each player's row into the category's figures or rejects it; InsertLeader
 * places an accepted player by the category's ranking. The Categories table holds each category's
 * ranking and six column headings, which decide both which figures are drawn and how ValueText
 * writes them. The table is returned whether or not there is a surface to draw it on.
 */
#include "game/stats/leaders.h"

#include "common/numbers.h"
#include "game/stats/number_forms.h"
#include "game/stats/season_file.h"
#include "game/stats/stat_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

// A figure with no value, such as an average over a zero count: NaN, which ValueText writes as an
// empty cell and which no comparison ranks above anything.
const double NoFigure = std::numeric_limits<double>::quiet_NaN();

namespace {

using LL = long long;

// Strictly greater, so of two equal players the one from the team loaded first keeps the higher
// place. Converts need a percentage at least equal and more made: 10 of 10 beats 9 of 9, but 9 of
// 10 does not beat 5 of 5.
bool Beats(const LeaderPlace& candidate, const LeaderPlace& place, LeaderRanking ranking) {
    if (ranking.converts)
        return candidate.Values[3] >= place.Values[3] && candidate.Values[1] > place.Values[1];
    return candidate.Values[ranking.key] > place.Values[ranking.key];
}

// What a category ranks by and prints. Columns headed "%" print their ratio times 100, "Avg"
// its value, both to one decimal; the others are whole numbers.
const LeaderCategoryInfo Categories[LeaderCategoryCount] = {
    {"Scoring", {5}, {nullptr, "TD", "FG", "Conv", "S", "PTS", nullptr}},
    {"Passing", {3}, {nullptr, "Att", "Comp", "%", "Yds", "TD", "Int"}},
    {"Rushing", {2}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Receiving", {1}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Kickoffs", {3}, {nullptr, "No.", "Yds", "Avg", "Long", "S", nullptr}},
    {"Punts", {3}, {nullptr, "No.", "Yds", "Avg", "Long", "S", nullptr}},
    {"Field Goals", {3}, {nullptr, "Att", "Good", "%", "Avg", "Long", "S"}},
    {"Converts", {3, true}, {nullptr, "Att", "Good", "%", nullptr, nullptr, nullptr}},
    {"KO Returns", {2}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Punt Returns", {2}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Interceptions", {1}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Fumble Returns", {1}, {nullptr, "No.", "Yds", "Avg", "Long", "TD", nullptr}},
    {"Tackles", {1}, {nullptr, "No.", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"Special Teams", {1}, {nullptr, "No.", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"Sacks", {1}, {nullptr, "No.", nullptr, nullptr, nullptr, nullptr, nullptr}},
};

double Ratio(long long numerator, long long denominator) {
    // A zero or negative denominator gives NoFigure instead of dividing, so a player with 0
    // carries has no average.
    return denominator > 0 ? static_cast<double>(numerator) / static_cast<double>(denominator)
                           : NoFigure;
}

// A return category: count, yards, average, longest, touchdowns.
void Returns(const std::array<int, SeasonStatsColumns + 1>& c, std::array<double, 9>& v, int count,
             int yards, int longest, int touchdowns) {
    // Fills columns 1 to 5 in the order of the return headings; column 6 keeps the 0 the caller
    // reset it to.
    v[1] = c[count];
    v[2] = c[yards];
    v[3] = Ratio(c[yards], c[count]);
    v[4] = c[longest];
    v[5] = c[touchdowns];
}

std::string ValueText(int category, int k, double value) {
    // k must be a column whose heading is set: a null pointer is not a valid string_view source,
    // and DrawLeaders calls this only for set headings.
    const std::string_view heading = Categories[category].headings[k];
    if (std::isnan(value)) return {};
    // Ratios are written times 100, so 0.875 writes 87.5; the converts' picture allows three
    // digits before the point, the others two.
    if (heading == "%")
        return FormatPicture(value * 100.0,
                             category == LeaderCategory::Converts ? "###.#" : "##.#");
    if (heading == "Avg") return FormatPicture(value, "##.#");
    return NumberForm(value);
}

void DrawLeaders(StatsSurface& out, int category, const LeaderTable& table) {
    const auto& info = Categories[category];
    out.DrawText(30, 2, "Name");
    out.DrawText(45, 2, "Team");
    for (int k = 1; k <= 6; ++k)
        if (info.headings[k]) out.DrawText(50 + 5 * k, 2, info.headings[k]);
    int line = 3;
    for (int place = 1; place <= LeaderPlaces; ++place) {
        const auto& entry = table[place];
        if (entry.PlayerName.empty()) continue; // filled or not, a nameless place takes no line
        out.DrawText(30, line, entry.PlayerName);
        out.DrawText(45, line, entry.TeamName);
        for (int k = 1; k <= 6; ++k)
            if (info.headings[k])
                out.DrawText(50 + 5 * k, line, ValueText(category, k, entry.Values[k]));
        // Only drawn places move the line on, so the listed players stay packed with no blank
        // lines between them.
        ++line;
    }
}

} // namespace

int InsertLeader(LeaderTable& table, const LeaderPlace& candidate, LeaderRanking ranking) {
    // The candidate takes the first place it beats, searched from place 1 downward.
    for (int j = 1; j <= LeaderPlaces; ++j) {
        if (!Beats(candidate, table[j], ranking)) continue;
        // Places j onward move down one, so the table must hold index LeaderPlaces + 1; the entry
        // pushed there is below the drawn range. Beating place 3 moves 3 to 4, 4 to 5 and so on,
        // and returns 3.
        for (int k = LeaderPlaces + 1; k > j; --k) table[k] = std::move(table[k - 1]);
        table[j] = candidate;
        return j;
    }
    // 0 when the candidate beats no place, which includes a tie with the last one.
    return 0;
}

const LeaderCategoryInfo& LeaderCategoryOf(int category) {
    // An out-of-range category is clamped to the first or last entry instead of indexing past the
    // table: -1 gives the Scoring entry.
    return Categories[std::clamp(category, 0, LeaderCategoryCount - 1)];
}

bool LeaderFigures(int category, const std::array<int, SeasonStatsColumns + 1>& c,
                   std::array<double, 9>& v) {
    // The reset leaves 0 in every column a category does not fill; column 0 is never used.
    v = {};
    switch (category) {
    case LeaderCategory::Scoring: {
        // Starting from a long long makes every sum long long, so large season counts cannot
        // overflow int.
        const long long touchdowns = LL(c[SC::RushingTouchdowns]) + c[SC::ReceivingTouchdowns] +
                                     c[SC::FumbleReturnTouchdowns] +
                                     c[SC::InterceptionReturnTouchdowns] +
                                     c[SC::KickoffReturnTouchdowns] + c[SC::PuntReturnTouchdowns];
        const long long fieldGoals = FieldGoalsGood(c);
        const long long singles =
            LL(c[SC::PuntSingles]) + c[SC::KickoffSingles] + c[SC::FieldGoalSingles];
        // Six per touchdown and three per field goal, one per convert and single: 2 touchdowns, 1
        // field goal, 2 converts and 1 single give 12 + 3 + 2 + 1 = 18.
        const long long points = 6 * touchdowns + 3 * fieldGoals + c[SC::ConvertsGood] + singles;
        if (points <= 0) return false;
        v[1] = touchdowns;
        v[2] = fieldGoals;
        v[3] = c[SC::ConvertsGood];
        v[4] = singles;
        v[5] = points;
        return true;
    }
    case LeaderCategory::Passing:
        // Passers need at least 20 attempts: a passer with 19 is left out however good his
        // figures.
        if (c[SC::PassAttempts] < 20) return false;
        v[1] = c[SC::PassAttempts];
        v[2] = c[SC::PassCompletions];
        v[3] = Ratio(c[SC::PassCompletions], c[SC::PassAttempts]);
        v[4] = c[SC::PassingYards];
        v[5] = c[SC::PassTouchdowns];
        v[6] = c[SC::InterceptionsThrown];
        return true;
    case LeaderCategory::Rushing:
        if (c[SC::RushingYards] <= 0) return false;
        v[1] = c[SC::Carries];
        v[2] = c[SC::RushingYards];
        v[3] = Ratio(c[SC::RushingYards], c[SC::Carries]); // none without carries
        v[4] = c[SC::RushLong];
        v[5] = c[SC::RushingTouchdowns];
        return true;
    case LeaderCategory::Receiving:
        if (c[SC::Catches] <= 0) return false;
        // Receiving has the same five columns as the returns, so it shares Returns.
        Returns(c, v, SC::Catches, SC::ReceivingYards, SC::ReceptionLong, SC::ReceivingTouchdowns);
        return true;
    case LeaderCategory::Kickoffs:
    case LeaderCategory::Punts: {
        // Kickoffs and punts differ only in the columns read; both rank by their average distance.
        const bool kickoffs = category == LeaderCategory::Kickoffs;
        const int count = kickoffs ? SC::Kickoffs : SC::Punts;
        const int yards = kickoffs ? SC::KickoffYards : SC::PuntYards;
        if (c[count] <= 0) return false;
        v[1] = c[count];
        v[2] = c[yards];
        v[3] = Ratio(c[yards], c[count]);
        v[4] = c[kickoffs ? SC::KickoffLong : SC::PuntLong];
        v[5] = c[kickoffs ? SC::KickoffSingles : SC::PuntSingles];
        return true;
    }
    case LeaderCategory::FieldGoals: {
        const long long tried = FieldGoalsTried(c), good = FieldGoalsGood(c);
        if (tried <= 0) return false;
        v[1] = tried;
        v[2] = good;
        v[3] = Ratio(good, tried);
        v[4] = Ratio(c[SC::FieldGoalYards], good); // the mean length of those made; none without
        v[5] = c[SC::FieldGoalLong];
        v[6] = c[SC::FieldGoalSingles];
        return true;
    }
    case LeaderCategory::Converts:
        if (c[SC::ConvertAttempts] <= 0) return false;
        v[1] = c[SC::ConvertAttempts];
        v[2] = c[SC::ConvertsGood];
        v[3] = Ratio(c[SC::ConvertsGood], c[SC::ConvertAttempts]);
        return true;
    case LeaderCategory::KickoffReturns:
        if (c[SC::KickoffReturns] <= 0) return false;
        Returns(c, v, SC::KickoffReturns, SC::KickoffReturnYards, SC::KickoffReturnLong,
                SC::KickoffReturnTouchdowns);
        return true;
    case LeaderCategory::PuntReturns:
        if (c[SC::PuntReturns] <= 0) return false;
        Returns(c, v, SC::PuntReturns, SC::PuntReturnYards, SC::PuntReturnLong,
                SC::PuntReturnTouchdowns);
        return true;
    case LeaderCategory::Interceptions:
        if (c[SC::Interceptions] <= 0) return false;
        Returns(c, v, SC::Interceptions, SC::InterceptionReturnYards, SC::InterceptionReturnLong,
                SC::InterceptionReturnTouchdowns);
        return true;
    case LeaderCategory::FumbleReturns:
        if (c[SC::FumbleReturns] <= 0) return false;
        Returns(c, v, SC::FumbleReturns, SC::FumbleReturnYards, SC::FumbleReturnLong,
                SC::FumbleReturnTouchdowns);
        return true;
    case LeaderCategory::Tackles:
    case LeaderCategory::SpecialTeams:
    case LeaderCategory::Sacks: {
        // The three one-figure categories differ only in the column read, which they both print
        // and rank by.
        const int column = category == LeaderCategory::Tackles        ? SC::Tackles
                           : category == LeaderCategory::SpecialTeams ? SC::SpecialTeamsTackles
                                                                      : SC::Sacks;
        if (c[column] <= 0) return false;
        v[1] = c[column];
        return true;
    }
    default:
        return false;
    }
}

LeaderTable ShowLeaders(Game& g, int category, std::string* error) {
    LeaderTable table{};
    std::string failures;
    // An unknown category loads and draws nothing, returns an empty table and leaves an empty
    // error text.
    if (category >= 0 && category < LeaderCategoryCount) {
        const LeaderRanking ranking = Categories[category].ranking;
        const int teams = g.league.NumTeams;
        for (int t = 1; t <= teams; ++t) {
            // StatsTeam selects the team LoadTeamStatFile reads, so it is set before each load;
            // the loaded figures are then read from g.season.
            g.screen.StatsTeam = t;
            std::string why;
            if (!LoadTeamStatFile(g, &why)) { // that team is left out
                // A team that fails to load is skipped, but its reason is kept, one per line, and
                // the other teams still rank.
                failures += why + "\n";
                continue;
            }
            const int entries = std::clamp(g.season.NumPlayers, 0, MaxPlayers);
            for (int p = 1; p <= entries; ++p) {
                LeaderPlace candidate;
                if (!LeaderFigures(category, g.season.Stats[p], candidate.Values)) continue;
                candidate.PlayerName = g.season.Names[p][2];
                // The team's city stands for the team in the table.
                candidate.TeamName = g.league.Teams[t].City;
                InsertLeader(table, candidate, ranking);
            }
        }
        // StatsTeam is left one past the last team, or at 1 when the league has no teams.
        g.screen.StatsTeam = std::max(teams, 0) + 1;
        if (g.screen.StatsOutput) DrawLeaders(*g.screen.StatsOutput, category, table);
    }
    // Drops the newline after the last reason, so the error text of a single failure is that
    // reason alone.
    if (!failures.empty()) failures.pop_back();
    // error may be null; otherwise it is always written, empty when every team loaded.
    if (error) *error = failures;
    return table;
}

// Each of these wrappers draws one category and discards the table ShowLeaders returns.
void ShowScoringLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Scoring, error);
}
void ShowPassingLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Passing, error);
}
void ShowRushingLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Rushing, error);
}
void ShowReceivingLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Receiving, error);
}
void ShowKickoffLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Kickoffs, error);
}
void ShowPuntingLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Punts, error);
}
void ShowFieldGoalLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::FieldGoals, error);
}
void ShowConvertLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Converts, error);
}
void ShowKickoffReturnLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::KickoffReturns, error);
}
void ShowPuntReturnLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::PuntReturns, error);
}
void ShowInterceptionLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Interceptions, error);
}
void ShowFumbleReturnLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::FumbleReturns, error);
}
void ShowTackleLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Tackles, error);
}
void ShowSpecialTeamsLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::SpecialTeams, error);
}
void ShowSackLeaders(Game& g, std::string* error) {
    ShowLeaders(g, LeaderCategory::Sacks, error);
}
