/*
 * Tests the game clock and the end-of-period handling: how many seconds a play charges from its
 * play code, kick type, pass outcome, gain and the hurry-up flag of the side with the ball; how a
 * play that runs past 900 seconds closes the quarter; and how half time, game over and overtime
 * are announced, drawn and logged. Each test gets a fresh Game from ClockTest, with a
 * RecordingWindow that records every window call by name so tests can check both which calls
 * happen and their exact order. Rolls are scripted through g->rng, so each expected number of
 * seconds is fixed, and the count of draws can be checked.
 */
#include "game/engine/clock.h"
#include "game/engine/game.h"
#include "game/engine/period_ends.h"
#include "recording_window.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holding the Game in a unique_ptr lets a test swap in a fresh Game and call SetUp again, which
// PlayRunningPastTheEndOfThePeriod does for each of its cases.
struct ClockTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
        // SetUp gives the visitors the ball in quarter 1 with ten to go; with NoOvertime, a level
        // score at the end of regulation ends the game instead of starting overtime.
        g->state.Possession = TeamSide::Visitors;
        g->state.Quarter = 1;
        g->state.YardsToGo = 10;
        g->options.OvertimeRule = OvertimeRule::NoOvertime;
    }

    // Runs the clock for one play with the roll scripted; returns the seconds charged.
    int Charge(int playCode, int kickType, int outcome, int gain, bool hurryUp, float r) {
        // Starting from quarter 1 at zero seconds makes the returned QuarterSeconds exactly the
        // seconds this one play charged, and since the table's largest charge is 28, no row comes
        // near the 900-second end of a quarter.
        g->state.Quarter = 1;
        g->state.QuarterSeconds = 0;
        g->call.PlayCode = playCode;
        g->call.KickType = kickType;
        g->result.PassOutcome = outcome;
        g->result.Gain = gain;
        // Only the possessing side's HurryUp flag is written, because the other side's flag has no
        // effect on the pace (see OnlyTheSideWithTheBallSetsThePace).
        g->side[g->state.Possession].HurryUp = hurryUp ? 1 : 0;
        // Exactly one roll is queued, and the loop in SecondsByPlayAndPace asserts the queue is
        // empty before each row, so every play in the table must consume its single roll.
        g->rng.Script({r});
        RunGameClock(*g);
        return g->state.QuarterSeconds;
    }

    // The play-by-play file is read in binary mode, so the "\r\n" pairs are compared exactly as
    // they were written.
    std::string ReadLog() const {
        std::ifstream in(g->options.PlayByPlayFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Rolls: R = 0 gives roll 1, R = 0.999 the top of the range.
TEST_F(ClockTest, SecondsByPlayAndPace) {
    struct Case {
        const char* what;
        int playCode, kickType, outcome, gain;
        bool hurryUp;
        float r;
        int seconds;
    };
    // Rows that differ in only one input show that input's effect: the LeftTackle run at R = 0
    // charges 22 seconds without hurry-up and 6 with it, and a punt at R = 0.999 charges 28
    // without hurry-up and 10 with it. A hurry-up field goal is 6 seconds, the same as the field
    // goal without hurry-up.
    const Case cases[] = {
        {"run low", PlayCode::LeftGuard, 0, 0, 4, false, 0.0f, 22},
        {"run high", PlayCode::Draw, 0, 0, 4, false, 0.999f, 26},
        {"complete high", PlayCode::Screen1, 0, PassOutcome::Complete, 8, false, 0.999f, 28},
        {"intercepted low", PlayCode::Streak1, 0, PassOutcome::Intercepted, 0, false, 0.0f, 23},
        {"incomplete high", PlayCode::Dump2, 0, PassOutcome::Incomplete, 0, false, 0.999f, 24},
        {"sacked high", PlayCode::Dump2, 0, PassOutcome::Sacked, -7, false, 0.999f, 26},
        {"kickoff", PlayCode::Kick, KickType::Kickoff, 0, 0, false, 0.999f, 15},
        {"punt", PlayCode::Kick, KickType::Punt, 0, 0, false, 0.0f, 22},
        {"punt high", PlayCode::Kick, KickType::Punt, 0, 0, false, 0.999f, 28},
        {"field goal", PlayCode::Kick, KickType::FieldGoal, 0, 0, false, 0.999f, 6},
        {"hurry-up run", PlayCode::LeftTackle, 0, 0, 40, false, 0.0f, 22},
        {"hurry-up run", PlayCode::LeftTackle, 0, 0, 40, true, 0.0f, 6},
        {"hurry-up punt", PlayCode::Kick, KickType::Punt, 0, 0, true, 0.999f, 10},
        {"hurry-up field goal", PlayCode::Kick, KickType::FieldGoal, 0, 0, true, 0.0f, 6},
        {"hurry-up incomplete", PlayCode::Screen2, 0, PassOutcome::Incomplete, 0, true, 0.0f, 5},
        {"hurry-up out complete", PlayCode::Out1, 0, PassOutcome::Complete, 12, true, 0.0f, 4},
        // A completed Out pass of 35 yards: 5 + roll - 2 + 3.
        {"hurry-up long out", PlayCode::Out2, 0, PassOutcome::Complete, 35, true, 0.999f, 11},
        {"hurry-up long hook", PlayCode::Hook, 0, PassOutcome::Complete, 30, true, 0.0f, 9},
        {"hurry-up long pick", PlayCode::Post1, 0, PassOutcome::Intercepted, 30, true, 0.0f, 9},
    };
    for (const Case& c : cases) {
        // A roll left over from the previous row would shift every later roll, so the check runs
        // before each play.
        ASSERT_EQ(g->rng.ScriptedLeft(), 0u) << "every play draws one roll";
        EXPECT_EQ(Charge(c.playCode, c.kickType, c.outcome, c.gain, c.hurryUp, c.r), c.seconds)
            << c.what;
    }
}

TEST_F(ClockTest, OnlyTheSideWithTheBallSetsThePace) {
    // The visitors have the ball from SetUp. The charge below is the 22 seconds that the table
    // gives a play without hurry-up at R = 0.
    g->side[TeamSide::Home].HurryUp = 1; // the defence's box means nothing
    g->call.PlayCode = 4;
    g->rng.Script({0.0f});
    RunGameClock(*g);
    EXPECT_EQ(g->state.QuarterSeconds, 22);
}

TEST_F(ClockTest, AFixedTwentySecondsDrawsNothing) {
    // PlayCode 12 with no pass outcome costs a flat 20 seconds. Comparing the draw count before
    // and after the clock runs proves that no roll is taken.
    g->call.PlayCode = 12;
    g->result.PassOutcome = PassOutcome::None;
    const auto draws = g->rng.Draws();
    RunGameClock(*g);
    EXPECT_EQ(g->rng.Draws(), draws);
    EXPECT_EQ(g->state.QuarterSeconds, 20);
}

TEST_F(ClockTest, PlayRunningPastTheEndOfThePeriod) {
    struct Case {
        const char* what;
        int quarter, possession, penaltyOnPlay, possessionSecondsBefore;
        int quarterAfter, quarterSeconds, clockMinutes, clockSeconds, possessionSeconds;
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    // Both rows start at 890 seconds with a 26-second roll. In the first row the quarter ends:
    // quarter 2 becomes 3, the seconds reset to 0, and the possessing side is credited only the 10
    // seconds left (100 to 110). In the second row, a penalty on the play holds quarter 4 at 899,
    // shown as 14:59, and credits the 9 seconds from 890 to 899.
    const Case cases[] = {
        {"the period ends at 900 and charges only the seconds left", 2, V, 0, 100, 3, 0, 0, 0, 110},
        {"a penalty still to be settled holds the clock at 899", 4, H, 1, 0, 4, 899, 14, 59, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have moved the quarter and the tallies, so a new Game is built.
        // SetUp then re-wires the window, and the case's fields are set after it.
        g = std::make_unique<Game>(); // a fresh game for each case
        SetUp();
        g->state.Quarter = c.quarter;
        g->state.QuarterSeconds = 890;
        g->state.Possession = c.possession;
        g->penalty.PenaltyOnPlay = c.penaltyOnPlay;
        g->tally[c.possession].PossessionSeconds = c.possessionSecondsBefore;
        g->call.PlayCode = 1;
        g->rng.Script({0.999f}); // 26 seconds
        RunGameClock(*g);
        EXPECT_EQ(g->state.Quarter, c.quarterAfter);
        EXPECT_EQ(g->state.QuarterSeconds, c.quarterSeconds);
        EXPECT_EQ(g->state.ClockMinutes, c.clockMinutes);
        EXPECT_EQ(g->state.ClockSeconds, c.clockSeconds);
        EXPECT_EQ(g->tally[c.possession].PossessionSeconds, c.possessionSeconds);
        // Clock time is credited to the side with the ball alone. The other side's tally, which a
        // fresh Game starts at 0, must stay 0.
        EXPECT_EQ(g->tally[OtherSide(c.possession)].PossessionSeconds, 0);
    }
}

TEST_F(ClockTest, ThePenaltyFlagOfAnEarlierPlayDoesNotHoldTheNextKick) {
    // The earlier play's penalty was enforced and left the flag set.
    g->penalty.PenaltyOnPlay = 1;
    // The flag is cleared once the play runs, so the 22-second punt from 895 is not held at 899
    // and runs past 900. Quarter 2 ends and the clock resets to 0 in quarter 3, in contrast with
    // the penalty row of PlayRunningPastTheEndOfThePeriod.
    g->state.Quarter = 2;
    g->state.QuarterSeconds = 895;
    g->call.PlayCode = 0;
    g->call.KickType = KickType::Punt;
    BeginSnap(*g);
    g->rng.Script({0.0f});
    RunGameClock(*g);
    EXPECT_EQ(g->penalty.PenaltyOnPlay, 0);
    EXPECT_EQ(g->state.Quarter, 3);
    EXPECT_EQ(g->state.QuarterSeconds, 0);
}

TEST_F(ClockTest, ClockDisplayFields) {
    // The display fields show the elapsed QuarterSeconds as minutes and seconds. 280 + 20 = 300
    // shows as 5:00, and the second 20-second play gives 320, shown as 5:20.
    g->state.QuarterSeconds = 280;
    g->call.PlayCode = 12;
    g->result.PassOutcome = PassOutcome::None; // 20 seconds
    RunGameClock(*g);
    EXPECT_EQ(g->state.ClockMinutes, 5);
    EXPECT_EQ(g->state.ClockSeconds, 0);
    RunGameClock(*g);
    EXPECT_EQ(g->state.ClockMinutes, 5);
    EXPECT_EQ(g->state.ClockSeconds, 20);
}

TEST_F(ClockTest, EndOfPeriodCheck) {
    struct Case {
        const char* what;
        int rule, quarter, seconds, visitors, home;
        int half, over;
    };
    // A quarter number one past the period just played, with zero seconds, marks a period end:
    // quarter 3 at 0 means half time, and quarter 5 at 0 means regulation is over. Rules 0 and 7
    // end a level game just as NoOvertime does. Under PlayOvertime, quarter 5 at 400 seconds is
    // overtime in progress and nothing ends despite the 17-10 score.
    const Case cases[] = {
        {"first quarter over", OvertimeRule::PlayOvertime, 2, 0, 0, 0, 0, 0},
        {"half", OvertimeRule::PlayOvertime, 3, 0, 7, 3, 1, 0},
        {"third quarter under way", OvertimeRule::NoOvertime, 3, 14, 0, 0, 0, 0},
        {"fourth under way", OvertimeRule::NoOvertime, 4, 899, 0, 0, 0, 0},
        {"regulation over", OvertimeRule::NoOvertime, 5, 0, 7, 3, 0, GameOverState::GameOver},
        {"tie, no overtime", OvertimeRule::NoOvertime, 5, 0, 10, 10, 0, GameOverState::GameOver},
        // A kickoff chained after time ran out moves the clock on: the game still ends.
        {"past the end, no overtime", OvertimeRule::NoOvertime, 5, 13, 10, 10, 0,
         GameOverState::GameOver},
        {"unknown rule", 0, 5, 13, 10, 10, 0, GameOverState::GameOver},
        {"rule 7", 7, 5, 0, 10, 10, 0, GameOverState::GameOver},
        {"level after regulation", OvertimeRule::PlayOvertime, 5, 0, 10, 10, 0,
         GameOverState::Overtime},
        {"decided after regulation", OvertimeRule::PlayOvertime, 5, 0, 11, 10, 0,
         GameOverState::GameOver},
        // A score in an overtime period does not end it.
        {"overtime under way", OvertimeRule::PlayOvertime, 5, 400, 17, 10, 0, 0},
        {"overtime still level", OvertimeRule::PlayOvertime, 6, 0, 17, 17, 0,
         GameOverState::Overtime},
        {"overtime decided", OvertimeRule::PlayOvertime, 7, 0, 17, 24, 0, GameOverState::GameOver},
    };
    for (const Case& c : cases) {
        g->options.OvertimeRule = c.rule;
        g->state.Quarter = c.quarter;
        g->state.QuarterSeconds = c.seconds;
        g->state.Score[TeamSide::Visitors] = c.visitors;
        g->state.Score[TeamSide::Home] = c.home;
        // Both fields are preset to non-zero values, so each row proves the check writes both of
        // them, including back to 0.
        g->state.HalfOver = 1; // both are set afresh by every check
        g->state.GameOverState = GameOverState::Overtime;
        CheckEndOfPeriod(*g);
        EXPECT_EQ(g->state.HalfOver, c.half) << c.what;
        EXPECT_EQ(g->state.GameOverState, c.over) << c.what;
    }
}

TEST_F(ClockTest, HalfOverAnnouncesAndPostsTheSecondHalfKickoff) {
    g->options.SoundOn = 1;
    g->state.Quarter = 3;
    g->state.QuarterSeconds = 0;
    // The check returns true when a period ended. Two beeps come with the half-time message, and
    // the pending choice waits for the user's OK before the second-half kickoff.
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    EXPECT_EQ(g->screen.DisplayText, "\r\nHalf Over");
    EXPECT_EQ(window.TimesCalled("Beep"), 2);
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::HalfOver);
    // Slicing the last four calls needs at least four recorded calls. An earlier part of the
    // sequence is checked in HalfOverWithoutSoundDoesNotBeep.
    const std::vector<std::string> tail(window.calls.end() - 4, window.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"HideOffensePanel", "HideDefensePanel",
                                              "ShowOptionsFrame", "ShowOkOnly"}));
}

TEST_F(ClockTest, GameOverShowsTheHintsButLogsOnlyTheMessage) {
    g->options.SoundOn = 1;
    g->options.SavePlayByPlay = 1;
    // TempDir gives the test its own directory for the play-by-play file. The window's last
    // display has the menu hints added, but the log gets only the "Game over!" line.
    TempDir tmp("vud_clock_game_over");
    g->options.PlayByPlayFile = tmp.path("play.sav");
    g->state.Quarter = 5;
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    EXPECT_EQ(g->state.GameOverState, GameOverState::GameOver);
    EXPECT_EQ(window.TimesCalled("Beep"), 3);
    EXPECT_TRUE(window.Called("RefreshScoreboard"));
    EXPECT_TRUE(window.Called("HideOptionsFrame"));
    EXPECT_TRUE(window.Called("EnableCommand(UpdateStats,1)"));
    EXPECT_TRUE(window.Called("HidePlayerLabels"));
    EXPECT_EQ(window.lastDisplay, "\r\nGame over!\r\nUse the Game menu to Exit or play another "
                                  "game.\r\nUse the Statistics menu to view / print or Update "
                                  "stats.");
    EXPECT_EQ(ReadLog(), "\r\nGame over!\r\n");
}

// Only the scoreboard's labels show the finished game, with no draw of the short-yardage flag.
TEST_F(ClockTest, GameOverInAutoSeasonShowsAndSoundsNothing) {
    g->options.SoundOn = 1;
    g->screen.AutoSeason = 1;
    g->state.Quarter = 5;
    g->state.YardsToGo = 1;
    // A roll is scripted with YardsToGo at 1, so any draw of the short-yardage flag during game
    // over would show in the draw count. The expected count is zero.
    g->rng.Script({0.9f});
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    EXPECT_EQ(g->state.GameOverState, GameOverState::GameOver);
    EXPECT_EQ(window.calls, std::vector<std::string>{"RefreshScoreboard"});
    EXPECT_EQ(g->screen.DisplayText, "");
    EXPECT_EQ(g->rng.Draws(), 0u);
}

TEST_F(ClockTest, OvertimeIsKickedOffByTheSideThatKickedOffTheGame) {
    struct Case {
        int secondHalfKicker, kicker, ball;
    };
    // The overtime kicker is the side other than SecondHalfKicker. The ball goes on that kicker's
    // KickoffYardLine counted from its own goal line: 35 for the visitors and 110 - 35 = 75 for
    // the home team.
    const Case cases[] = {{TeamSide::Home, TeamSide::Visitors, 35},
                          {TeamSide::Visitors, TeamSide::Home, 75}};
    for (const Case& c : cases) {
        g->options.KickoffYardLine = 35;
        g->state.SecondHalfKicker = c.secondHalfKicker;
        // Possession starts with SecondHalfKicker and PlayCode starts at 5, so the checks below
        // show that both are overwritten.
        g->state.Possession = c.secondHalfKicker;
        g->call.PlayCode = 5;
        SetUpOvertimeKickoff(*g);
        EXPECT_EQ(g->state.Possession, c.kicker);
        EXPECT_EQ(g->state.BallPosition, c.ball);
        EXPECT_EQ(g->call.PlayCode, 0);
        EXPECT_EQ(g->call.KickType, KickType::Kickoff);
    }
}

TEST_F(ClockTest, ALevelScoreAfterRegulationStartsOvertimeAtOnce) {
    g->options.SoundOn = 1;
    g->options.OvertimeRule = OvertimeRule::PlayOvertime;
    g->options.KickoffYardLine = 35;
    g->state.Quarter = 5;
    g->state.Score[TeamSide::Visitors] = 20;
    g->state.Score[TeamSide::Home] = 20;
    g->state.SecondHalfKicker = TeamSide::Home;
    g->options.SavePlayByPlay = 1;
    TempDir tmp("vud_clock_overtime");
    g->options.PlayByPlayFile = tmp.path("play.sav");
    // Scores of 20-20 at the end of regulation, with overtime on, start overtime within this one
    // call: the quarter stays 5 and GameOverState returns to Playing.
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    // The overtime kickoff ran at once; its own end-of-period check then finds play going on.
    EXPECT_EQ(g->state.Quarter, 5);
    EXPECT_EQ(g->state.GameOverState, GameOverState::Playing);
    // The kickoff runs at once; its own narration follows the announcement.
    EXPECT_EQ(ReadLog().rfind("\r\nOvertime!\r\n", 0), 0u) << ReadLog();
    // The first window call is the scoreboard refresh for the announcement. The last is
    // DrawFormation, which shows the kickoff has already run.
    EXPECT_EQ(window.calls.front(), "RefreshScoreboard");
    EXPECT_EQ(window.calls.back(), "DrawFormation");
    EXPECT_GE(window.TimesCalled("Beep"), 1);
}

TEST_F(ClockTest, NothingEndsInTheMiddleOfAPeriod) {
    g->state.Quarter = 2;
    g->state.QuarterSeconds = 450;
    // At 450 seconds into quarter 2 no period has ended, so the handler returns false and touches
    // the window not at all.
    EXPECT_FALSE(HandleEndOfPeriod(*g));
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(ClockTest, GameOverCallOrder) {
    g->options.SoundOn = 1;
    g->state.Quarter = 5;
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    // The scoreboard and field are redrawn before the three beeps. ShowPlayResult is called twice,
    // once before the panels are hidden and updating stats is enabled, and once after.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"RefreshScoreboard", "DrawField", "Beep", "Beep", "Beep",
                                        "ShowPlayResult", "HideOffensePanel", "HideDefensePanel",
                                        "HideOptionsFrame", "EnableCommand(UpdateStats,1)",
                                        "ShowPlayResult", "HidePlayerLabels"}));
}

TEST_F(ClockTest, HalfOverWithoutSoundDoesNotBeep) {
    g->options.SoundOn = 0;
    g->state.Quarter = 3;
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    // With sound off there are no beeps and, unlike game over, no scoreboard or field redraw. The
    // sequence starts directly with the result display.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"ShowPlayResult", "HideOffensePanel", "HideDefensePanel",
                                        "ShowOptionsFrame", "ShowOkOnly"}));
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::HalfOver);
}

} // namespace
