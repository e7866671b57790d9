/*
 * Exercises the try after a touchdown: when the computer goes for two, how a kicked or two-point
 * convert is decided, scored, counted and logged, which row kicks it, and what follows: a kickoff
 * lineup, the end of a period, or an overtime kickoff. Each case resets the fixture with SetUp,
 * stages the touchdown with Touchdown, scripts the generator's draws with Script, runs a convert
 * through FinishKick, and then reads the game's state, screen, stats and log.
 */
#include "game/engine/converts.h"
#include "game/engine/period_ends.h"
#include "kicking_fixture.h"
#include "test_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace kicking_test;

namespace {

// Adds to the kicking fixture a helper that stages a touchdown waiting for its try.
class Converts : public KickingTest {
  protected:
    // A touchdown of the side awaits its convert.
    void Touchdown(int side, int own, int other) {
        g.state.Possession = side;
        g.state.Score[side] = own;
        g.state.Score[OtherSide(side)] = other;
        // Puts the ball past the goal the scoring side attacks: 111 for side 1, -1 for the other.
        g.state.BallPosition = side == 1 ? 111 : -1;
        g.result.TouchdownFlag = 1;
        g.call.PlayCode = 0;
        g.call.KickType = KickType::Convert;
    }
};

// Two is tried only when two points down, in quarter 4, with fewer than 60 of the 900 seconds
// left: 850 leaves 50 and qualifies, 840 leaves 60 and does not. A draw of 0.9 fails either try,
// so only which try was announced is checked.
TEST_F(Converts, ComputerGoesForTwoOnlyToTieInTheLastMinute) {
    struct Case {
        int own, other, quarter, seconds;
        bool two;
    };
    const Case cases[] = {
        {20, 22, 4, 850, true},  {19, 22, 4, 850, false}, {20, 22, 4, 839, false}, // 61 s left
        {20, 22, 4, 840, false}, {20, 22, 3, 850, false}, {22, 20, 4, 850, false},
    };
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            // Starts each case from a fresh game, because the previous case changed the score and
            // the screen.
            SetUp();
            g.options.ComputerRole = side;
            Touchdown(side, c.own, c.other);
            g.state.Quarter = c.quarter;
            g.state.QuarterSeconds = c.seconds;
            Script({0.9f});
            FinishKick(g, ConvertByComputer(g));
            EXPECT_EQ(Shows("Two point convert"), c.two) << c.own << "-" << c.other;
            EXPECT_EQ(Shows("Convert missed!"), !c.two);
        }
    }
}

// The convert is good only when the draw is strictly below the kicker's rate, so a draw equal to
// the rate misses and a rate of 0 never succeeds.
TEST_F(Converts, KickedConvertIsGoodWhenTheRateIsAboveTheDraw) {
    struct Case {
        float rate, draw;
        bool good;
    };
    const Case cases[] = {
        {0.5f, 0.49f, true}, {0.5f, 0.5f, false}, {1.0f, 0.9999f, true}, {0.0f, 0.0f, false}};
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            Touchdown(side, 6, 0);
            Player(side, FieldGoalKickerRow).num(PF::ConvertRate) = c.rate;
            Script({c.draw});
            FinishKick(g, KickConvert(g));
            SCOPED_TRACE(c.draw);
            const std::string tag = side == 1 ? "V" : "H";
            EXPECT_EQ(g.kick.Kicker, FieldGoalKickerRow);
            // The chart records the draw as its roll and the rate as its column, so both can be
            // checked against the case.
            EXPECT_EQ(g.result.ChartRoll, c.draw);
            EXPECT_EQ(g.result.ChartColumn, c.rate);
            EXPECT_EQ(Stat(side, FieldGoalKickerRow, SC::ConvertAttempts), 1);
            EXPECT_EQ(Stat(side, FieldGoalKickerRow, SC::ConvertsGood), c.good ? 1 : 0);
            EXPECT_EQ(g.state.Score[side], c.good ? 7 : 6);
            // A rfind at position 0 that returns 0 means the screen text begins with the expected
            // line.
            EXPECT_EQ(g.screen.DisplayText.rfind(
                          c.good ? "\r\nConvert is good!" : "\r\nConvert missed!", 0),
                      0u);
            EXPECT_EQ(g.state.ScoringPlays, c.good ? 1 : 0);
            if (c.good) {
                // Only a good kick adds a scoring row; its quarter and clock, 1 and 100, come from
                // the fixture's reset.
                EXPECT_EQ(LastLogRow(),
                          (std::vector<std::string>{"3", side == 1 ? "Visitors" : "Home", "1",
                                                    "100", "", tag + "Foot", ""}));
            }
        }
    }
}

// Entries 101 to 172 name row entry - 100, so 108 picks row 8 and 172 row 72. Every other entry,
// including 0, 100 and 173, falls back to the field-goal kicker.
TEST_F(Converts, ConvertKickerEntryNamesRowPlusHundredElseTheFieldGoalKicker) {
    struct Case {
        int entry, kicker;
    };
    const Case cases[] = {{0, FieldGoalKickerRow},     {99, FieldGoalKickerRow},
                          {100, FieldGoalKickerRow},   {101, 1},
                          {108, ConvertSpecialistRow}, {172, 72},
                          {173, FieldGoalKickerRow},   {250, FieldGoalKickerRow}};
    for (const Case& c : cases) {
        g.team[TeamSide::Home].Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists,
                                         Unit::SpecialTeams) = c.entry;
        EXPECT_EQ(ConvertKickerRow(g.team[TeamSide::Home]), c.kicker) << c.entry;
    }
    // The specialist's own rate decides and his columns count.
    g.team[TeamSide::Home].Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists,
                                     Unit::SpecialTeams) = 108;
    // With entry 108 in place, the same try now uses the specialist's rate, stats and log tag.
    Touchdown(TeamSide::Home, 6, 0);
    Script({0.85f}); // below his .9, above the field-goal kicker's .5
    FinishKick(g, KickConvert(g));
    EXPECT_EQ(g.state.Score[TeamSide::Home], 7);
    EXPECT_EQ(Stat(TeamSide::Home, ConvertSpecialistRow, SC::ConvertsGood), 1);
    EXPECT_EQ(LastLogRow()[5], "HConvert");
}

// Saves the play-by-play to a temporary file, so the test can check what reaches the file and what
// stays on screen.
TEST_F(Converts, TwoPointTryIsToldOnceAndLoggedWithTheClock) {
    TempDir tmp("vud_kicking_two_point");
    const std::string file = tmp.path("play.sav");
    g.options.SavePlayByPlay = 1;
    g.options.PlayByPlayFile = file;
    g.options.ComputerRole = TeamSide::Visitors;
    Touchdown(TeamSide::Visitors, 20, 22);
    g.state.Quarter = 4;
    g.state.QuarterSeconds = 850;
    Script({0.5f});
    // With the computer on the visitors, a draw of 0.5 makes the try good: 20 becomes 22 and the
    // computer's kickoff is left pending.
    FinishKick(g, TwoPointConvert(g));
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 22);
    EXPECT_EQ(LastLogRow(), (std::vector<std::string>{"9", "Visitors", "4", "850", "", "", ""}));
    EXPECT_EQ(Occurrences("Two point convert is good!"), 1);
    std::ifstream in(file, std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    // The file is read whole in binary mode, so the exact CR-LF bytes are compared.
    EXPECT_EQ(log.str(), "\r\nTwo point convert is good!\r\n"); // the OK hint is not logged
    EXPECT_TRUE(Shows("\r\nClick on the OK button below to continue"));
    EXPECT_EQ(g.state.KickoffPending, 1);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
    std::remove(file.c_str());

    // The second half checks that a draw of 0.51 fails. The home side is human, so no score is
    // added and no kickoff is left pending.
    SetUp();
    Touchdown(TeamSide::Home, 6, 0);
    Script({0.51f});
    FinishKick(g, TwoPointConvert(g));
    EXPECT_EQ(g.screen.DisplayText.rfind("\r\nTwo point convert is not good!", 0), 0u);
    EXPECT_EQ(g.state.Score[TeamSide::Home], 6);
    EXPECT_EQ(g.state.ScoringPlays, 0);
    EXPECT_EQ(g.state.KickoffPending, 0); // a human side chooses its kickoff
}

// In these cases the scoring side is the computer's when the role equals the side or is 4. Roles 3
// and 1 leave sides 1 and 2 respectively to a human.
TEST_F(Converts, AfterTheTryTheScoringSideLinesUpToKickOff) {
    struct Case {
        int side, role;
        bool computer;
    };
    const Case cases[] = {{1, 3, false}, {2, 1, false}, {1, 1, true}, {2, 4, true}};
    for (const Case& c : cases) {
        SetUp();
        g.options.ComputerRole = c.role;
        Touchdown(c.side, 6, 0);
        // Down is set to 3 so the test can see it reset to 1 for the kickoff.
        g.state.Down = 3;
        Script({0.9f});
        FinishKick(g, KickConvert(g));
        SCOPED_TRACE(std::to_string(c.side) + " role " + std::to_string(c.role));
        EXPECT_EQ(g.result.TouchdownFlag, 0);
        EXPECT_EQ(g.state.Possession, c.side);
        // After the try the scoring side holds the ball at 35 for side 1 or 75 for side 2, 75
        // yards from its goal either way.
        EXPECT_EQ(g.state.BallPosition, c.side == 1 ? 35 : 75);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        EXPECT_EQ(g.state.YardsToGoal, 75);
        if (c.computer) {
            EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
            EXPECT_EQ(g.state.KickoffPending, 1);
            EXPECT_TRUE(window.Called("ShowOkOnly"));
            EXPECT_TRUE(Shows("\r\nClick on the OK button below to continue"));
        } else {
            EXPECT_EQ(g.state.PendingChoice, PendingChoice::KickoffChoice);
            EXPECT_EQ(g.state.KickoffPending, 0);
            EXPECT_TRUE(Shows("\r\nLined up to kickoff.\r\nMake your choice below and click on "
                              "the OK button."));
            EXPECT_EQ(g.panels.OfferedOptions(),
                      (std::vector<std::string>{"Kickoff", "Onside KO"}));
            EXPECT_TRUE(window.Called("DisablePlayButtons"));
            EXPECT_FALSE(window.Called("ShowOkOnly")); // OK waits for a choice
        }
    }
}

TEST_F(Converts, TryOnTheLastPlayOfAPeriodIsFollowedByItsEnd) {
    // The half: no kickoff choice, and no kickoff left pending behind "Half Over".
    g.options.ComputerRole = TeamSide::Visitors;
    Touchdown(TeamSide::Visitors, 6, 0);
    // A quarter of 3 with 0 seconds means the clock has already rolled past the end of quarter 2,
    // so the try is the half's last play.
    g.state.Quarter = 3;
    g.state.QuarterSeconds = 0;
    Script({0.9f});
    FinishKick(g, TwoPointConvert(g));
    EXPECT_TRUE(Shows("Half Over"));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
    EXPECT_EQ(g.state.KickoffPending, 0);
    EXPECT_FALSE(Shows("Click on the OK button"));

    // The end of regulation with the scores different.
    SetUp();
    Touchdown(TeamSide::Home, 6, 0);
    // Quarter 5 at 0 seconds is the end of regulation; the good kick leaves the score at 7-0, not
    // level, so the game ends.
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    Script({0.9f});
    FinishKick(g, KickConvert(g));
    EXPECT_TRUE(Shows("Game over!"));
    EXPECT_FALSE(Shows("Lined up to kickoff."));
    EXPECT_NE(g.state.PendingChoice, PendingChoice::KickoffChoice);

    // Level after regulation with overtime: the overtime kickoff follows at once.
    SetUp();
    g.options.OvertimeRule = OvertimeRule::PlayOvertime;
    Touchdown(TeamSide::Home, 6, 7);
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    // A draw of 0.1 makes the kick good and ties the score at 7-7, so with overtime on the
    // overtime kickoff runs at once.
    Script({0.1f});
    FinishKick(g, KickConvert(g));
    EXPECT_EQ(g.state.Score[TeamSide::Home], 7);
    EXPECT_TRUE(Shows("KO is")); // the kickoff clears what was shown before it
    EXPECT_EQ(g.state.Quarter, 5);
    EXPECT_GT(g.state.QuarterSeconds, 0);
    EXPECT_FALSE(Shows("Lined up to kickoff."));
}

TEST_F(Converts, OvertimeKickoffReturnedForATouchdownLeavesItsOwnKickoffPending) {
    // Regulation ends level on a convert; the overtime kickoff is returned all the way, and the
    // computer's convert after it sets up the next kickoff, which the loop must still kick.
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.options.OvertimeRule = OvertimeRule::PlayOvertime;
    // Kickoff and return settings chosen with the scripted zero draws so the overtime kickoff is
    // run back for a touchdown.
    g.options.KickoffYardLine = 45;
    g.state.SecondHalfKicker = TeamSide::Visitors; // the home team kicked off the game
    Touchdown(TeamSide::Visitors, 6, 7);
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    // The home kicker's kickoff column and the visitors' return columns, read together with the
    // scripted zero draws, carry the return the full length.
    Player(TeamSide::Home, KickoffKickerRow).num(PF::KickoffColumn) = 30;
    for (int row : {KickoffReturner1Row, KickoffReturner2Row})
        Player(TeamSide::Visitors, row).num(PF::KickoffReturnColumn) = 76;
    // The tying convert; the overtime kickoff's clock, length, boomer, return roll, returner and
    // long draw; the convert after the return touchdown.
    Script({0.1f, 0, 0, 0, 0, 0, 0, 0.1f});
    FinishKick(g, KickConvert(g));
    EXPECT_GT(g.state.QuarterSeconds, 0); // the overtime kickoff ran its clock
    EXPECT_TRUE(Shows("\r\n\r\nTouchdown!!"));
    // The visitors go from 6 to 7 on the tying convert, to 13 on the return touchdown, and to 14
    // on the convert after it.
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 14);
    // The visitors keep the ball after their convert, because they now kick off.
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
    EXPECT_EQ(g.state.KickoffPending, 1);
}

} // namespace
