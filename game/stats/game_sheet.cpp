/*
 * Builds one side's per-game sheet as a list of sections and hands each one to DrawSection with
 * the clamped roster count and the players' last names. Each section holds a title, two numbers
 * that place it, its headings, a test that picks the players it lists and a function that writes
 * one player's cells. Every cell reads the player's GameStats row through s, and the builders has,
 * returns, kicks and defensiveReturns make the tests and cell rows that several sections share.
 * The visitors' and home sheets differ only in how the passer's counts are written and where
 * FUMBLES and PUNT RETURNS sit.
 */
#include "game/stats/game_sheet.h"

#include "common/numbers.h"
#include "game/stats/number_forms.h"
#include "game/stats/page_sections.h"
#include "game/stats/stat_figures.h"

#include <algorithm>

namespace {

std::string N(long long value) {
    return NumberForm(value);
}
// The average over a count to one decimal: 85 yards on 10 carries writes 8.5.
std::string Avg(long long numerator, long long denominator) {
    return RatioForm(numerator, denominator, "##.0");
}

// The injuries column: the games still to miss, or "ROG" at injury level 0.
std::string InjuryText(const PlayerRecord& p, int gamesInjured) {
    // The level decides the text, not the count: a player with games left but injury level 0 still
    // reads ROG; otherwise 3 games left reads 3 followed by games.
    if (p.num(PF::InjuryLevel) == 0.0f) return "ROG";
    return NumberForm(static_cast<float>(gamesInjured)) + " games";
}

} // namespace

// Nothing is drawn without a stats output; the sheet reads only the side's GameStats, GamesInjured
// and roster, and changes no game state.
void ShowGameStatsSheet(Game& g, int side) {
    if (!g.screen.StatsOutput) return;
    StatsSurface& out = *g.screen.StatsOutput;
    const GameTeam& team = g.team[side];
    const SideInGame& inGame = g.side[side];
    const bool visitors = side == TeamSide::Visitors;
    // NumPlayers is clamped to 0..MaxPlayers so the row count handed to DrawSection stays within
    // the arrays; a negative count lists nobody.
    const int rows = std::clamp(team.NumPlayers, 0, MaxPlayers);
    // The explicit reference return type makes every cell read the player's row in place; a plain
    // auto return would copy the whole row on each call.
    auto s = [&](int row) -> const auto& {
        return inGame.GameStats[row];
    };
    // Each test captures its column by value: the outer lambda's parameter ends when it returns,
    // so a reference to it would dangle by the time the test runs. The builders below capture
    // their columns by value for the same reason.
    auto has = [&](int column) { return [&, column](int row) { return s(row)[column] > 0; }; };
    // The visitors' sheet writes the passer's touchdowns and interceptions as bare digits.
    auto passCount = [&](int value) { return visitors ? FormatPicture(value, "0") : N(value); };
    // Kick returns put touchdowns before the longest return (TD at 62, LONG at 65); the average is
    // yards over count, so 120 yards on 5 returns writes 24.0.
    auto returns = [&](int count, int yards, int touchdowns, int longest) {
        return [&, count, yards, touchdowns, longest](int row) {
            const auto& c = s(row);
            return std::vector<PageCell>{{55, N(c[count])},
                                         {58, N(c[yards])},
                                         {62, N(c[touchdowns])},
                                         {65, N(c[longest])},
                                         {70, Avg(c[yards], c[count])}};
        };
    };
    // Kickoffs and punts share this layout: longest at 62, singles at 67 under the S heading,
    // average at 69.
    auto kicks = [&](int count, int yards, int longest, int singles) {
        return [&, count, yards, longest, singles](int row) {
            const auto& c = s(row);
            return std::vector<PageCell>{{55, N(c[count])},
                                         {58, N(c[yards])},
                                         {62, N(c[longest])},
                                         {67, N(c[singles])},
                                         {69, Avg(c[yards], c[count])}};
        };
    };
    // Interceptions and fumble returns put the longest at 62 and touchdowns at 67, the reverse of
    // the kick returns.
    auto defensiveReturns = [&](int count, int yards, int longest, int touchdowns) {
        return [&, count, yards, longest, touchdowns](int row) {
            const auto& c = s(row);
            return std::vector<PageCell>{{55, N(c[count])},
                                         {58, N(c[yards])},
                                         {62, N(c[longest])},
                                         {67, N(c[touchdowns])},
                                         {70, Avg(c[yards], c[count])}};
        };
    };
    // Shared heading rows; each must line up with the cell columns of the builder used with it, or
    // headings and figures drift apart.
    const std::vector<PageCell> gainHeadings = {
        {15, "NO"}, {18, "YDS"}, {22, "AVG"}, {26, "LONG"}, {31, "TD"}};
    const std::vector<PageCell> kickHeadings = {
        {55, "NO"}, {58, "YDS"}, {62, "LONG"}, {67, "S"}, {69, "AVG"}};
    const std::vector<PageCell> returnHeadings = {
        {55, "NO"}, {58, "YDS"}, {62, "TD"}, {65, "LONG"}, {70, "AVG"}};
    const std::vector<PageCell> defensiveReturnHeadings = {
        {55, "NO"}, {58, "YDS"}, {62, "LONG"}, {67, "TD"}, {70, "AVG"}};

    // Sections with first number 0 run down the left of the page, those with 40 hold the kicks and
    // returns, DEFENSE sits at 78 and INJURIES at 80; the second number grows down each block.
    const std::vector<PageSection> sections = {
        {"Passing",
         0,
         0,
         {{15, "ATT"}, {19, "COMP"}, {24, "PCTG"}, {29, "YDS"}, {33, "TD"}, {36, "INT"}},
         has(SC::PassAttempts),
         [&](int row) {
             const auto& c = s(row);
             // The completion percentage passes a factor of 100 to RatioForm, where the averages
             // pass none, so it reads as a percentage to one decimal and not as a bare ratio.
             return std::vector<PageCell>{
                 {16, N(c[SC::PassAttempts])},
                 {20, N(c[SC::PassCompletions])},
                 {24, RatioForm(c[SC::PassCompletions], c[SC::PassAttempts], "##.0", 100)},
                 {29, N(c[SC::PassingYards])},
                 {33, passCount(c[SC::PassTouchdowns])},
                 {36, passCount(c[SC::InterceptionsThrown])}};
         }},
        {"RUSHING", 0, 4, gainHeadings, has(SC::Carries),
         [&](int row) {
             const auto& c = s(row);
             return std::vector<PageCell>{{15, N(c[SC::Carries])},
                                          {18, N(c[SC::RushingYards])},
                                          {22, Avg(c[SC::RushingYards], c[SC::Carries])},
                                          {26, N(c[SC::RushLong])},
                                          {31, N(c[SC::RushingTouchdowns])}};
         }},
        {"RECEIVING", 0, 12, gainHeadings, has(SC::Catches),
         [&](int row) {
             const auto& c = s(row);
             return std::vector<PageCell>{{15, N(c[SC::Catches])},
                                          {18, N(c[SC::ReceivingYards])},
                                          {22, Avg(c[SC::ReceivingYards], c[SC::Catches])},
                                          {26, N(c[SC::ReceptionLong])},
                                          {31, N(c[SC::ReceivingTouchdowns])}};
         }},
        {"FUMBLES",
         0,
         visitors ? 22 : 23,
         {{15, "NO"}},
         has(SC::Fumbles),
         [&](int row) {
             // One cell only: the number of fumbles, with no yards or average.
             return std::vector<PageCell>{{15, N(s(row)[SC::Fumbles])}};
         }},
        {"KICKOFFS", 40, 0, kickHeadings, has(SC::Kickoffs),
         kicks(SC::Kickoffs, SC::KickoffYards, SC::KickoffLong, SC::KickoffSingles)},
        {"PUNTS", 40, 3, kickHeadings, has(SC::Punts),
         kicks(SC::Punts, SC::PuntYards, SC::PuntLong, SC::PuntSingles)},
        {"PUNTS (Missed FG)",
         40,
         6,
         {{55, "NO"}, {58, "YDS"}, {63, "AVG"}},
         has(SC::MissedFieldGoals),
         [&](int row) {
             // Missed field goals returned as punts: count, yards and their average, with no
             // longest or singles.
             const auto& c = s(row);
             return std::vector<PageCell>{
                 {55, N(c[SC::MissedFieldGoals])},
                 {58, N(c[SC::MissedFieldGoalYards])},
                 {63, Avg(c[SC::MissedFieldGoalYards], c[SC::MissedFieldGoals])}};
         }},
        {"KO RETURNS", 40, 9, returnHeadings, has(SC::KickoffReturns),
         returns(SC::KickoffReturns, SC::KickoffReturnYards, SC::KickoffReturnTouchdowns,
                 SC::KickoffReturnLong)},
        {"PUNT RETURNS", 40, visitors ? 13 : 14, returnHeadings, has(SC::PuntReturns),
         returns(SC::PuntReturns, SC::PuntReturnYards, SC::PuntReturnTouchdowns,
                 SC::PuntReturnLong)},
        {"FIELDGOALS",
         40,
         17,
         {{55, "TRIED"}, {61, "GOOD"}, {66, "LONG"}, {71, "S"}},
         [&](int row) { return FieldGoalsTried(s(row)) > 0; },
         [&](int row) {
             // Field goals have no single count column; tried and good come from FieldGoalsTried
             // and FieldGoalsGood over the row, and the test above lists a player on the same
             // tried count.
             const auto& c = s(row);
             return std::vector<PageCell>{{55, N(FieldGoalsTried(c))},
                                          {61, N(FieldGoalsGood(c))},
                                          {66, N(c[SC::FieldGoalLong])},
                                          {71, N(c[SC::FieldGoalSingles])}};
         }},
        {"CONVERTS",
         40,
         20,
         {{55, "TRIED"}, {61, "GOOD"}},
         has(SC::ConvertAttempts),
         [&](int row) {
             const auto& c = s(row);
             return std::vector<PageCell>{{55, N(c[SC::ConvertAttempts])},
                                          {61, N(c[SC::ConvertsGood])}};
         }},
        {"INTERCEPTIONS", 40, 23, defensiveReturnHeadings, has(SC::Interceptions),
         defensiveReturns(SC::Interceptions, SC::InterceptionReturnYards,
                          SC::InterceptionReturnLong, SC::InterceptionReturnTouchdowns)},
        {"FUMBLE RETURNS", 40, 29, defensiveReturnHeadings, has(SC::FumbleReturns),
         defensiveReturns(SC::FumbleReturns, SC::FumbleReturnYards, SC::FumbleReturnLong,
                          SC::FumbleReturnTouchdowns)},
        {"DEFENSE",
         78,
         0,
         {{87, "DT"}, {91, "ST"}, {94, "SK"}},
         [&](int row) {
             // A player is listed under DEFENSE when any of the three counts is above zero, so his
             // row may show zeros in the other two.
             const auto& c = s(row);
             return c[SC::Tackles] > 0 || c[SC::SpecialTeamsTackles] > 0 || c[SC::Sacks] > 0;
         },
         [&](int row) {
             const auto& c = s(row);
             return std::vector<PageCell>{{87, N(c[SC::Tackles])},
                                          {91, N(c[SC::SpecialTeamsTackles])},
                                          {94, N(c[SC::Sacks])}};
         }},
        {"INJURIES",
         80,
         25,
         {{92, "NO"}},
         [&](int row) { return inGame.GamesInjured[row] > 0; },
         [&](int row) {
             // Players are listed by GamesInjured above zero, so ROG shows only for a player who
             // still has games to miss but is at injury level 0.
             return std::vector<PageCell>{
                 {92, InjuryText(team.Players[row], inGame.GamesInjured[row])}};
         }},
    };
    auto name = [&](int row) { return team.Players[row].text(PT::LastName); };
    // Every section gets the same row count and name function; only its own test decides which
    // players it lists.
    for (const auto& section : sections) DrawSection(out, section, rows, name);
}

void ShowVisitorGameStats(Game& g) {
    ShowGameStatsSheet(g, TeamSide::Visitors);
}

void ShowHomeGameStats(Game& g) {
    ShowGameStatsSheet(g, TeamSide::Home);
}
