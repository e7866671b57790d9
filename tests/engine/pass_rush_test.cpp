/*
 * Tests the pass-rush steps. ComputeSackChance draws the rusher's slot, on an option may force the
 * quarterback to run, and otherwise sets a bounded sack chance and draws against it. ResolveSack
 * then moves the ball back and tells the loss. CheckSafety scores a ball left behind a goal line
 * and posts the restart choice, and SafetyRestartsAtOnce decides whether that restart waits for a
 * person. Draws are scripted in the order the engine consumes them, and ScriptedLeft confirms none
 * was skipped or left over.
 */
#include "game/engine/pass_rush.h"

#include "common/numbers.h"
#include "passing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using passing_fixture::Fixture;

namespace {

TEST(ComputeSackChance, ChanceStepByStepAndBounded) {
    struct Case {
        const char* name;
        float sackRating;
        float mobility;
        int hurryUp, shotgun, blitz, playCode;
        float chance;
        const char* shown;
    };
    // Each case is checked at full float precision and as a three-place display. The results show
    // the chance held between 0.01 and 0.3.
    const Case cases[] = {
        // 0.01 - 0.035 - 0.07 is below 0: the least chance.
        {"screen against no rusher", 0, 5, 0, 0, 0, PlayCode::Screen1, 0.01f, ".01"},
        // 0.06 + 0.02 + 0.07 - 0.007 + 0.2 = 0.343: the most.
        {"four blitzers and hurry-up", 40, 1, 1, 0, 4, PlayCode::Hook, 0.3f, ".3"},
        // 0.06 - 0.01 + 0.03 - 0.014 + 0.03 - 0.05
        {"option from the shotgun", 6, 2, 0, 1, 2, PlayCode::Option, 0.046f, ".046"},
        {"hook", 10, 3, 0, 0, 0, PlayCode::Hook, 0.089f, ".089"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        g.call.PlayCode = c.playCode;
        g.call.Blitz = c.blitz;
        g.side[TeamSide::Visitors].HurryUp = c.hurryUp;
        g.side[TeamSide::Visitors].Shotgun = c.shotgun;
        g.team[TeamSide::Visitors].Players[1].num(PF::QBMobility) = c.mobility;
        g.team[TeamSide::Home].Players[13].num(PF::SackRating) = c.sackRating;
        // The first draw picks rusher slot 1. The option adds a mobility roll of 1, which never
        // forces a run. The last draw, 0.99, is above every chance, so no sack follows.
        if (c.playCode == PlayCode::Option)
            g.rng.Script({0.05f, RollDraw(1, 5), 0.99f});
        else
            g.rng.Script({0.05f, 0.99f});
        ComputeSackChance(g);
        EXPECT_FLOAT_EQ(g.result.SackChance, c.chance);
        EXPECT_EQ(FormatPicture(g.result.SackChance, ".###"), c.shown);
        EXPECT_EQ(g.result.SackFlag, 0);
        EXPECT_EQ(g.result.QBForcedRun, 0);
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
    }
}

TEST(ComputeSackChance, SackWhenTheDrawIsAtMostTheChance) {
    // Returns whether the draw r sacks against a rating-10 rusher and reports the chance that was
    // computed. The chance is the same in each new fixture, so the second and third calls can
    // probe the value read in the first.
    auto sacked = [](float r, float* chance) {
        Fixture f;
        f.g.team[TeamSide::Home].Players[13].num(PF::SackRating) = 10;
        f.g.rng.Script({0.05f, r});
        ComputeSackChance(f.g);
        *chance = f.g.result.SackChance;
        return f.g.result.SackFlag == 1;
    };
    float chance = 0;
    EXPECT_FALSE(sacked(0.99f, &chance));
    // A draw equal to the chance still sacks, while the next float above it does not, so the test
    // is "draw at most chance".
    EXPECT_TRUE(sacked(chance, &chance));
    EXPECT_FALSE(sacked(std::nextafter(chance, 1.0f), &chance));
}

TEST(ComputeSackChance, RusherSlotByDraw) {
    struct Case {
        float r, r2;
        int slot;
    };
    // Some first draws name a slot outright (0.03 gives 4, 0.05 gives 1, 0.92 gives 12). Others
    // need a second roll over a band of slots: a 3 of 4, a 6 of 7, a 9 of 12. An r2 of -1 marks
    // the cases with no second draw.
    const Case cases[] = {{0.03f, -1, 4},
                          {0.05f, -1, 1},
                          {0.2f, RollDraw(3, 4), 3},
                          {0.5f, RollDraw(6, 7), 6},
                          {0.92f, -1, 12},
                          {0.97f, RollDraw(9, 12), 9}};
    for (const Case& c : cases) {
        Fixture f;
        if (c.r2 < 0)
            f.g.rng.Script({c.r, 0.99f});
        else
            f.g.rng.Script({c.r, c.r2, 0.99f});
        ComputeSackChance(f.g);
        // Defence rows start at 13 in the fixture, so slot 4 is row 16.
        EXPECT_EQ(f.g.result.PassRusher, 12 + c.slot) << "R " << c.r; // row of that slot
        EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u);
    }
}

TEST(ComputeSackChance, OptionForcesAMobileQuarterbackToRun) {
    struct Case {
        float mobility;
        int roll;
        bool forced;
    };
    // A run is forced at mobility 5 with a roll of 4 or more, or at mobility 4 only with a 5. At
    // mobility 3 even a 5 does not force it.
    const Case cases[] = {{5, 4, true}, {5, 3, false}, {4, 5, true}, {4, 4, false}, {3, 5, false}};
    for (const Case& c : cases) {
        // The trace reads as mobility then roll, for example 54.
        SCOPED_TRACE(c.mobility * 10 + c.roll);
        Fixture f;
        Game& g = f.g;
        g.call.PlayCode = PlayCode::Option;
        g.call.SelectedPlayer = 7;
        g.result.SackChance = 0.123f; // left from an earlier pass
        g.team[TeamSide::Visitors].Players[1].num(PF::QBMobility) = c.mobility;
        g.rng.Script({0.05f, RollDraw(c.roll, 5), RollDraw(2, 7), 0.99f});
        ComputeSackChance(g);
        if (c.forced) {
            EXPECT_EQ(g.result.QBForcedRun, 1);
            EXPECT_EQ(g.call.PlayCode, PlayCode::LeftTackle);
            EXPECT_EQ(g.call.SelectedPlayer, 1);
            EXPECT_EQ(g.screen.DisplayText, "V1 Vis1 forced to run.");
            // The forced run returns before the sack chance is set, so the value from the earlier
            // pass remains and the final sack draw stays unused.
            EXPECT_FLOAT_EQ(g.result.SackChance, 0.123f);
            EXPECT_EQ(g.rng.ScriptedLeft(), 1u); // no sack is drawn
        } else {
            EXPECT_EQ(g.result.QBForcedRun, 0);
            EXPECT_EQ(g.call.PlayCode, PlayCode::Option);
            EXPECT_EQ(g.call.SelectedPlayer, 7);
            EXPECT_EQ(g.screen.DisplayText, "");
        }
    }
}

TEST(ResolveSack, TellsTheLossAndMovesTheBallBack) {
    struct Case {
        int side, ball, column, loss, newBall;
    };
    // The chart column sets the loss, which is told capped at 12 and at least 1. The ball is then
    // held at 1 or 109 rather than reaching a goal line: 7 - 7 stops at 1, and 103 + 7 stops at
    // 109, while the told loss stays 7.
    const Case cases[] = {
        {TeamSide::Visitors, 40, 17, 7, 33},   {TeamSide::Home, 60, 17, 7, 67},
        {TeamSide::Visitors, 40, 30, 12, 28},  // 20 on the chart is told as 12
        {TeamSide::Visitors, 40, 5, 1, 39},    // a gain on the chart is a loss of 1
        {TeamSide::Visitors, 40, 200, 12, 28}, // a column beyond the chart reads its last
        {TeamSide::Visitors, 7, 17, 7, 1},     // on the own goal line: the 1
        {TeamSide::Home, 103, 17, 7, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball * 1000 + c.column);
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.options.SoundOn = 1;
        g.offense().Players[1].num(PF::SackLossColumn) = static_cast<float>(c.column);
        // Rusher row 20 is named by surname only, from the side without the ball.
        g.result.PassRusher = 20;
        g.rng.Script({0.5f});
        // ResolveSack returns false in every one of these cases.
        EXPECT_FALSE(ResolveSack(g));
        EXPECT_EQ(g.result.SackLoss, c.loss);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        // The distance to the goal follows the ball.
        EXPECT_EQ(g.state.YardsToGoal, c.side == TeamSide::Visitors ? 110 - c.newBall : c.newBall);
        EXPECT_EQ(g.result.SackFlag, 1);
        EXPECT_EQ(g.result.PassOutcome, PassOutcome::Sacked);
        EXPECT_EQ(f.window.TimesCalled("Beep"), 1);
        const std::string who = c.side == TeamSide::Visitors ? "V1 Vis1 is sacked by Home20"
                                                             : "H1 Home1 is sacked by Vis20";
        EXPECT_EQ(g.screen.DisplayText, who + " for a loss of " + std::to_string(c.loss));
    }
}

struct SafetyCase {
    const char* name;
    int sacked;           // the side scored against
    int ball;             // where the sack left the ball
    int role;             // ComputerRole
    PendingChoice choice; // posted
    const char* message;
};

// Two points go to the other side, and the log's first row gets the code "8" and the scorer's
// name. When the side scored against is a person, three restart options are offered; when it is
// the computer, it elects to receive and only OK is shown. The visitors' message carries a space
// after the line break that the home message lacks.
TEST(CheckSafety, ScoresAndAsksTheSideScoredAgainst) {
    const SafetyCase cases[] = {
        {"visitors, human", TeamSide::Visitors, -2, ComputerRole::HumanBothOffenses,
         PendingChoice::SafetyChoice, "\r\n Safety touch"},
        {"visitors, human home", TeamSide::Visitors, -1, ComputerRole::ComputerHome,
         PendingChoice::SafetyChoice, "\r\n Safety touch"},
        {"home, human", TeamSide::Home, 112, ComputerRole::HumanBothOffenses,
         PendingChoice::SafetyChoice, "\r\nSafety touch"},
        {"home, human visitors", TeamSide::Home, 111, ComputerRole::ComputerVisitors,
         PendingChoice::SafetyChoice, "\r\nSafety touch"},
        {"visitors, computer", TeamSide::Visitors, -2, ComputerRole::ComputerVisitors,
         PendingChoice::SafetyComputerReceives,
         "\r\n Safety touch\r\nThey elect to receive kickoff - click OK"},
        {"home, computer", TeamSide::Home, 115, ComputerRole::ComputerHome,
         PendingChoice::SafetyComputerReceives,
         "\r\n Safety touch\r\nThey elect to receive kickoff - click OK"},
    };
    for (const SafetyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        g.state.Possession = c.sacked;
        g.state.BallPosition = c.ball;
        g.state.Score[TeamSide::Visitors] = 7;
        g.state.Score[TeamSide::Home] = 3;
        ASSERT_TRUE(CheckSafety(g));
        const int scoring = OtherSide(c.sacked);
        EXPECT_EQ(g.state.Score[scoring], scoring == TeamSide::Visitors ? 9 : 5);
        EXPECT_EQ(g.state.Score[c.sacked], c.sacked == TeamSide::Visitors ? 7 : 3);
        EXPECT_EQ(g.state.ScoringPlays, 1);
        EXPECT_EQ(f.Log(1, 1), "8");
        EXPECT_EQ(f.Log(1, 2), g.team[scoring].Name);
        for (int col = 3; col <= 7; ++col) EXPECT_EQ(f.Log(1, col), "");
        EXPECT_EQ(g.state.PendingChoice, c.choice);
        EXPECT_EQ(g.screen.DisplayText, c.message);
        // The side scored against holds the ball until its choice is carried out: "Kickoff"
        // and "Take at 35" are its own, and the computer's "receive" hands the kick over.
        EXPECT_EQ(g.state.Possession, c.sacked);
        EXPECT_TRUE(f.window.Called("HideDefensePanel"));
        EXPECT_TRUE(f.window.Called("ShowOptionsFrame"));
        if (c.choice == PendingChoice::SafetyChoice) {
            EXPECT_EQ(g.panels.OfferedOptions(),
                      (std::vector<std::string>{"Kickoff", "Opponent KO", "Take at 35"}));
        } else {
            EXPECT_TRUE(f.window.Called("ShowOkOnly"));
        }
    }
}

TEST(CheckSafety, NoSafetyOnOrInsideTheGoalLines) {
    // Only a ball below 0 or beyond 110 is a safety, so 0 and 110 themselves score nothing.
    for (int ball : {0, 1, 55, 109, 110}) {
        Fixture f;
        f.g.state.BallPosition = ball;
        EXPECT_FALSE(CheckSafety(f.g));
        EXPECT_EQ(f.g.state.ScoringPlays, 0);
        EXPECT_EQ(f.g.screen.DisplayText, "");
    }
}

TEST(CheckSafety, RestartIsLeftToTheEndOfTheHalf) {
    // With nobody to answer the restart is carried out at once, except when the play has just
    // run out the half: the second-half kickoff comes instead.
    Fixture f;
    Game& g = f.g;
    // With the computer on both sides, quarter 3 at zero seconds does not restart at once.
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.state.Quarter = 3;
    g.state.QuarterSeconds = 0;
    EXPECT_FALSE(SafetyRestartsAtOnce(g));
    g.state.BallPosition = -2;
    ASSERT_TRUE(CheckSafety(g));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyComputerReceives);
    // The pending choice is still posted, and possession stays with the visitors, the side scored
    // against.
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);

    g.state.Quarter = 2; // a period ended, not the half
    EXPECT_TRUE(SafetyRestartsAtOnce(g));
    g.options.ComputerRole = ComputerRole::ComputerHome;
    EXPECT_FALSE(SafetyRestartsAtOnce(g)); // a person presses OK
    // An automatic season restarts at once even when a person would otherwise press OK.
    g.screen.AutoSeason = 1;
    EXPECT_TRUE(SafetyRestartsAtOnce(g));
}

} // namespace
