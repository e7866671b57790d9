/*
 * Checks the rushing bookkeeping on a Fixture game. RecordRushStats adds a carry, the gain and a
 * longest-run maximum to the carrier's row of the side that had the ball at the snap, and adds a
 * tackle to the tackler's row on the other side. ScoreRushingTouchdown adds six points, a
 * scoring-log row, the carrier's touchdown and a pending convert choice. Each test sets the snap,
 * call and result fields of the game before the call, because those are the inputs it varies.
 */
#include "game/engine/rushing_stats.h"
#include "running_fixture.h"

#include <gtest/gtest.h>

using namespace running_fixture;

TEST(RecordRushStats, CarriesYardsLongestAndTackles) {
    Fixture f;
    Game& g = f.g;
    g.snap.Possession = TeamSide::Visitors;
    g.call.SelectedPlayer = 3;
    // The references are taken once, before the loop, so each expectation in the loop sees the
    // running totals and not one play's figures.
    auto& carrier = g.side[TeamSide::Visitors].GameStats[3];
    auto& defense = g.side[TeamSide::Home].GameStats;
    struct Step {
        int gain;
        int tackler;
        int carries, yards, longest;
    };
    // Each row is one play and the carrier's totals expected after it. Yards run 0, -4, 8, 15, 45
    // as the gains add, while the longest goes 0, 0, 12, 12, 30 because it only takes a gain above
    // the best so far.
    const Step steps[] = {
        {0, 13, 1, 0, 0},    // a first run of 0 leaves the longest at 0
        {-4, 14, 2, -4, 0},  // a loss lowers the yards and leaves the longest alone
        {12, 13, 3, 8, 12},  // raised
        {7, 15, 4, 15, 12},  // never falls
        {30, 13, 5, 45, 30}, //
    };
    for (const auto& s : steps) {
        g.result.Gain = s.gain;
        g.result.Tackler = s.tackler;
        RecordRushStats(g);
        EXPECT_EQ(carrier[SC::Carries], s.carries);
        EXPECT_EQ(carrier[SC::RushingYards], s.yards);
        EXPECT_EQ(carrier[SC::RushLong], s.longest);
    }
    // Tackler 13 stopped the first, third and fifth runs, hence 3 tackles in the home side's row.
    EXPECT_EQ(defense[13][SC::Tackles], 3);
    EXPECT_EQ(defense[14][SC::Tackles], 1);
    EXPECT_EQ(defense[15][SC::Tackles], 1);
    // A plain run credits no touchdown, and tackles go only to the defending side, so the
    // visitors' row 13 stays at 0.
    EXPECT_EQ(carrier[SC::RushingTouchdowns], 0);
    EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[13][SC::Tackles], 0);
}

TEST(RecordRushStats, CreditsTheSnapSideAndATacklerOnlyInARosterRow) {
    struct Case {
        const char* what;
        int possessionNow, snapSide;
        int carrier, gain, tackler;
        int tackles; // credited to the tackler's row
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    // In the first case the visitors hold the ball after the play, yet the carry and yards must
    // land on the home side that had it at the snap. The second case names tackler 0, which must
    // credit nothing.
    const Case cases[] = {
        // E.g. after a fumble the other side has the ball now.
        {"counts for the side that had the ball at the snap", V, H, 4, 6, 20, 1},
        {"no tackle for roster row zero", V, V, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        Game& g = f.g;
        g.state.Possession = c.possessionNow;
        g.snap.Possession = c.snapSide;
        g.call.SelectedPlayer = c.carrier;
        g.result.Gain = c.gain;
        g.result.Tackler = c.tackler;
        RecordRushStats(g);
        const auto& offense = g.side[c.snapSide].GameStats;
        const auto& defense = g.side[OtherSide(c.snapSide)].GameStats;
        EXPECT_EQ(offense[c.carrier][SC::Carries], 1);
        EXPECT_EQ(offense[c.carrier][SC::RushingYards], c.gain);
        // The defending side's row with the carrier's number gets no yards, so the gain is not
        // written to both sides.
        EXPECT_EQ(defense[c.carrier][SC::RushingYards], 0);
        EXPECT_EQ(defense[c.tackler][SC::Tackles], c.tackles);
    }
}

TEST(ScoreRushingTouchdown, SixPointsLogRowAndConvertChoice) {
    Fixture f;
    Game& g = f.g;
    g.state.Possession = TeamSide::Home;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 754;
    g.state.ScoringPlays = 2;
    g.state.Score[TeamSide::Home] = 3;
    g.call.SelectedPlayer = 5;
    g.result.Gain = 37;
    ScoreRushingTouchdown(g);
    // From a score of 3 and two logged plays, six points make 9 and the touchdown fills log row 3:
    // the type code, the team's city, the quarter, the seconds, the 37-yard gain, the carrier's
    // name and no second name.
    EXPECT_EQ(g.state.Score[TeamSide::Home], 9);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 0);
    EXPECT_EQ(g.state.ScoringPlays, 3);
    const auto& row = g.state.ScoringLog[3];
    EXPECT_EQ(row[1], "1");
    EXPECT_EQ(row[2], "Home City");
    EXPECT_EQ(row[3], "2");
    EXPECT_EQ(row[4], "754");
    EXPECT_EQ(row[5], "37");
    EXPECT_EQ(row[6], "Home5");
    EXPECT_EQ(row[7], "");
    EXPECT_EQ(g.side[TeamSide::Home].GameStats[5][SC::RushingTouchdowns], 1);
    // The human plays both offences: the convert choice is posted.
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
}

TEST(ScoreRushingTouchdown, PointsCountBeyondTheLastLogRow) {
    Fixture f;
    Game& g = f.g;
    // The log is already at its last row. The six points and the carrier's touchdown must still
    // count, but the count of scoring plays stays and the row holding "4" is not overwritten. The
    // visitors score because the possession is left as the fixture has it.
    g.state.ScoringPlays = ScoringLogRows;
    g.state.ScoringLog[ScoringLogRows][1] = "4";
    g.call.SelectedPlayer = 2;
    g.result.Gain = 3;
    ScoreRushingTouchdown(g);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.state.ScoringPlays, ScoringLogRows);
    EXPECT_EQ(g.state.ScoringLog[ScoringLogRows][1], "4");
    EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[2][SC::RushingTouchdowns], 1);
}
