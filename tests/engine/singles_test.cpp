/*
 * Tests the single-point rules of the kicking engine on the KickingTest fixture. It covers the
 * computer's choice to concede a deep kick, the scoring, logging and restart after a conceded
 * single or a punt through the end zone, and the prompt a human gets. It also covers the
 * end-of-half and full-log edge cases. The table-driven tests call SetUp again for each case, so
 * no state carries from one case to the next. Results are read from game state, the last
 * scoring-log row, per-row statistics and the fixture's record of window calls.
 */
#include "game/engine/singles.h"
#include "kicking_fixture.h"

using namespace kicking_test;

namespace {

using Singles = KickingTest;

// The table marks the depth limit: -5 and 115 are kept, while -6 and 116 are conceded. Tied in the
// fourth quarter, the kick is kept at 451 and 899 seconds but conceded at 450. Overtime ties and
// trailing scores fall back on depth alone.
TEST_F(Singles, ComputerConcedesADeepKickUnlessTiedLateInTheGame) {
    struct Case {
        int spot, quarter, seconds, visitorsScore, homeScore;
        int concede;
    };
    const Case cases[] = {
        {-5, 1, 100, 0, 0, 0},  {-6, 1, 100, 0, 0, 1},  {115, 1, 100, 0, 0, 0},
        {116, 1, 100, 0, 0, 1}, {-20, 4, 451, 3, 3, 0}, {130, 4, 899, 3, 3, 0},
        {-20, 4, 450, 3, 3, 1}, {-20, 5, 600, 3, 3, 1}, // overtime: the depth decides
        {-20, 4, 800, 3, 4, 1}, {-1, 4, 800, 3, 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        g.state.BallPosition = c.spot;
        g.state.Quarter = c.quarter;
        g.state.QuarterSeconds = c.seconds;
        g.state.Score[TeamSide::Visitors] = c.visitorsScore;
        g.state.Score[TeamSide::Home] = c.homeScore;
        // The flag starts as the opposite of the expected answer, so a case passes only if
        // DecideConcedeSingle writes the flag itself.
        g.kick.ConcedeSingle = 1 - c.concede;
        DecideConcedeSingle(g);
        EXPECT_EQ(g.kick.ConcedeSingle, c.concede) << c.spot << " at " << c.seconds;
    }
}

// After a punt the restart is the receiving side's 25, which is 85 for side 2. After a missed
// field goal it is the try's spot or 35, whichever is farther out. For side 2 it is the try's spot
// or 75, whichever is lower: a try at 30 gives 35, and a try at 80 gives 75.
TEST_F(Singles, ConcededSingleScoresForTheKickerAndRestartsByTheKindOfKick) {
    struct Case {
        int receiving;
        int source;
        int tried; // spot of a missed field goal's try
        int restart;
    };
    const Case cases[] = {
        {1, SingleSource::Punt, 0, 25},
        {2, SingleSource::Punt, 0, 85},
        {1, SingleSource::MissedFieldGoal, 40, 40}, // the spot of the try is farther out
        {1, SingleSource::MissedFieldGoal, 30, 35},
        {2, SingleSource::MissedFieldGoal, 70, 70},
        {2, SingleSource::MissedFieldGoal, 80, 75},
    };
    for (const Case& c : cases) {
        SetUp();
        const int kicking = OtherSide(c.receiving);
        const bool punt = c.source == SingleSource::Punt;
        g.state.Possession = c.receiving;
        // The ball sits deep in the receiving side's end zone, below 0 for side 1 and above 110
        // for side 2.
        g.state.BallPosition = c.receiving == 1 ? -18 : 128;
        g.kick.SingleSource = c.source;
        g.snap.BallPosition = c.tried;
        g.kick.MissedFieldGoalLength = 43;
        g.call.AngledPunt = 1;
        // The computer plays the receiving side, so it has the ball after the restart.
        g.options.ComputerRole = c.receiving;
        ConcedeSingle(g);
        SCOPED_TRACE(std::to_string(c.receiving) + " from " + std::to_string(c.tried));
        EXPECT_EQ(g.screen.DisplayText, " Single Point Conceded.");
        EXPECT_EQ(g.state.Score[kicking], 1);
        EXPECT_EQ(g.state.Score[c.receiving], 0);
        const std::string tag = kicking == 1 ? "V" : "H";
        const std::string name = kicking == 1 ? "Visitors" : "Home";
        // A punt single logs code 6 and credits the punter. A missed field goal logs code 5, its
        // length of 43 and the kicker.
        EXPECT_EQ(LastLogRow(),
                  punt ? (std::vector<std::string>{"6", name, "1", "100", "", tag + "Punter", ""})
                       : (std::vector<std::string>{"5", name, "1", "100", "43", tag + "Foot", ""}));
        EXPECT_EQ(Stat(kicking, PunterRow, SC::PuntSingles), punt ? 1 : 0);
        EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::FieldGoalSingles), punt ? 0 : 1);
        EXPECT_EQ(g.state.Possession, c.receiving);
        EXPECT_EQ(g.state.BallPosition, c.restart);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        EXPECT_EQ(g.state.YardsToGoal, c.receiving == 1 ? 110 - c.restart : c.restart);
        EXPECT_EQ(g.call.AngledPunt, 0);
        EXPECT_TRUE(window.Called("ShowDefensePanel")); // the computer has the ball
    }
}

// At the end of the half, the half-over message and the pending choice must each appear exactly
// once.
TEST_F(Singles, ConcededSingleAtTheEndOfTheHalfEndsItOnce) {
    g.state.Possession = TeamSide::Home;
    g.state.BallPosition = 125;
    g.state.Quarter = 3;
    g.state.QuarterSeconds = 0; // the clock ran out on the kick
    g.kick.SingleSource = SingleSource::Punt;
    ConcedeSingle(g);
    EXPECT_EQ(Occurrences("Half Over"), 1);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
    EXPECT_FALSE(window.Called("ShowOffensePanel"));
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 1);
    // The punt began in the second quarter: its single is scored there, at its end.
    EXPECT_EQ(LastLogRow()[2], "2");
    EXPECT_EQ(LastLogRow()[3], "900");
}

// A punt that runs the fourth quarter out and goes through the end zone scores its single in
// the fourth quarter; without overtime the game is then over.
TEST_F(Singles, PuntSingleOnTheLastPlayOfTheGame) {
    g.state.Possession = TeamSide::Home;
    g.state.BallPosition = -25;
    // The quarter counter is already past the kick. The expected row shows the single logged in
    // quarter 4 at 900 seconds.
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0; // the clock ran out on the punt
    PuntThroughEndZoneSingle(g);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 1);
    EXPECT_EQ(LastLogRow(),
              (std::vector<std::string>{"6", "Visitors", "4", "900", "", "VPunter", ""}));
}

TEST_F(Singles, HumanIsAskedToConcedeOrReturn) {
    g.state.Possession = TeamSide::Visitors;
    g.state.BallPosition = -10;
    // A human receives, so the engine only posts the choice and offers the two options.
    AskConcedeOrReturn(g);
    EXPECT_EQ(g.screen.DisplayText, "  Return punt or concede single point?");
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConcedeOrReturn);
    for (const char* call :
         {"HideDefensePanel", "HideOffensePanel", "DisablePlayButtons", "ShowOptionsFrame"})
        EXPECT_TRUE(window.Called(call)) << call;
    EXPECT_TRUE(g.panels.optionsVisible);
    EXPECT_EQ(g.panels.OfferedOptions(), (std::vector<std::string>{"Concede", "Return"}));
    // Nothing moves before the answer.
    EXPECT_EQ(g.state.BallPosition, -10);
    EXPECT_EQ(g.state.Score[TeamSide::Home], 0);
}

TEST_F(Singles, PuntThroughTheEndZoneRestartsAtTheTwentyFive) {
    for (int receiving : {TeamSide::Visitors, TeamSide::Home}) {
        SetUp();
        const int punting = OtherSide(receiving);
        g.state.Possession = receiving;
        g.state.BallPosition = receiving == 1 ? -25 : 135;
        g.call.AngledPunt = 1;
        g.options.ComputerRole = receiving;
        PuntThroughEndZoneSingle(g);
        EXPECT_EQ(g.screen.DisplayText, "\r\nKicked through the endzone for a single point");
        EXPECT_EQ(g.state.Score[punting], 1);
        EXPECT_EQ(LastLogRow()[1], punting == 1 ? "Visitors" : "Home");
        EXPECT_EQ(LastLogRow()[5], punting == 1 ? "VPunter" : "HPunter");
        EXPECT_EQ(g.state.BallPosition, receiving == 1 ? 25 : 85);
        // Both sides restart 25 yards from their own goal line, so the distance to goal is 110 -
        // 25 = 85 either way.
        EXPECT_EQ(g.state.YardsToGoal, 85);
        EXPECT_EQ(g.call.AngledPunt, 0);
        // The computer has the ball: the options frame goes too.
        EXPECT_TRUE(window.Called("HideOptionsFrame"));
        EXPECT_TRUE(window.Called("ShowDefensePanel"));
    }
}

TEST_F(Singles, SingleBeyondAFullScoringLogStillCounts) {
    // The log is already full. The score still rises, but the row count stays at its capacity.
    g.state.ScoringPlays = ScoringLogRows;
    g.state.Possession = TeamSide::Home;
    g.state.BallPosition = 125;
    g.kick.SingleSource = SingleSource::Punt;
    ConcedeSingle(g);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 1);
    EXPECT_EQ(g.state.ScoringPlays, ScoringLogRows);
}

} // namespace
