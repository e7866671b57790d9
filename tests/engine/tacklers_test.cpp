/*
 * Checks how a run tackler and a pass defender are picked. A roll of 1 to 100 is read against a
 * play's cumulative chart row for the defence's formation, and the first slot whose share reaches
 * the roll is taken; for runs, a rating test then redraws low-rated tacklers. Scripted draws fix
 * each roll, and ScriptedLeft shows how many draws a pick used. Option plays skip the chart and
 * pick any of the twelve places evenly.
 */
#include "game/engine/tacklers.h"
#include "running_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace running_fixture;

namespace {

// Fills one play's cumulative shares for slots 1 to 12 in one formation's column; shares[0]
// belongs to slot 1.
void SetRunRow(Game& g, int play, int formation, const std::array<float, 12>& shares) {
    for (int s = 1; s <= 12; ++s) g.tables.RunDefenderChart[play][s][formation] = shares[s - 1];
}

} // namespace

TEST(PickRunTackler, TakesFirstSlotReachingTheRoll) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::LeftGuard;
    SetRunRow(g, PlayCode::LeftGuard, 1, {10, 25, 25, 60, 70, 80, 85, 90, 95, 97, 99, 100});
    struct Case {
        int roll;
        int slot;
    };
    // Roll 26 passes slot 2 (25) and slot 3, whose share ties at 25, and lands on slot 4 (60), so
    // a slot repeating the previous share is never chosen.
    const Case cases[] = {{1, 1},  {10, 1}, {11, 2},  {25, 2},  {26, 4},
                          {60, 4}, {61, 5}, {99, 11}, {100, 12}};
    for (const auto& c : cases) {
        // The 0.99 feeds the rating test; an empty script afterwards means each pick here takes
        // exactly two draws.
        g.rng.Script({RollDraw(c.roll, 100), 0.99f});
        PickRunTackler(g);
        EXPECT_EQ(g.result.Tackler, 12 + c.slot) << "roll " << c.roll;
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
    }
}

TEST(PickRunTackler, ReadsTheDefenseAlignmentAndLineup) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Draw;
    // With the home side holding the ball, the visitors' formation and lineup are the ones read.
    g.state.Possession = TeamSide::Home; // the visitors defend
    GameTeam& d = g.team[TeamSide::Visitors];
    d.DefFormation = 3;
    d.Lineup.at(2, 3, Unit::Defense) = 20;
    // A share of 0 at slot 1 sends roll 1 to slot 2, whose lineup place in formation 3 was set to
    // 20.
    SetRunRow(g, PlayCode::Draw, 3, {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    g.rng.Script({RollDraw(1, 100), 0.99f});
    PickRunTackler(g);
    EXPECT_EQ(g.result.Tackler, 20);
}

TEST(PickRunTackler, DrawOfZeroRollsZeroAndTakesTheFirstSlot) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Middle;
    SetRunRow(g, PlayCode::Middle, 1, {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    // A draw of 0.0 gives a roll of 0, which slot 1's share of 0 already reaches.
    g.rng.Script({0.0f, 0.99f});
    PickRunTackler(g);
    EXPECT_EQ(g.result.Tackler, 13); // slot 1, whose share of 0 reaches the roll of 0
    g.rng.Script({RollDraw(1, 100), 0.99f});
    PickRunTackler(g);
    EXPECT_EQ(g.result.Tackler, 14);
}

TEST(PickRunTackler, SlotTwelveTakesEveryRollTheRowLeaves) {
    struct Case {
        const char* what;
        int code;
        std::array<float, 12> shares;
        int roll;
        int tackler;
    };
    const std::array<float, 12> hundredOnlyAtTwelve = {5,  10, 15, 20, 25, 30,
                                                       35, 40, 45, 50, 55, 100};
    const std::array<float, 12> endingShort = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 90};
    // Roll 56 passes slot 11's 55 and goes to slot 12; roll 95 passes even slot 12's 90 and still
    // goes to slot 12.
    const Case cases[] = {
        {"row reaching 100 only at slot 12", PlayCode::SweepLeft, hundredOnlyAtTwelve, 56, 24},
        {"row reaching 100 only at slot 12", PlayCode::SweepLeft, hundredOnlyAtTwelve, 80, 24},
        {"row reaching 100 only at slot 12", PlayCode::SweepLeft, hundredOnlyAtTwelve, 100, 24},
        {"row reaching 100 only at slot 12", PlayCode::SweepLeft, hundredOnlyAtTwelve, 55, 23},
        {"row ending short of the roll", PlayCode::SweepRight, endingShort, 95, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", roll " + std::to_string(c.roll));
        Fixture f;
        Game& g = f.g;
        g.call.PlayCode = c.code;
        SetRunRow(g, c.code, 1, c.shares);
        g.rng.Script({RollDraw(c.roll, 100), 0.5f});
        PickRunTackler(g);
        EXPECT_EQ(g.result.Tackler, c.tackler);
    }
}

TEST(PickRunTackler, LowRatedTacklerIsDrawnAgainAboveHisShare) {
    struct Case {
        float rating;
        float r;
        bool redrawn;
    };
    // The test keeps a tackler rated 4, 3, 2 or 1 only when r is at most 0.8, 0.7, 0.6 or 0.5;
    // ratings 5, 0 and 1.5 are kept even at 0.99.
    const Case cases[] = {{4, 0.8f, false},  {4, 0.81f, true},    {3, 0.7f, false},
                          {3, 0.71f, true},  {2, 0.6f, false},    {2, 0.61f, true},
                          {1, 0.5f, false},  {1, 0.51f, true},    {5, 0.99f, false},
                          {0, 0.99f, false}, {1.5f, 0.99f, false}};
    for (const auto& c : cases) {
        Fixture f;
        Game& g = f.g;
        g.call.PlayCode = PlayCode::Middle;
        SetRunRow(g, PlayCode::Middle, 1,
                  {50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
        f.defensePlayer(13).num(PF::Rating1) = c.rating; // slot 1
        // First draw lands on slot 1; a second draw, if made, on slot 2 (rated 5).
        g.rng.Script({RollDraw(10, 100), c.r, RollDraw(90, 100), 0.99f});
        PickRunTackler(g);
        EXPECT_EQ(g.result.Tackler, c.redrawn ? 14 : 13) << "rating " << c.rating << " R " << c.r;
        // A kept first pick leaves the redraw's two scripted values unused.
        EXPECT_EQ(g.rng.ScriptedLeft(), c.redrawn ? 0u : 2u);
    }
}

TEST(PickRunTackler, EndsWhenEveryPlaceIsRatedOne) {
    Fixture f;
    Game& g = f.g;
    // Seeded draws instead of a script: with every place rated 1, each pick must still end despite
    // repeated refusals.
    g.rng.Seed(11);
    g.call.PlayCode = PlayCode::RightTackle;
    for (int row = 13; row <= 24; ++row) f.defensePlayer(row).num(PF::Rating1) = 1;
    for (int i = 0; i < 200; ++i) {
        PickRunTackler(g);
        EXPECT_EQ(g.result.Tackler, 13);
    }
    // Half the draws accepted: about four draws per pick.
    EXPECT_GT(g.rng.Draws(), 200u * 2);
    EXPECT_LT(g.rng.Draws(), 200u * 6);
}

TEST(PickPassDefender, ChartPickByPassPlayWithoutRatingTest) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Streak2; // pass play 13
    g.defense().DefFormation = 2;
    // Shares stay 0 through slot 8, so roll 40 lands on slot 9; its rating of 1 is never tested
    // for a pass.
    for (int s = 1; s <= 12; ++s) g.tables.PassDefenderChart[13][s][2] = s < 9 ? 0 : 100;
    f.defensePlayer(21).num(PF::Rating1) = 1;
    g.rng.Script({RollDraw(40, 100), 0.99f});
    PickPassDefender(g);
    EXPECT_EQ(g.result.CoveringDefender, 21); // slot 9
    EXPECT_EQ(g.rng.ScriptedLeft(), 1u);      // one draw only
}

TEST(PickPassDefender, ChartRollOfZeroTakesTheFirstSlot) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Hook; // pass play 5
    for (int s = 1; s <= 12; ++s) g.tables.PassDefenderChart[5][s][1] = s < 2 ? 0 : 100;
    g.rng.Script({0.0f});
    PickPassDefender(g);
    EXPECT_EQ(g.result.CoveringDefender, 13);
}

TEST(PickPassDefender, OptionPicksAnyPlaceAlike) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Option;
    for (int slot = 1; slot <= 12; ++slot) {
        // RollDraw(slot, 12) makes the draw that yields that place among the twelve.
        g.rng.Script({RollDraw(slot, 12)});
        PickPassDefender(g);
        EXPECT_EQ(g.result.CoveringDefender, 12 + slot);
    }
    g.rng.Script({0.0f});
    PickPassDefender(g);
    EXPECT_EQ(g.result.CoveringDefender, 13); // the roll is kept within 1..12
}
