/*
 * Checks the statistics column rules of AddStat and the scoring log kept by AddScoringLogRow.
 * AddStat adds counts and yards, keeps the maximum in a longest column, ignores row zero and
 * throws out_of_range past its bounds. AddScoringLogRow writes one row of text columns per score
 * and fills only the columns its scoring type uses. It stops at 35 rows, and it dates a score at 0
 * seconds of a period to the end of the period before.
 */
#include "game/engine/game.h"
#include "game/engine/scoring_log.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StatsColumns, CountsAndYardsAddLongestKeepsTheMaximum) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    auto& t = g->side[TeamSide::Home];
    AddStat(t, 5, SC::Carries, 1);
    AddStat(t, 5, SC::RushingYards, 12);
    AddStat(t, 5, SC::RushLong, 12);
    // A loss still counts as a carry, lowers the yards and leaves the longest run alone.
    AddStat(t, 5, SC::Carries, 1);
    AddStat(t, 5, SC::RushingYards, -4);
    // After 12, then -4, then 7, the longest stays 12, because a longest column only takes a value
    // above what it already holds.
    AddStat(t, 5, SC::RushLong, -4);
    AddStat(t, 5, SC::RushLong, 7);
    EXPECT_EQ(t.GameStats[5][SC::Carries], 2);
    EXPECT_EQ(t.GameStats[5][SC::RushingYards], 8);
    EXPECT_EQ(t.GameStats[5][SC::RushLong], 12);
    // A longest column that starts at 0 never takes a loss.
    AddStat(t, 6, SC::PuntReturnLong, -3);
    EXPECT_EQ(t.GameStats[6][SC::PuntReturnLong], 0);
}

TEST(StatsColumns, RowZeroStaysEmptyAndBoundsHold) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    auto& t = g->side[TeamSide::Visitors];
    // Row zero takes no statistic. Row 73 and column 71 lie past the table and throw.
    AddStat(t, 0, SC::Tackles, 1);
    for (int c = 0; c <= SC::Count; ++c) EXPECT_EQ(t.GameStats[0][c], 0);
    EXPECT_THROW(AddStat(t, 73, SC::Tackles, 1), std::out_of_range);
    EXPECT_THROW(AddStat(t, 1, 71, 1), std::out_of_range);
}

TEST(ScoringLog, EachTypeFillsItsColumns) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    g->team[TeamSide::Visitors].Name = "Ridgeport";
    g->team[TeamSide::Home].Name = "Lakeview";
    g->state.Quarter = 2;
    g->state.QuarterSeconds = 425;
    ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::PassingTouchdown, TeamSide::Home, 34, "Okafor",
                                 "Brandt"));
    ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::Convert, TeamSide::Home, 0, "Lund"));
    ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::Safety, TeamSide::Visitors, 0, "x"));
    ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::TwoPointConvert, TeamSide::Visitors));
    ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::RushingTouchdown, TeamSide::Visitors, -1, "Ames",
                                 "ignored"));
    using Row = std::array<std::string, 8>;
    const auto& log = g->state.ScoringLog;
    EXPECT_EQ(g->state.ScoringPlays, 5);
    // The columns after the unused column 0 are: type code, team name, quarter, seconds, yards,
    // first name and second name.
    EXPECT_EQ(log[1], (Row{"", "2", "Lakeview", "2", "425", "34", "Okafor", "Brandt"}));
    EXPECT_EQ(log[2], (Row{"", "3", "Lakeview", "2", "425", "", "Lund", ""}));
    // A safety logs only its type and team, with no time. A two-point convert logs the time but no
    // yards or name. The rushing touchdown keeps its -1 yard gain and drops the second name.
    EXPECT_EQ(log[3], (Row{"", "8", "Ridgeport", "", "", "", "", ""}));
    EXPECT_EQ(log[4], (Row{"", "9", "Ridgeport", "2", "425", "", "", ""}));
    EXPECT_EQ(log[5], (Row{"", "1", "Ridgeport", "2", "425", "-1", "Ames", ""}));
}

TEST(ScoringLog, AThirtySixthScoreIsNotLogged) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    for (int i = 1; i <= 35; ++i)
        ASSERT_TRUE(AddScoringLogRow(*g, ScoringType::FieldGoal, TeamSide::Home, 20 + i, "K"));
    // The 36th call returns false. The count stays at 35, and row 35 stays as the 35th field goal
    // wrote it, with 20 + 35 = 55 yards.
    EXPECT_FALSE(AddScoringLogRow(*g, ScoringType::FieldGoal, TeamSide::Home, 99, "K"));
    EXPECT_EQ(g->state.ScoringPlays, 35);
    EXPECT_EQ(g->state.ScoringLog[35][5], "55");
}

// A score belongs to the period its play began in: a play that ran the clock to 0 seconds of
// the next period (and the convert after its touchdown) is logged at the end of the one before.
TEST(ScoringLog, APlayThatRanThePeriodOutScoresInIt) {
    struct Case {
        int quarter, seconds;
        const char* loggedQuarter;
        const char* loggedSeconds;
    };
    // At 0 seconds of quarter q, a score is logged as quarter q - 1 with 900 seconds, for q from 2
    // to 6. With time left, as in 3:12 or 1:899, the clock is logged as it stands.
    const Case cases[] = {{2, 0, "1", "900"},  {3, 0, "2", "900"}, {4, 0, "3", "900"},
                          {5, 0, "4", "900"},  {6, 0, "5", "900"}, {3, 12, "3", "12"},
                          {1, 899, "1", "899"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quarter) + ":" + std::to_string(c.seconds));
        auto g = std::make_unique<Game>();
        InitGame(*g);
        g->state.Quarter = c.quarter;
        g->state.QuarterSeconds = c.seconds;
        // The touchdown, both converts and the kickoff single all follow the same rule, so each
        // row is checked right after it is added.
        for (int type : {ScoringType::RushingTouchdown, ScoringType::Convert,
                         ScoringType::TwoPointConvert, ScoringType::KickoffSingle}) {
            ASSERT_TRUE(AddScoringLogRow(*g, type, TeamSide::Home, 5, "Lund"));
            EXPECT_EQ(g->state.ScoringLog[g->state.ScoringPlays][3], c.loggedQuarter);
            EXPECT_EQ(g->state.ScoringLog[g->state.ScoringPlays][4], c.loggedSeconds);
        }
    }
}
