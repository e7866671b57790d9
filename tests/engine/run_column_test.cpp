// The chart column of a run, step by step, and the yards read from it.
#include "game/engine/running.h"
#include "running_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace running_fixture;

namespace {

// Every test here starts from this carrier: roster row 2, with inside column 14 and outside column
// 20. The two values are far enough apart that a test can tell which one a step read.
struct ColumnFixture : Fixture {
    ColumnFixture() {
        g.call.SelectedPlayer = 2;
        offensePlayer(2).num(PF::RushInColumn) = 14;
        offensePlayer(2).num(PF::RushOutColumn) = 20;
    }
};

} // namespace

// The loop assumes the play codes from SweepLeft to Draw are consecutive integers. Each pass
// scripts the same roll draw, so the roll is 7 for every code. Only the two sweeps take
// RushOutColumn (20); the guard, tackle, middle and draw runs take RushInColumn (14).
TEST(RunColumn, RollAndCarrierColumnBySweepOrInside) {
    ColumnFixture f;
    for (int code = PlayCode::SweepLeft; code <= PlayCode::Draw; ++code) {
        f.g.call.PlayCode = code;
        f.g.rng.Script({RollDraw(7, 10)});
        RollRunColumn(f.g);
        EXPECT_EQ(f.g.result.ChartRoll, 7.0f);
        const bool sweep = code == PlayCode::SweepLeft || code == PlayCode::SweepRight;
        EXPECT_EQ(f.g.result.ChartColumn, sweep ? 20.0f : 14.0f) << "code " << code;
    }
}

TEST(RunColumn, HoleBlockerOfEachInsideRunAboveOneHalf) {
    struct Case {
        int code;
        int slot;
    };
    // In the fixture, roster row s stands in offensive slot s, so each slot here is also the row
    // whose Rating1 is set. With the draw 0.51 above one half, the blocker's 3.5 is added to
    // column 10 and the matchup of 40 plays no part, giving 13.5 for every inside run.
    const Case cases[] = {{PlayCode::LeftTackle, 11},
                          {PlayCode::LeftGuard, 9},
                          {PlayCode::Middle, 8},
                          {PlayCode::RightGuard, 10},
                          {PlayCode::RightTackle, 12}};
    for (const auto& c : cases) {
        ColumnFixture f;
        f.offensePlayer(c.slot).num(PF::Rating1) = 3.5f;
        f.g.result.Matchup = 40;
        f.g.call.PlayCode = c.code;
        f.g.result.ChartColumn = 10;
        f.g.rng.Script({0.51f});
        AddHoleBlocking(f.g);
        EXPECT_EQ(f.g.result.ChartColumn, 13.5f) << "code " << c.code;
    }
}

TEST(RunColumn, HalfTheMatchupOtherwise) {
    struct Case {
        int code;
        float r;
        int matchup;
        float added;
    };
    // With the draw at or below one half, or on a sweep or draw whatever the draw, the column
    // gains Matchup / 2, with a tie taken to the nearest even whole number. For example 9 gives
    // 4.5 and so 4, while 10 gives 5.
    const Case cases[] = {
        {PlayCode::LeftGuard, 0.5f, 5, 2},   // 2.5 to even
        {PlayCode::LeftGuard, 0.2f, 7, 4},   // 3.5 to even
        {PlayCode::Middle, 0.0f, -3, -2},    // -1.5 to even
        {PlayCode::SweepLeft, 0.9f, 9, 4},   // sweeps never use the blocker
        {PlayCode::SweepRight, 0.9f, 10, 5}, //
        {PlayCode::Draw, 0.9f, -10, -5},     // nor does the draw
    };
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.PlayCode = c.code;
        f.g.result.Matchup = c.matchup;
        f.g.result.ChartColumn = 10;
        f.g.rng.Script({c.r});
        AddHoleBlocking(f.g);
        EXPECT_EQ(f.g.result.ChartColumn, 10 + c.added)
            << "code " << c.code << " matchup " << c.matchup;
    }
}

TEST(RunColumn, BackfieldBlockingByFormation) {
    struct Case {
        int formation;
        float added;
    };
    // Slots 2, 3, 4 block 1, 2 and 4; the carrier (row 6) blocks 0.5.
    using namespace OffenseSet;
    // Three receivers leave slots 2, 3 and 4 blocking: 1 + 2 + 4 = 7, less the carrier's 0.5, adds
    // 6.5. Four receivers leave slots 2 and 3, adding 2.5. With five or six receivers nothing is
    // added and nothing is subtracted, even though the carrier, row 6, stands in none of the
    // counted slots.
    const Case cases[] = {{ThreeReceivers, 1 + 2 + 4 - 0.5f},
                          {FourReceivers, 1 + 2 - 0.5f},
                          {FiveReceivers, 0},
                          {SixReceivers, 0}};
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.SelectedPlayer = 6;
        f.offensePlayer(2).num(PF::BlockRating) = 1;
        f.offensePlayer(3).num(PF::BlockRating) = 2;
        f.offensePlayer(4).num(PF::BlockRating) = 4;
        f.offensePlayer(6).num(PF::BlockRating) = 0.5f;
        f.offense().OffFormation = c.formation;
        f.g.result.ChartColumn = 10;
        AddBackfieldBlocking(f.g);
        EXPECT_EQ(f.g.result.ChartColumn, 10 + c.added) << "formation " << c.formation;
    }
}

TEST(RunColumn, CarrierInTheBackfieldStillSubtractsHisOwnBlocking) {
    ColumnFixture f;
    f.offense().OffFormation = OffenseSet::FourReceivers;
    f.g.call.SelectedPlayer = 2;
    f.offensePlayer(2).num(PF::BlockRating) = 3;
    f.offensePlayer(3).num(PF::BlockRating) = 1;
    f.g.result.ChartColumn = 10;
    // Slots 2 and 3 block 3 + 1 = 4, and the carrier in row 2 takes his own 3 back off: 10 + 4 - 3
    // = 11. His rating is counted in the sum and then subtracted once.
    AddBackfieldBlocking(f.g);
    EXPECT_EQ(f.g.result.ChartColumn, 11.0f);
}

TEST(RunColumn, TacklerRatingFromTheDefenseTable) {
    ColumnFixture f;
    f.g.result.Tackler = 17;
    // The tackler's Rating1 is read from the defensive team's row 17. The offence's row 17 gets a
    // different rating, so reading the wrong team would show: 10 - 4.5 = 5.5.
    f.defensePlayer(17).num(PF::Rating1) = 4.5f;
    f.offensePlayer(17).num(PF::Rating1) = 1;
    f.g.result.ChartColumn = 10;
    SubtractTacklerRating(f.g);
    EXPECT_EQ(f.g.result.ChartColumn, 5.5f);
}

TEST(RunColumn, DefensiveCallAndAlignment) {
    struct Case {
        int call;
        int alignment;
        float added;
    };
    using namespace Alignment;
    // Each case pairs one defensive call with one alignment and gives the amount ApplyDefenceToRun
    // adds to column 10. The same call adds different amounts against different alignments, as Run
    // against Def435 and Def336 shows.
    const Case cases[] = {
        {DefensiveCall::Run, Def435, -6},    {DefensiveCall::Run, Def336, -2},
        {DefensiveCall::Pass, Def435, 1},    {DefensiveCall::Pass, Def426, 3},
        {DefensiveCall::Kick, Def345, 4},    {DefensiveCall::Prevent, Def345, 6},
        {DefensiveCall::Prevent, Def336, 7},
    };
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.DefensiveCall = c.call;
        f.defense().DefFormation = c.alignment;
        f.g.result.ChartColumn = 10;
        ApplyDefenceToRun(f.g);
        EXPECT_EQ(f.g.result.ChartColumn, 10 + c.added)
            << "call " << c.call << " alignment " << c.alignment;
    }
}

TEST(LookUpRunYards, ColumnBoundedToThirtyAndTakenToEven) {
    struct Case {
        float column;
        float bounded;
        int chartColumn;
        const char* label;
    };
    // A sum of fractional ratings may land one step off a short decimal: the label shows the
    // single's seven digits, not the eight or nine that would read it back exactly.
    const float justAbove = std::nextafter(16.7f, 17.0f);
    // The column is kept within 1..30 and stored unrounded, but the chart is read at that value
    // taken to even. So 12.5 reads column 12 and 13.5 reads 14, and with the fixture chart the
    // gain is the read column less 10.
    const Case cases[] = {{31.4f, 30, 30, "30"},
                          {0.2f, 1, 1, "1"},
                          {-7, 1, 1, "1"},
                          {12.5f, 12.5f, 12, "12.5"},
                          {13.5f, 13.5f, 14, "13.5"},
                          {9, 9, 9, "9"},
                          {justAbove, justAbove, 17, "16.7"}};
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.PlayCode = PlayCode::LeftGuard;
        f.g.result.ChartColumn = c.column;
        f.g.result.ChartRoll = 3;
        f.g.rng.Script({0.5f}); // no breakaway
        LookUpRunYards(f.g);
        EXPECT_EQ(f.g.result.ChartColumn, c.bounded);
        EXPECT_EQ(f.g.result.Gain, c.chartColumn - 10) << "column " << c.column;
        EXPECT_TRUE(f.window.Called(std::string("SetColumnLabel(") + c.label + ")")) << c.label;
    }
}

TEST(LookUpRunYards, ReadsTheRollRow) {
    ColumnFixture f;
    // YardageChart is indexed by column first and roll second. Only the cell at column 12, roll 4
    // is changed, so reading any other cell would give the fixture's 2 yards.
    f.g.tables.YardageChart[12][4] = 33;
    f.g.call.PlayCode = PlayCode::Middle;
    f.g.result.ChartColumn = 12;
    f.g.result.ChartRoll = 4;
    f.g.rng.Script({0.5f});
    LookUpRunYards(f.g);
    EXPECT_EQ(f.g.result.Gain, 33);
}

TEST(LookUpRunYards, DrawAgainstTheBlitz) {
    struct Case {
        int code;
        int blitz;
        float r;
        int gain;
    };
    // Column 15 reads 5 yards; the draw adds NearestEven(R * Blitz * 3 + 0.5).
    const Case cases[] = {{PlayCode::Draw, 4, 0.99f, 5 + 12},
                          {PlayCode::Draw, 1, 0.5f, 5 + 2},
                          {PlayCode::Draw, 2, 0.0f, 5 + 0},
                          {PlayCode::Middle, 4, 0.99f, 5},
                          {PlayCode::Draw, 0, 0.99f, 5}};
    // Only a draw run against a positive blitz makes the extra draw. For example, 0.99 * 4 * 3 +
    // 0.5 = 12.38 gives 12, and 0.5 * 1 * 3 + 0.5 is exactly 2. A draw of 0 leaves the tie 0.5,
    // taken to even as 0. The extra draw comes before the breakaway draw: swapped, the 0.99 case
    // would read 11, not 17.
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.PlayCode = c.code;
        f.g.call.Blitz = c.blitz;
        f.g.result.ChartColumn = 15;
        f.g.result.ChartRoll = 1;
        const bool blitzDraw = c.blitz > 0 && c.code == PlayCode::Draw;
        if (blitzDraw)
            f.g.rng.Script({c.r, 0.5f});
        else
            f.g.rng.Script({0.5f});
        LookUpRunYards(f.g);
        EXPECT_EQ(f.g.result.Gain, c.gain) << "code " << c.code << " blitz " << c.blitz;
        // No scripted value is left over: a draw run against a blitz uses both values, and every
        // other case uses its single value.
        EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u);
    }
}

TEST(LookUpRunYards, BreakawayCapAndGoalLine) {
    struct Case {
        float column;
        float rushLong;
        float breakaway;
        int yardsToGoal;
        int gain;
    };
    // Column 2 reads -8. A draw above 0.99 replaces the chart gain by RushLong taken to the
    // nearest whole number, ties to even (45.5 gives 46). Without a breakaway, a gain above
    // RushLong is cut to it. Any gain beyond the yards to goal becomes that distance plus one: 20
    // yards with 15 to go gives 16, and the 99-yard breakaway with 30 to go gives 31.
    const Case cases[] = {
        {2, 45.4f, 0.995f, 80, 45},  // breakaway from a loss: the carrier's longest run
        {2, 45.5f, 0.995f, 80, 46},  // to even
        {2, 45.0f, 0.99f, 80, -8},   // 0.99 is not above 0.99
        {30, 12.0f, 0.5f, 80, 12},   // capped by the longest run
        {30, 19.9f, 0.5f, 80, 20},   // 20 > 19.9: capped to NearestEven(19.9)
        {30, 20.0f, 0.5f, 80, 20},   //
        {30, 99.0f, 0.5f, 15, 16},   // one yard into the end zone
        {30, 99.0f, 0.5f, 20, 20},   // exactly to the goal line: no touchdown yet
        {25, 99.0f, 0.995f, 30, 31}, // breakaway beyond the goal
    };
    for (const auto& c : cases) {
        ColumnFixture f;
        f.g.call.PlayCode = PlayCode::RightGuard;
        f.offensePlayer(2).num(PF::RushLong) = c.rushLong;
        f.g.state.YardsToGoal = c.yardsToGoal;
        f.g.result.ChartColumn = c.column;
        f.g.result.ChartRoll = 5;
        f.g.rng.Script({c.breakaway});
        LookUpRunYards(f.g);
        EXPECT_EQ(f.g.result.Gain, c.gain) << "column " << c.column << " long " << c.rushLong;
    }
}
