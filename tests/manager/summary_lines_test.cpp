/*
 * Checks BuildSummaryLine, which turns a PlayerRecord's numeric fields into one line of labelled
 * sections, each followed by a space, and BuildSummaryLines, which writes that line into the
 * summary text of each rostered player. Records come from With, so any field not named keeps its
 * default, and an empty record prints only "GP:0 ".
 */
#include "manager/core/summary_lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Sets each listed field in turn on a fresh record. A field named twice keeps its last value, and
// unnamed fields keep the record's defaults.
PlayerRecord With(std::initializer_list<std::pair<int, float>> values) {
    PlayerRecord p;
    for (auto [field, value] : values) p.num(field) = value;
    return p;
}

} // namespace

// Averages are yards over attempts to one decimal: 90 rushing yards over 30 carries gives 3.0,
// 4400 kickoff yards over 80 kickoffs gives 55.0, and 40 good of 50 field goals gives 80.0%. The
// converts section puts made before attempted, 40/41.
TEST(SummaryLines, TheQuarterbackAndTheKicker) {
    const PlayerRecord qb = With({{PF::Games, 18},
                                  {PF::PassAttempts, 300},
                                  {PF::PassCompletions, 180},
                                  {PF::CompletionRate, 0.6f},
                                  {PF::PassingYards, 2400},
                                  {PF::PassTouchdowns, 15},
                                  {PF::InterceptionsThrown, 10},
                                  {PF::Carries, 30},
                                  {PF::RushingYards, 90},
                                  {PF::RushLong, 12},
                                  {PF::RushingTouchdowns, 1}});
    EXPECT_EQ(BuildSummaryLine(qb),
              "GP:18 Pass:180/300 60.0% 2400YD 15TD 10Int Rush:30/90 3.0 12 1TD ");
    const PlayerRecord kicker = With({{PF::Games, 18},
                                      {PF::Kickoffs, 80},
                                      {PF::KickoffYards, 4400},
                                      {PF::KickoffLong, 70},
                                      {PF::FieldGoalAttemptsTotal, 50},
                                      {PF::FieldGoalsGoodTotal, 40},
                                      {PF::FieldGoalLong, 52},
                                      {PF::ConvertAttempts, 41},
                                      {PF::ConvertsGood, 40}});
    EXPECT_EQ(BuildSummaryLine(kicker), "GP:18 KO:80/4400 55.0 70 FG:50/40 80.0% 52 Conv:40/41 ");
}

// Pins the number formats. Games keep a fraction (17.5). A value below one drops its leading zero:
// 1 yard over 3 returns gives .3, and a rate of 0.006 gives .6%. Averages round to one decimal, so
// 185/20 gives 9.3 and 61/4 gives 15.3. A section with returns but no yards still shows 0.0.
// Negative tackles leave out the DT section, while special-teams tackles still print.
TEST(SummaryLines, EdgeCases) {
    struct Case {
        const char* name;
        PlayerRecord player;
        const char* line;
    };
    const Case cases[] = {
        {"nothing", With({}), "GP:0 "},
        {"a fraction of games", With({{PF::Games, 17.5f}}), "GP:17.5 "},
        {"returns for a third of a yard",
         With({{PF::KickoffReturns, 3}, {PF::KickoffReturnYards, 1}}), "GP:0 KOR:3/1 .3 0 0TD "},
        {"a tiny completion rate", With({{PF::PassAttempts, 1}, {PF::CompletionRate, 0.006f}}),
         "GP:0 Pass:0/1 .6% 0YD 0TD 0Int "},
        {"a fumble return for nothing", With({{PF::FumbleReturns, 1}}), "GP:0 FR:1/0 0.0 0 0TD "},
        {"two fumble returns", With({{PF::FumbleReturns, 2}, {PF::FumbleReturnYards, 12}}),
         "GP:0 FR:2/12 6.0 0 0TD "},
        {"negative tackles", With({{PF::Tackles, -2}, {PF::SpecialTeamsTackles, 4}}), "GP:0 ST:4 "},
        {"defence and returns",
         With({{PF::Tackles, 50},
               {PF::Interceptions, 4},
               {PF::InterceptionReturnYards, 61},
               {PF::InterceptionReturnLong, 40},
               {PF::InterceptionReturnTouchdowns, 1},
               {PF::PuntReturns, 20},
               {PF::PuntReturnYards, 185},
               {PF::PuntReturnLong, 33},
               {PF::Catches, 2},
               {PF::ReceivingYards, 247},
               {PF::ReceptionLong, 200},
               {PF::Punts, 3},
               {PF::PuntYards, 130},
               {PF::PuntLong, 50}}),
         "GP:0 Rec:2/247 123.5 200 0TD PR:20/185 9.3 33 0TD DT:50 Int:4/61 15.3 40 1TD "
         "Punt:3/130 43.3 50 "},
    };
    // Streams the case's name so a failure says which row broke.
    for (const auto& c : cases) EXPECT_EQ(BuildSummaryLine(c.player), c.line) << c.name;
}

// Players are numbered from 1, and only slots 1 through NumPlayers are rewritten. With NumPlayers
// 2, hand-typed text in slot 1 is replaced and an empty default record in slot 2 gets "GP:0 ".
// Slot 3, past the roster, keeps its text.
TEST(SummaryLines, EveryPlayerOfTheRosterGetsANewLine) {
    Team t;
    t.NumPlayers = 2;
    t.Players[1].text(PT::SummaryLine) = "typed by hand";
    t.Players[3].text(PT::SummaryLine) = "beyond the roster";
    BuildSummaryLines(t);
    EXPECT_EQ(t.Players[1].text(PT::SummaryLine), "GP:0 ");
    EXPECT_EQ(t.Players[2].text(PT::SummaryLine), "GP:0 ");
    EXPECT_EQ(t.Players[3].text(PT::SummaryLine), "beyond the roster");
}
