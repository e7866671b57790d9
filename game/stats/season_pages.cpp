/*
 * Draws a team's offense, defense and kicking season pages from Game.season onto the current
 * statistics output. Each page is a list of PageSections. In each section, an entry test decides
 * which players get a line, and a values function turns that player's season columns into
 * positioned cells. DrawPage runs DrawSection over players 1..NumPlayers, with the count clamped
 * to 0..MaxPlayers. Averages go through RatioForm, so a zero divisor gives an empty cell instead
 * of a division.
 */
#include "game/stats/season_pages.h"

#include "common/numbers.h"
#include "game/stats/number_forms.h"
#include "game/stats/page_sections.h"
#include "game/stats/stat_figures.h"

#include <algorithm>

namespace {

using Columns = std::array<int, SeasonStatsColumns + 1>;

// Whole numbers in print form, with a sign place and a trailing blank: 12 gives " 12 ".
std::string N(long long value) {
    return NumberForm(value);
}
// Averages to one decimal, rounded from the exact ratio: 9 yards on 4 carries gives "2.3", and a
// count of 0 gives empty text.
std::string Avg(long long numerator, long long denominator) {
    return RatioForm(numerator, denominator, "##.0");
}

void DrawPage(Game& g, const std::vector<PageSection>& sections) {
    // With no output set, the whole page is skipped and none of the section closures is called.
    if (!g.screen.StatsOutput) return;
    const SeasonStats& season = g.season;
    // Clamping keeps the row numbers within 1..MaxPlayers even for a damaged count; a count of 0
    // or less draws the headings only.
    const int rows = std::clamp(season.NumPlayers, 0, MaxPlayers);
    auto name = [&](int p) { return season.Names[p][2]; };
    for (const auto& section : sections) DrawSection(*g.screen.StatsOutput, section, rows, name);
}

// An entry test on one column, and a section's values from the entry's columns.
std::function<bool(int)> Has(const Game& g, int column) {
    // The closure holds g by reference and reads g.season only when the section is drawn, so g
    // must outlive the sections. Only a strictly positive count lists the player.
    return [&g, column](int p) { return g.season.Stats[p][column] > 0; };
}
std::function<std::vector<PageCell>(int)>
Values(const Game& g, std::function<std::vector<PageCell>(const Columns&)> cells) {
    // cells is copied into the closure and applied to player p's row of season columns.
    return [&g, cells](int p) { return cells(g.season.Stats[p]); };
}

// Kickoff, punt, missed-field-goal and kickoff-return sections share their column layouts.
std::vector<PageCell> ReturnCells(const Columns& c, int count, int yards, int touchdowns,
                                  int longest) {
    // Three returns for 70 yards print "23.3" as the average at column 70.
    return {{55, N(c[count])},
            {58, N(c[yards])},
            {62, N(c[touchdowns])},
            {65, N(c[longest])},
            {70, Avg(c[yards], c[count])}};
}
std::vector<PageCell> KickCells(const Columns& c, int count, int yards, int longest, int singles) {
    // Yards per kick: 5 punts for 212 yards give "42.4" at column 29.
    return {{15, N(c[count])},
            {18, N(c[yards])},
            {22, N(c[longest])},
            {27, N(c[singles])},
            {29, Avg(c[yards], c[count])}};
}
// The touchdowns stand at 25, two places left of their heading.
std::vector<PageCell> DefensiveReturnCells(const Columns& c, int count, int yards, int longest,
                                           int touchdowns) {
    // The parameters run count, yards, longest, touchdowns, unlike ReturnCells, which takes
    // touchdowns before longest; callers must pass the columns in each function's own order.
    return {{15, N(c[count])},
            {18, N(c[yards])},
            {22, N(c[longest])},
            {25, N(c[touchdowns])},
            {30, Avg(c[yards], c[count])}};
}

// The columns here must match those in the cell builders above, so moving a column means changing
// it in both places.
const std::vector<PageCell> ReturnHeadings = {
    {55, "NO"}, {58, "YDS"}, {62, "TD"}, {65, "LONG"}, {70, "AVG"}};
const std::vector<PageCell> KickHeadings = {
    {15, "NO"}, {18, "YDS"}, {22, "LONG"}, {27, "S"}, {29, "AVG"}};
const std::vector<PageCell> DefensiveReturnHeadings = {
    {15, "NO"}, {18, "YDS"}, {22, "LONG"}, {27, "TD"}, {30, "AVG"}};

} // namespace

void ShowSeasonOffense(Game& g) {
    DrawPage(
        g,
        {
            {"Passing",
             0,
             2,
             {{15, "ATT"}, {19, "COMP"}, {24, "PCTG"}, {29, "YDS"}, {33, "TD"}, {36, "INT"}},
             Has(g, SC::PassAttempts),
             Values(g,
                    [](const Columns& c) {
                        // The completion percentage is scaled by 100 before rounding: 13 of 20
                        // gives "65.0". Touchdowns and interceptions use FormatPicture, so they
                        // print as bare digits without the sign place and trailing blank of N.
                        return std::vector<PageCell>{
                            {15, N(c[SC::PassAttempts])},
                            {19, N(c[SC::PassCompletions])},
                            {24,
                             RatioForm(c[SC::PassCompletions], c[SC::PassAttempts], "##.0", 100)},
                            {29, N(c[SC::PassingYards])},
                            {33, FormatPicture(c[SC::PassTouchdowns], "0")},
                            {36, FormatPicture(c[SC::InterceptionsThrown], "0")}};
                    })},
            {"RUSHING",
             0,
             10,
             {{15, "NO"}, {18, "YDS"}, {22, "AVG"}, {26, "LONG"}, {31, "TD"}},
             Has(g, SC::Carries),
             Values(g,
                    [](const Columns& c) {
                        // Only players with at least one carry are listed, so the rushing average
                        // here always has a divisor above 0.
                        return std::vector<PageCell>{{15, N(c[SC::Carries])},
                                                     {18, N(c[SC::RushingYards])},
                                                     {22, Avg(c[SC::RushingYards], c[SC::Carries])},
                                                     {26, N(c[SC::RushLong])},
                                                     {31, N(c[SC::RushingTouchdowns])}};
                    })},
            {"RECEIVING",
             40,
             2,
             {{55, "NO"}, {58, "YDS"}, {62, "AVG"}, {66, "LONG"}, {71, "TD"}},
             Has(g, SC::Catches),
             Values(g,
                    [](const Columns& c) {
                        // As with rushing, the entry test on catches keeps the average's divisor
                        // above 0.
                        return std::vector<PageCell>{
                            {55, N(c[SC::Catches])},
                            {58, N(c[SC::ReceivingYards])},
                            {62, Avg(c[SC::ReceivingYards], c[SC::Catches])},
                            {66, N(c[SC::ReceptionLong])},
                            {71, N(c[SC::ReceivingTouchdowns])}};
                    })},
            {"FUMBLES",
             75,
             2,
             {{90, "NO"}},
             Has(g, SC::Fumbles),
             Values(g,
                    [](const Columns& c) {
                        return std::vector<PageCell>{{90, N(c[SC::Fumbles])}};
                    })},
        });
}

void ShowSeasonDefense(Game& g) {
    DrawPage(g, {
                    {"INTERCEPTIONS", 0, 2, DefensiveReturnHeadings, Has(g, SC::Interceptions),
                     Values(g,
                            [](const Columns& c) {
                                return DefensiveReturnCells(
                                    c, SC::Interceptions, SC::InterceptionReturnYards,
                                    SC::InterceptionReturnLong, SC::InterceptionReturnTouchdowns);
                            })},
                    {"FUMBLE RETURNS", 0, 15, DefensiveReturnHeadings, Has(g, SC::FumbleReturns),
                     Values(g,
                            [](const Columns& c) {
                                return DefensiveReturnCells(
                                    c, SC::FumbleReturns, SC::FumbleReturnYards,
                                    SC::FumbleReturnLong, SC::FumbleReturnTouchdowns);
                            })},
                    // The special-teams tackles stand at 58, one place left of their heading.
                    {"DEFENSE",
                     40,
                     2,
                     {{55, "DT"}, {59, "ST"}, {63, "SACKS"}},
                     [&g](int p) {
                         // A player enters with any of the three counts positive, so the other two
                         // cells of his line may print " 0 ".
                         const auto& c = g.season.Stats[p];
                         return c[SC::Tackles] > 0 || c[SC::SpecialTeamsTackles] > 0 ||
                                c[SC::Sacks] > 0;
                     },
                     Values(g,
                            [](const Columns& c) {
                                return std::vector<PageCell>{{55, N(c[SC::Tackles])},
                                                             {58, N(c[SC::SpecialTeamsTackles])},
                                                             {63, N(c[SC::Sacks])}};
                            })},
                });
}

void ShowSeasonKicking(Game& g) {
    DrawPage(g,
             {
                 {"KICKOFFS", 0, 2, KickHeadings, Has(g, SC::Kickoffs),
                  Values(g,
                         [](const Columns& c) {
                             return KickCells(c, SC::Kickoffs, SC::KickoffYards, SC::KickoffLong,
                                              SC::KickoffSingles);
                         })},
                 {"PUNTS", 0, 6, KickHeadings, Has(g, SC::Punts),
                  Values(g,
                         [](const Columns& c) {
                             return KickCells(c, SC::Punts, SC::PuntYards, SC::PuntLong,
                                              SC::PuntSingles);
                         })},
                 {"PUNTS (Missed FG)",
                  0,
                  10,
                  {{15, "NO"}, {18, "YDS"}, {23, "AVG"}},
                  Has(g, SC::MissedFieldGoals),
                  Values(g,
                         [](const Columns& c) {
                             // These cells have no longest and no singles, and the average sits at
                             // 23 rather than the kick layout's 29, so they are built here instead
                             // of by KickCells.
                             return std::vector<PageCell>{
                                 {15, N(c[SC::MissedFieldGoals])},
                                 {18, N(c[SC::MissedFieldGoalYards])},
                                 {23, Avg(c[SC::MissedFieldGoalYards], c[SC::MissedFieldGoals])}};
                         })},
                 {"FIELDGOALS",
                  0,
                  15,
                  {{15, "TRIED"}, {21, "GOOD"}, {26, "LONG"}, {31, "S"}},
                  [&g](int p) { return FieldGoalsTried(g.season.Stats[p]) > 0; },
                  Values(g,
                         [](const Columns& c) {
                             // Tried and good come from FieldGoalsTried and FieldGoalsGood over
                             // the whole column row, not from single columns; the entry test uses
                             // the same tried figure.
                             return std::vector<PageCell>{{15, N(FieldGoalsTried(c))},
                                                          {21, N(FieldGoalsGood(c))},
                                                          {26, N(c[SC::FieldGoalLong])},
                                                          {31, N(c[SC::FieldGoalSingles])}};
                         })},
                 {"CONVERTS",
                  0,
                  21,
                  {{15, "TRIED"}, {21, "GOOD"}},
                  Has(g, SC::ConvertAttempts),
                  Values(g,
                         [](const Columns& c) {
                             // Converts print attempts and successes only, with no ratio.
                             return std::vector<PageCell>{{15, N(c[SC::ConvertAttempts])},
                                                          {21, N(c[SC::ConvertsGood])}};
                         })},
                 {"KO RETURNS", 40, 2, ReturnHeadings, Has(g, SC::KickoffReturns),
                  Values(g,
                         [](const Columns& c) {
                             // The touchdown column is passed before the longest, matching
                             // ReturnCells' parameters and the TD heading at 62.
                             return ReturnCells(c, SC::KickoffReturns, SC::KickoffReturnYards,
                                                SC::KickoffReturnTouchdowns, SC::KickoffReturnLong);
                         })},
                 {"PUNT RETURNS", 40, 18, ReturnHeadings, Has(g, SC::PuntReturns),
                  Values(g,
                         [](const Columns& c) {
                             return ReturnCells(c, SC::PuntReturns, SC::PuntReturnYards,
                                                SC::PuntReturnTouchdowns, SC::PuntReturnLong);
                         })},
                 {"MISSED FG RETURNS", 40, 27, ReturnHeadings, Has(g, SC::MissedFieldGoalReturns),
                  Values(g,
                         [](const Columns& c) {
                             return ReturnCells(c, SC::MissedFieldGoalReturns,
                                                SC::MissedFieldGoalReturnYards,
                                                SC::MissedFieldGoalReturnTouchdowns,
                                                SC::MissedFieldGoalReturnLong);
                         })},
             });
}
