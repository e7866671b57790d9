/*
 * Tests the computer coach's choices: its offensive formation by side and situation, its hurry-up
 * flag late in a half, extra defensive backs on second and long, and its defensive call with the
 * blitz number that goes with it. Each case builds its own CoachFixture, sets quarter, seconds,
 * down and distance through Situation, and scripts exactly the rolls the choice should draw. The
 * tests then check both the chosen fields and the draw count, so a rule that rolls when it should
 * not shows up as well as a wrong choice.
 */
#include "coach_fixture.h"
#include "game/engine/defensive_call.h"

#include <gtest/gtest.h>

using namespace coach_fixture;

TEST(ChooseOffFormation, ThreeReceiverTeamsKeepTheirSetNineTimesInTen) {
    CoachFixture f;
    Game& g = f.g;
    GameTeam& off = g.offense();
    off.DefaultOffFormation = OffenseSet::ThreeReceivers;
    off.OffFormation = OffenseSet::ThreeReceivers;
    f.Situation(1, 100, 2, 8, 40);
    // At 0.11 the team's default set is kept, and the formation is not redrawn.
    g.rng.Script({0.11f});
    ChooseOffFormation(g);
    EXPECT_EQ(off.OffFormation, OffenseSet::ThreeReceivers);
    EXPECT_FALSE(f.window.Called("DrawFormation"));

    // A first roll of 0.1 lets the situation table apply, and the second roll picks FiveReceivers
    // for second and 8. The formation changed, so it is drawn.
    g.rng.Script({0.1f, 0.2f}); // the tenth time the table applies: second and long
    ChooseOffFormation(g);
    EXPECT_EQ(off.OffFormation, OffenseSet::FiveReceivers);
    EXPECT_TRUE(f.window.Called("DrawFormation"));
}

// The visitors and the home team use swapped thresholds.
TEST(ChooseOffFormation, SituationsBySide) {
    struct Case {
        int side, quarter, down, toGo, margin;
        float r;
        int formation;
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    const int Four = OffenseSet::FourReceivers, Five = OffenseSet::FiveReceivers,
              Six = OffenseSet::SixReceivers;
    // For the visitors leading by 3 with first and 10 in quarter 4, 0.51 gives Four and 0.5 gives
    // Five. For the home team the split lies between 0.09 and 0.11. Rows with r = -1 script
    // nothing and expect no draw: home second and 3 gives Four without a roll.
    const Case cases[] = {
        {V, 4, 1, 10, 3, 0.51f, Four}, {V, 4, 1, 10, 3, 0.5f, Five}, {H, 4, 1, 10, 3, 0.11f, Four},
        {H, 4, 1, 10, 3, 0.09f, Five}, {V, 1, 2, 4, 0, 0.11f, Five}, {V, 1, 2, 4, 0, 0.09f, Six},
        {H, 1, 2, 9, 0, 0.51f, Five},  {H, 1, 2, 9, 0, 0.5f, Six},   {H, 1, 2, 3, 0, -1, Four},
        {H, 1, 3, 3, 0, -1, Five},     {V, 4, 1, 10, 0, -1, Five},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.state.Possession = c.side;
        f.Situation(c.quarter, 100, c.down, c.toGo, 40);
        g.state.Score[c.side] = 10 + c.margin;
        g.state.Score[OtherSide(c.side)] = 10;
        g.offense().OffFormation = OffenseSet::FiveReceivers;
        if (c.r >= 0) g.rng.Script({c.r});
        ChooseOffFormation(g);
        EXPECT_EQ(g.offense().OffFormation, c.formation) << c.side << " " << c.down << " " << c.r;
        EXPECT_EQ(g.rng.Draws(), c.r >= 0 ? 1u : 0u);
    }
}

TEST(SetComputerHurryUp, LateInEachHalfWhenNotLeading) {
    struct Case {
        int role, quarter, seconds, margin, hurryUp;
    };
    // Tied in quarter 2, 781 seconds sets hurry-up and 780 does not. Trailing by 7 in quarter 4
    // the edge is 721 and 720. A 1-point lead, quarter 3 and quarter 5 all leave it off.
    const Case cases[] = {
        {4, 2, 781, 0, 1},  {4, 2, 780, 0, 0}, {4, 2, 890, 1, 0}, {4, 4, 721, -7, 1},
        {4, 4, 720, -7, 0}, {4, 5, 880, 0, 0}, {4, 3, 880, 0, 0}, {1, 4, 800, 0, 1},
        {2, 4, 800, 0, 0}, // the visitors have the ball and are the human's
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        f.Situation(c.quarter, c.seconds, 1, 10, 40);
        g.state.Score[TeamSide::Visitors] = 10 + c.margin;
        g.state.Score[TeamSide::Home] = 10;
        // The home flag starts at 1 and must end at 0. The window box is set to the visitors' new
        // value.
        g.side[TeamSide::Home].HurryUp = 1; // cleared whoever's it is
        SetComputerHurryUp(g);
        EXPECT_EQ(g.side[TeamSide::Visitors].HurryUp, c.hurryUp) << c.quarter << " " << c.seconds;
        EXPECT_EQ(g.side[TeamSide::Home].HurryUp, 0);
        EXPECT_TRUE(f.window.Called("SetHurryUpBox(" + std::to_string(c.hurryUp) + ")"));
    }
}

TEST(AdjustDefFormation, SecondAndFourOrMoreBringsAnExtraBack) {
    struct Case {
        int role, toGo, before, visitorsAfter, homeAfter;
    };
    const int Both = ComputerRole::ComputerBoth, ComputerVisitors = ComputerRole::ComputerVisitors,
              ComputerHome = ComputerRole::ComputerHome;
    using namespace Alignment;
    // Second and 4 or more turns 435 into 426 and 345 into 336. 426 stays as it is, and second and
    // 3 changes nothing. When only one side is the computer's, only that side's alignment changes.
    const Case cases[] = {
        {Both, 4, Def435, Def426, Def426},
        {Both, 4, Def345, Def336, Def336},
        {Both, 4, Def426, Def426, Def426},
        {Both, 3, Def435, Def435, Def435},
        {ComputerVisitors, 9, Def435, Def426, Def435},
        {ComputerHome, 9, Def345, Def345, Def336},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        f.Situation(1, 100, 2, c.toGo, 40);
        g.team[TeamSide::Visitors].DefFormation = c.before;
        g.team[TeamSide::Home].DefFormation = c.before;
        AdjustDefFormation(g);
        EXPECT_EQ(g.team[TeamSide::Visitors].DefFormation, c.visitorsAfter);
        EXPECT_EQ(g.team[TeamSide::Home].DefFormation, c.homeAfter);
    }
}

// The computer defends the visitors' offence (ComputerRole 2).
TEST(ChooseDefensiveCall, RulesByDownDistanceAndRunFrequency) {
    struct Case {
        int down, toGo;
        float runFreq, d, blitzDraw; // blitzDraw -1: no pass call
        int call, blitz;
    };
    // Every row starts from call 7 and blitz 9, so a row that keeps 9 shows its rule set no blitz.
    // In each pass row the blitz equals RollDraw's first argument. Prevent sets blitz 0 on first
    // down but 1 on second and 12.
    const Case cases[] = {
        {1, 11, 0.3f, 0.81f, -1, DefensiveCall::Prevent, 0},
        {1, 11, 0.3f, 0.5f, RollDraw(3, 4), DefensiveCall::Pass, 3},
        {1, 11, 0.3f, 0.05f, -1, DefensiveCall::Run, 9},
        {1, 10, 0.46f, 0.41f, -1, DefensiveCall::Run, 9},
        {1, 10, 0.45f, 0.59f, RollDraw(1, 4), DefensiveCall::Pass, 1},
        {1, 10, 0.41f, 0.61f, -1, DefensiveCall::Run, 9},
        // RF is compared in single precision: 0.4f is not above 0.4f.
        {1, 10, 0.4f, 0.61f, RollDraw(2, 4), DefensiveCall::Pass, 2},
        {2, 2, 0.4f, 0.61f, RollDraw(3, 4), DefensiveCall::Pass, 3},
        {1, 10, 0.3f, 0.91f, -1, DefensiveCall::Prevent, 0},
        {1, 10, 0.3f, 0.42f, -1, 7, 9}, // no rule: the last call stands
        {1, 10, 0.3f, 0.39f, -1, DefensiveCall::Run, 9},
        {1, 5, 0.3f, 0.96f, -1, DefensiveCall::Prevent, 0},
        {2, 12, 0.3f, 0.81f, -1, DefensiveCall::Prevent, 1},
        {2, 6, 0.3f, 0.5f, -1, DefensiveCall::Run, 9},
        {2, 6, 0.3f, 0.51f, RollDraw(4, 4), DefensiveCall::Pass, 4},
        {2, 2, 0.46f, 0.41f, -1, DefensiveCall::Run, 9},
        {2, 2, 0.3f, 0.6f, RollDraw(2, 4), DefensiveCall::Pass, 2},
        {3, 2, 0.3f, 0.99f, -1, DefensiveCall::Kick, 9},
        {3, 1, 0.3f, 0.99f, -1, DefensiveCall::Run, 9},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.options.ComputerRole = ComputerRole::ComputerHome;
        f.Situation(1, 100, c.down, c.toGo, 40);
        g.offense().RunFreq = c.runFreq;
        g.call.DefensiveCall = 7;
        g.call.Blitz = 9;
        g.rng.Script({c.d});
        if (c.blitzDraw >= 0) g.rng.Script({c.blitzDraw});
        ChooseDefensiveCall(g);
        EXPECT_EQ(g.call.DefensiveCall, c.call) << c.down << " " << c.toGo << " " << c.d;
        EXPECT_EQ(g.call.Blitz, c.blitz) << c.down << " " << c.toGo << " " << c.d;
        // An empty queue proves the call drew exactly its scripted rolls. RunFreqInUse records the
        // offence's RunFreq that the rules compared against.
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
        EXPECT_FLOAT_EQ(g.call.RunFreqInUse, c.runFreq);
    }
}

// With the computer on offence no call is made; a stored sneak is left for the dispatch to run,
// so that it is run once.
TEST(ChooseDefensiveCall, MakesNoCallForTheComputersOwnOffenseAndRunsNoSneak) {
    CoachFixture f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerVisitors;
    g.call.DefensiveCall = 7;
    g.call.QBSneak = 1;
    g.call.PlayCode = PlayCode::Middle;
    const int seconds = g.state.QuarterSeconds;
    g.rng.Script({0.99f});
    // Even with no call made, one roll is still drawn. The defensive call, the sneak flag and the
    // clock are all left unchanged.
    ChooseDefensiveCall(g);
    EXPECT_EQ(g.call.DefensiveCall, 7);
    EXPECT_EQ(g.call.QBSneak, 1);
    EXPECT_EQ(g.state.QuarterSeconds, seconds);
    EXPECT_EQ(g.rng.Draws(), 1u);
}
