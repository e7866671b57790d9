/*
 * Drives kickoffs, onside kicks and kickoff returns through the engine on the kicking fixture. The
 * checks cover yards, spots, scores, stats, the scoring log, screen text and window calls. Each
 * case scripts the random draws in the order the engine takes them, calls a kick entry point,
 * hands its result to FinishKick, then reads the game back. SetKick fixes the kicker's and both
 * returners' columns so that all-zero draws, which roll 1, send the kick and the return exactly
 * those yards. OwnYards gives the receivers' own yard line, which the expected spots below use.
 */
#include "kicking_fixture.h"

#include "game/engine/kickoffs.h"
#include "game/engine/period_ends.h"

using namespace kicking_test;

namespace {

class Kickoffs : public KickingTest {
  protected:
    // Kicker column and the returners' column; every draw of the kick 0 (rolls of 1).
    void SetKick(int kicking, int kickYards, int returnYards) {
        // Both returners get the column, so the yards hold whichever of them is drawn.
        const int receiving = OtherSide(kicking);
        Player(kicking, KickoffKickerRow).num(PF::KickoffColumn) = static_cast<float>(kickYards);
        for (int row : {KickoffReturner1Row, KickoffReturner2Row})
            Player(receiving, row).num(PF::KickoffReturnColumn) = static_cast<float>(returnYards);
        g.state.Possession = kicking;
        g.call.PlayCode = 0;
        g.call.KickType = KickType::Kickoff;
    }
    // The spot as the receiving side sees it: yards from its own goal line.
    int OwnYards(int side) const {
        // Visitors count from 0 and home from 110, so home holding BallPosition 95 is on its own
        // 15.
        return side == TeamSide::Visitors ? g.state.BallPosition : 110 - g.state.BallPosition;
    }
};

TEST_F(Kickoffs, LandingAtTheEndLineIsReturnedAndBeyondItIsASingle) {
    // From the kicking side's 45, which is the receivers' 65, an 85-yard kick lands at -20, their
    // end line, and an 86-yard kick goes beyond it.
    g.options.KickoffYardLine = 45;
    struct Case {
        int kicking;
        int roll; // kicker column 84: roll 2 kicks 85 yards to the end line, roll 3 beyond it
        bool single;
    };
    for (const Case c : {Case{TeamSide::Visitors, 2, false}, Case{TeamSide::Visitors, 3, true},
                         Case{TeamSide::Home, 2, false}, Case{TeamSide::Home, 3, true}}) {
        // SetUp puts KickoffYardLine back to 35, so it is set to 45 again on every pass.
        SetUp();
        g.options.KickoffYardLine = 45;
        SetKick(c.kicking, 84, 30);
        Script({0, RollDraw(c.roll, 10), 0, 0, 0, 0, 0, 0});
        FinishKick(g, Kickoff(g));
        const int receiving = OtherSide(c.kicking);
        // Column 84 with roll 2 kicks 84 + 2 - 1 = 85 yards, and roll 3 kicks 86.
        const int kicked = 83 + c.roll;
        SCOPED_TRACE(std::to_string(c.kicking) + " kicks " + std::to_string(kicked));
        EXPECT_TRUE(Shows("KO is " + std::to_string(kicked) + " yards..."));
        EXPECT_EQ(Stat(c.kicking, KickoffKickerRow, SC::Kickoffs), 1);
        EXPECT_EQ(Stat(c.kicking, KickoffKickerRow, SC::KickoffYards), kicked);
        EXPECT_EQ(Stat(c.kicking, KickoffKickerRow, SC::KickoffLong), kicked);
        EXPECT_EQ(g.state.Possession, receiving);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        if (c.single) {
            EXPECT_EQ(g.state.Score[c.kicking], 1);
            EXPECT_EQ(Stat(c.kicking, KickoffKickerRow, SC::KickoffSingles), 1);
            EXPECT_TRUE(
                Shows("\r\nBall went through the endzone for a single point - what a boomer!"));
            // After the single the receivers start first and ten on their own 35, 75 yards from
            // goal.
            EXPECT_EQ(OwnYards(receiving), 35);
            EXPECT_EQ(g.state.YardsToGoal, 75);
            const std::string team = c.kicking == TeamSide::Visitors ? "Visitors" : "Home";
            const std::string kicker = c.kicking == TeamSide::Visitors ? "VKicker" : "HKicker";
            EXPECT_EQ(LastLogRow(),
                      (std::vector<std::string>{"7", team, "1", "111", "", kicker, ""}));
        } else {
            EXPECT_EQ(g.state.Score[c.kicking], 0);
            // A 30-yard return from -20 reaches the receivers' 10.
            EXPECT_TRUE(Shows("\r\nFielded at the -20...return of 30 to the 10"));
            EXPECT_EQ(Stat(receiving, KickoffReturner1Row, SC::KickoffReturns), 1);
            EXPECT_EQ(OwnYards(receiving), 10);
            EXPECT_EQ(g.state.ScoringPlays, 0);
        }
    }
}

TEST_F(Kickoffs, ReturnsEndingOnAGoalLineInTheEndZoneOrBeyondTheOtherGoal) {
    enum Outcome { InField, Single, Touchdown };
    struct Case {
        int kickYards;   // from the 45: 75 lands 10 deep, 30 at the receivers' 35
        int returnYards; // exactly
        Outcome outcome;
        int ownYards; // where the receivers then have the ball
    };
    // The receivers' 65 less 75 is -10, so a 10-yard return ends on their goal line, at 0, and the
    // ball is placed on the 1; 9 yards ends at -1, a single. A 30-yard kick leaves them on their
    // 35: 75 yards reaches the far goal line at 110, kept at 109, and 76 reaches 111 for a
    // touchdown.
    const Case cases[] = {
        {75, 10, InField, 1},     // tackled on his own goal line: placed on the 1
        {75, 9, Single, 35},      // one yard deeper: a single
        {85, 20, InField, 1},     // fielded on the end line
        {30, 75, InField, 109},   // stopped on the other goal line: no touchdown
        {30, 76, Touchdown, 111}, // across it
    };
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            g.options.KickoffYardLine = 45;
            SetKick(kicking, c.kickYards, c.returnYards);
            Script({0, 0, 0, 0, 0, 0, 0, 0});
            FinishKick(g, Kickoff(g));
            const int receiving = OtherSide(kicking);
            SCOPED_TRACE("side " + std::to_string(kicking) + " kick " +
                         std::to_string(c.kickYards) + " return " + std::to_string(c.returnYards));
            EXPECT_EQ(g.state.Possession, receiving);
            EXPECT_EQ(OwnYards(receiving), c.ownYards);
            EXPECT_EQ(Stat(receiving, KickoffReturner1Row, SC::KickoffReturnYards), c.returnYards);
            switch (c.outcome) {
            case InField:
                EXPECT_EQ(g.state.Score[kicking] + g.state.Score[receiving], 0);
                EXPECT_EQ(g.state.Down, 1);
                EXPECT_EQ(g.state.YardsToGoal, 110 - c.ownYards);
                // Inside the far 10 the distance is 111 - own yards, so 109 gives 2 to go; the own
                // 1 gives 10.
                EXPECT_EQ(g.state.YardsToGo, c.ownYards > 100 ? 111 - c.ownYards : 10);
                // The screen names own yards below 55 and 110 minus them otherwise, so 109 reads
                // as "the 1".
                EXPECT_TRUE(Shows(" to the " +
                                  std::to_string(c.ownYards < 55 ? c.ownYards : 110 - c.ownYards)));
                // With all-zero draws the tackler is row 10, slot 2 of the kickoff unit. Slot 1,
                // row 9, never covers a kickoff, as the tackler test shows.
                EXPECT_TRUE(Shows("\r\nTackled by " + std::string(kicking == 1 ? "V" : "H") +
                                  "First10 " + (kicking == 1 ? "V" : "H") + "Cover10"));
                EXPECT_EQ(Stat(kicking, 10, SC::SpecialTeamsTackles), 1);
                break;
            case Single:
                EXPECT_EQ(g.state.Score[kicking], 1);
                EXPECT_EQ(Stat(kicking, KickoffKickerRow, SC::KickoffSingles), 1);
                EXPECT_TRUE(Shows("\r\nTackled in the endzone for a single point"));
                EXPECT_EQ(LastLogRow()[0], "7");
                EXPECT_EQ(g.state.YardsToGoal, 75);
                EXPECT_EQ(g.state.YardsToGo, 10);
                break;
            case Touchdown:
                EXPECT_EQ(g.state.Score[receiving], 6);
                EXPECT_EQ(Stat(receiving, KickoffReturner1Row, SC::KickoffReturnTouchdowns), 1);
                EXPECT_TRUE(Shows("\r\n\r\nTouchdown!!"));
                EXPECT_EQ(LastLogRow(), (std::vector<std::string>{
                                            "12", receiving == 1 ? "Visitors" : "Home", "1", "111",
                                            "76", receiving == 1 ? "VRunner" : "HRunner", ""}));
                EXPECT_EQ(g.result.TouchdownFlag, 1);
                EXPECT_EQ(g.call.KickType, KickType::Convert);
                EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
                break;
            }
        }
    }
}

TEST_F(Kickoffs, ComputerReturnTouchdownIsConvertedAtOnce) {
    g.options.KickoffYardLine = 45;
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        SetUp();
        g.options.KickoffYardLine = 45;
        const int receiving = OtherSide(kicking);
        // The receivers are the computer's side, so the convert is kicked in the same call and no
        // ConvertChoice is left pending.
        g.options.ComputerRole = receiving;
        SetKick(kicking, 30, 76);
        // The expected rate .5 is the field-goal kicker's, and the fixture leaves the convert
        // specialist slot at 0. A draw of .25 falls under it.
        Script({0, 0, 0, 0, 0, 0, 0.25f}); // the last draw is the convert: good at rate .5
        FinishKick(g, Kickoff(g));
        EXPECT_EQ(g.state.Score[receiving], 7);
        // The touchdown and the convert each take a log row, type 12 and then type 3.
        EXPECT_EQ(g.state.ScoringPlays, 2);
        EXPECT_EQ(g.state.ScoringLog[1][1], "12");
        EXPECT_EQ(g.state.ScoringLog[2][1], "3");
        EXPECT_TRUE(Shows("\r\nConvert is good!"));
        EXPECT_EQ(g.result.TouchdownFlag, 0);
        // The scoring side kicks off next from its own 45, which is 45 for visitors and 65 for
        // home.
        EXPECT_EQ(g.state.KickoffPending, 1);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
        EXPECT_EQ(g.state.BallPosition, receiving == TeamSide::Visitors ? 45 : 65);
    }
}

TEST_F(Kickoffs, ReturnerIsChosenByHisKickoffReturnsAtLeastTwelve) {
    struct Case {
        float first, second; // KickoffReturns figures
        float draw;
        int returner;
    };
    // Each weight is the figure raised to at least 12. The cases fit p = draw × (sum of weights +
    // 1), rounded, with 12.5 going to 12, and returner 1 is taken when p is at most his weight. So
    // .24 × 49 ≈ 11.8 gives 12, returner 1, and .26 × 49 ≈ 12.7 gives 13, returner 2.
    const Case cases[] = {
        {0, 36, 0.24f, KickoffReturner1Row}, // weights 12 and 36: p = 12
        {0, 36, 0.26f, KickoffReturner2Row}, // p = 13
        {0, 0, 0.5f, KickoffReturner1Row},   // weights 12 and 12: 12.5 goes to 12
        {0, 0, 0.52f, KickoffReturner2Row},
        {40, 0, 0.7f, KickoffReturner1Row}, // weights 40 and 12: p = 37
    };
    for (const Case& c : cases) {
        SetUp();
        Player(TeamSide::Home, KickoffReturner1Row).num(PF::KickoffReturns) = c.first;
        Player(TeamSide::Home, KickoffReturner2Row).num(PF::KickoffReturns) = c.second;
        g.state.Possession = TeamSide::Home;
        // Home holds the ball on its own 10 and returns toward 0, so the spot afterwards is 100
        // less the gain.
        g.state.BallPosition = 100;
        Script({0, c.draw, 0, 0, 0});
        FinishKick(g, ReturnKickoff(g));
        EXPECT_EQ(g.call.SelectedPlayer, c.returner) << c.draw;
        EXPECT_EQ(Stat(TeamSide::Home, c.returner, SC::KickoffReturns), 1);
    }
}

TEST_F(Kickoffs, ReturnIsCappedByHisLongestAndTheLongDrawGivesItExactly) {
    struct Case {
        int column;
        float longest;
        float longDraw;
        int gain;
    };
    // The longest is truncated, so 42.4 gives 42; a long draw above .98 gives exactly that figure.
    const Case cases[] = {
        {20, 42.4f, 0.99f, 42}, // the long draw gives his longest whatever the chart gave
        {50, 42.4f, 0.0f, 42},  // the chart's 50 is capped
        {20, 42.4f, 0.98f, 20}, // .98 is not above .98
        {20, 0.0f, 0.0f, 0},    // a longest of 0 caps every return
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerRecord& returner = Player(TeamSide::Home, KickoffReturner1Row);
        returner.num(PF::KickoffReturnColumn) = static_cast<float>(c.column);
        returner.num(PF::KickoffReturnLong) = c.longest;
        g.state.Possession = TeamSide::Home;
        g.state.BallPosition = 100;
        // The third draw is the long draw.
        Script({0, 0, c.longDraw, 0, 0});
        FinishKick(g, ReturnKickoff(g));
        EXPECT_EQ(g.result.Gain, c.gain);
        EXPECT_EQ(g.state.BallPosition, 100 - c.gain);
        EXPECT_EQ(Stat(TeamSide::Home, KickoffReturner1Row, SC::KickoffReturnLong), c.gain);
    }
}

TEST_F(Kickoffs, EmptyKickerAndReturnerPlacesKickAndReturnNoYards) {
    // With returner 1's place emptied, no returner is selected and no return is charged. The
    // 60-yard kick from the receivers' 75 is fielded at their 15, BallPosition 95.
    g.team[TeamSide::Home].Lineup.at(Specialist::KickoffReturner1, SpecialFormation::Specialists,
                                     Unit::SpecialTeams) = 0;
    SetKick(TeamSide::Visitors, 60, 30);
    Script({0, 0, 0, 0, 0, 0, 0, 0});
    FinishKick(g, Kickoff(g));
    EXPECT_TRUE(Shows("KO is 60 yards...\r\nFielded at the 15...return of 0 to the 15"));
    EXPECT_EQ(g.call.SelectedPlayer, 0);
    EXPECT_EQ(g.state.BallPosition, 95);
    EXPECT_EQ(g.side[TeamSide::Home].GameStats[0][SC::KickoffReturns], 0);

    SetUp();
    g.team[TeamSide::Visitors].Lineup.at(Specialist::KickoffKicker, SpecialFormation::Specialists,
                                         Unit::SpecialTeams) = 0;
    SetKick(TeamSide::Visitors, 60, 30);
    // A boomer draw of .995 and its roll are supplied, yet the empty kicker place still kicks 0
    // yards.
    Script({0, 0, 0.995f, RollDraw(5, 25), 0, 0, 0, 0, 0});
    FinishKick(g, Kickoff(g));
    EXPECT_TRUE(Shows("KO is 0 yards..."));
    EXPECT_EQ(g.kick.Kicker, 0);
}

TEST_F(Kickoffs, KickLengthFromTheChartWithinItsColumnsAndTheBoomer) {
    struct Case {
        float column;
        float roll, boomer, boomerRoll;
        int gain;
    };
    // The draws are the roll, the boomer draw, then the boomer's roll. A boomer draw above .99
    // adds 10 plus a roll of 25, so column 60 with roll 5 gives 75. Columns outside the chart use
    // its first or last column, 1 and 84.
    const Case cases[] = {
        {60, RollDraw(1, 10), 0, 0, 60},
        {60, RollDraw(4, 10), 0, 0, 63},
        {60, RollDraw(1, 10), 0.995f, RollDraw(5, 25), 75}, // 10 + 5 more
        {60, RollDraw(1, 10), 0.99f, 0, 60},                // .99 is no boomer
        {200, RollDraw(1, 10), 0, 0, 84},                   // beyond the chart: its last column
        {-5, RollDraw(1, 10), 0, 0, 1},                     // below it: its first
    };
    for (const Case& c : cases) {
        SetUp();
        Player(TeamSide::Visitors, KickoffKickerRow).num(PF::KickoffColumn) = c.column;
        g.state.Possession = TeamSide::Visitors;
        Script({c.roll, c.boomer, c.boomerRoll});
        ComputeKickoffDistance(g);
        EXPECT_EQ(g.result.Gain, c.gain) << c.column;
        // ChartColumn keeps the figure as given, 200 or -5, not the column the chart was read at.
        EXPECT_EQ(g.result.ChartColumn, c.column);
        EXPECT_EQ(g.kick.Kicker, KickoffKickerRow);
    }
}

TEST_F(Kickoffs, ComputerKicksOnsideOnlyWhenTrailingByEightOrLessInTheLastMinute) {
    struct Case {
        int role, kicking, quarter, seconds, own, other;
        bool onside;
    };
    // ComputerRole 1 or 2 has the computer kicking for that side, and 4 gives it both.
    // QuarterSeconds counts up to 900, so 841 leaves 59 seconds and 840 a full minute. Quarter 5
    // never brings an onside kick.
    const Case cases[] = {
        {1, 1, 4, 841, 10, 18, true},  // trailing by 8, 59 seconds left
        {1, 1, 4, 841, 17, 18, true},  // by 1
        {2, 2, 4, 899, 0, 8, true},    // the home team alike
        {4, 2, 4, 841, 3, 10, true},   // both teams the computer's
        {1, 1, 4, 841, 10, 19, false}, // by 9
        {1, 1, 4, 841, 18, 18, false}, // tied
        {1, 1, 4, 841, 20, 18, false}, // leading
        {1, 1, 4, 840, 10, 18, false}, // a full minute left
        {1, 1, 5, 841, 10, 18, false}, // overtime
        {2, 1, 4, 841, 10, 18, false}, // a human side is never made to
        {3, 1, 4, 841, 10, 18, false},
    };
    for (const Case& c : cases) {
        SetUp();
        g.options.ComputerRole = c.role;
        g.state.Possession = c.kicking;
        g.state.Quarter = c.quarter;
        g.state.QuarterSeconds = c.seconds;
        g.state.Score[c.kicking] = c.own;
        g.state.Score[OtherSide(c.kicking)] = c.other;
        // The flag is set first so the test sees it cleared, whether or not the kick goes onside.
        g.result.TouchdownFlag = 1;
        Script({0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        FinishKick(g, KickoffByComputer(g));
        SCOPED_TRACE(std::to_string(c.own) + "-" + std::to_string(c.other) + " at " +
                     std::to_string(c.seconds));
        EXPECT_EQ(Shows("Onside Kick"), c.onside);
        EXPECT_EQ(Shows("KO is"), !c.onside);
        EXPECT_EQ(g.result.TouchdownFlag, 0);
    }
}

TEST_F(Kickoffs, OnsideKickKeptOrLostElevenToThirteenYardsOut) {
    struct Case {
        int kicking;
        float draw;
        bool kept;
    };
    // Visitors keep the ball on a draw of .1 and lose it on .5; home keep it on .05 and lose it on
    // .11.
    for (const Case c :
         {Case{1, 0.1f, true}, Case{1, 0.5f, false}, Case{2, 0.05f, true}, Case{2, 0.11f, false}}) {
        SetUp();
        g.state.Possession = c.kicking;
        g.state.BallPosition = 20; // the spot of a field goal: the kick starts from the 35
        g.state.KickoffPending = 1;
        g.state.Quarter = 4;
        g.state.QuarterSeconds = 880;
        g.screen.DisplayText = "Make your choice below and click on the OK button.";
        // After the keep-or-lose draw, a roll of 2 of 3 moves the ball 12 yards, from the 35 to
        // the 47, and the last roll sets the time charged.
        Script({c.draw, RollDraw(2, 3), RollDraw(5, 5)});
        FinishKick(g, OnsideKick(g));
        const int receiving = OtherSide(c.kicking);
        SCOPED_TRACE(c.draw);
        // 63 is the same spot as 47 in home's terms, 110 - 47, which is why both cases read "the
        // 47".
        EXPECT_EQ(g.state.BallPosition, c.kicking == 1 ? 47 : 63);
        EXPECT_EQ(g.state.Possession, c.kept ? c.kicking : receiving);
        // The result on a line of its own, below the prompt.
        EXPECT_EQ(g.screen.DisplayText,
                  std::string("Make your choice below and click on the OK button.\r\n") +
                      (c.kept ? "Onside Kick Good!" : "Onside Kick failed!") +
                      "  Ball recovered at the 47");
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        const int spot = g.state.BallPosition;
        EXPECT_EQ(g.state.YardsToGoal, g.state.Possession == 1 ? 110 - spot : spot);
        // The onside kick was the pending kickoff: nothing is left to kick.
        EXPECT_EQ(g.state.KickoffPending, 0);
        EXPECT_EQ(g.state.QuarterSeconds, 895); // charged as a kickoff: 10 + roll 5
    }
}

TEST_F(Kickoffs, NoKickoffOnceTheGameOrTheHalfHasEnded) {
    // At 0:00 of the fifth period with the scores different the game ends instead.
    g.state.Possession = 1;
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    g.state.Score[1] = 7;
    FinishKick(g, Kickoff(g));
    EXPECT_TRUE(Shows("Game over!"));
    EXPECT_FALSE(Shows("KO is"));
    EXPECT_EQ(g.rng.Draws(), 0u);

    // A kickoff chained after the game was over is not kicked, nor announced again.
    SetUp();
    g.state.Possession = 1;
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    g.state.GameOverState = GameOverState::GameOver;
    // Each entry point leaves the display empty and takes no draw once GameOverState is GameOver.
    for (auto kick : {&Kickoff, &KickoffByComputer, &OnsideKick}) FinishKick(g, kick(g));
    EXPECT_EQ(g.screen.DisplayText, "");
    EXPECT_EQ(g.rng.Draws(), 0u);

    // At half time only the second-half kicker kicks off.
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        SetUp();
        g.state.Quarter = 3;
        g.state.QuarterSeconds = 0;
        g.state.HalfOver = 1;
        g.state.SecondHalfKicker = TeamSide::Home;
        g.state.Possession = kicking;
        // Both sides are the computer's, so only Possession decides which side tries to kick.
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        FinishKick(g, KickoffByComputer(g));
        EXPECT_EQ(Shows("KO is"), kicking == TeamSide::Home) << kicking;
    }
}

TEST_F(Kickoffs, SteppedModePausesOnlyAfterAReturnInTheField) {
    struct Case {
        int kickYards, returnYards;
        bool pause;
    };
    // An 80-yard kick from the receivers' 75 lands at -5, and a 4-yard return ends at -1, a
    // single. A 30-yard kick returned 80 from their 45 crosses the far goal. Only the 60-and-30
    // case ends in the field.
    for (const Case c : {Case{60, 30, true}, Case{80, 4, false}, Case{30, 80, false}}) {
        SetUp();
        g.options.SteppedMode = 1;
        SetKick(TeamSide::Visitors, c.kickYards, c.returnYards);
        Script({0, 0, 0, 0, 0, 0, 0, 0});
        FinishKick(g, Kickoff(g));
        EXPECT_EQ(window.pauses, c.pause ? std::vector<std::string>{"Click on Ok to Continue"}
                                         : std::vector<std::string>{});
    }
}

TEST_F(Kickoffs, PanelsAfterTheKickoffFollowWhoHasTheBall) {
    struct Case {
        int role;
        bool defensePanel;
    };
    // Home receives; only ComputerRole 2 puts the human on defence.
    for (const Case c : {Case{2, true}, Case{1, false}, Case{3, false}, Case{4, false}}) {
        SetUp();
        g.options.ComputerRole = c.role;
        SetKick(TeamSide::Visitors, 60, 30);
        Script({0, 0, 0, 0, 0, 0, 0, 0});
        FinishKick(g, Kickoff(g));
        EXPECT_EQ(window.Called("ShowDefensePanel"), c.defensePanel) << c.role;
        EXPECT_EQ(window.Called("ShowOffensePanel"), !c.defensePanel) << c.role;
    }
}

TEST_F(Kickoffs, TacklerDrawsUntilTheWeightReachesTheRollAndEndsEvenWhenNoneCan) {
    // Weights of 1 are taken on a roll of 1 only.
    for (int slot = 1; slot <= 12; ++slot) Player(1, slot + 8).num(PF::SpecialTeamsTackles) = 1;
    Script({RollDraw(2, 3), 0, RollDraw(1, 3), 0.32f}); // slot 2 passed over, then slot 5 taken
    // Row 13 is slot 5 of the kickoff unit.
    EXPECT_EQ(PickKickoffTackler(g, TeamSide::Visitors), 13);

    // A figure of 0 counts as 2.
    Player(1, 10).num(PF::SpecialTeamsTackles) = 0;
    Script({RollDraw(2, 3), 0});
    // Row 10 is slot 2, and its figure of 0 counts as 2, so a roll of 2 takes it.
    EXPECT_EQ(PickKickoffTackler(g, TeamSide::Visitors), 10);

    // Figures that no roll can reach: the draws are bounded and the heaviest is taken.
    for (int slot = 1; slot <= 12; ++slot) Player(1, slot + 8).num(PF::SpecialTeamsTackles) = 0.4f;
    Player(1, 15).num(PF::SpecialTeamsTackles) = 0.9f;
    Player(1, 9).num(PF::SpecialTeamsTackles) = 0.95f; // slot 1 never covers a kickoff
    // Row 15's 0.9 is the heaviest in slots 2 to 12; row 9's 0.95 sits in slot 1 and is passed
    // over.
    EXPECT_EQ(PickKickoffTackler(g, TeamSide::Visitors), 15);
}

TEST_F(Kickoffs, SingleBeyondAFullScoringLogStillCounts) {
    // With every log row used, the single still adds its point, but ScoringPlays stays put and the
    // last row keeps its "4".
    g.state.ScoringPlays = ScoringLogRows;
    g.state.ScoringLog[ScoringLogRows][1] = "4";
    g.options.KickoffYardLine = 45;
    SetKick(TeamSide::Visitors, 84, 30);
    // Roll 3 on column 84 kicks 86 yards from the 45, beyond the end line.
    Script({0, RollDraw(3, 10), 0});
    FinishKick(g, Kickoff(g));
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 1);
    EXPECT_EQ(g.state.ScoringPlays, ScoringLogRows);
    EXPECT_EQ(g.state.ScoringLog[ScoringLogRows][1], "4");
}

TEST_F(Kickoffs, LineupEntryNamingNoRosterRowIsAnEmptyPlace) {
    // Team files are taken as read; such a place kicks and returns nothing rather than failing.
    g.team[TeamSide::Visitors].Lineup.at(Specialist::KickoffKicker, SpecialFormation::Specialists,
                                         Unit::SpecialTeams) = 99;
    g.team[TeamSide::Home].Lineup.at(Specialist::KickoffReturner1, SpecialFormation::Specialists,
                                     Unit::SpecialTeams) = -3;
    g.state.Possession = TeamSide::Visitors;
    Script({0, 0, 0, 0, 0, 0, 0, 0});
    FinishKick(g, Kickoff(g));
    // A 0-yard kick from the 35 leaves the ball on the receivers' 75, shown as the 35. The
    // out-of-range returner entry gains nothing.
    EXPECT_TRUE(Shows("KO is 0 yards...\r\nFielded at the 35...return of 0 to the 35"));
    EXPECT_EQ(g.state.Possession, TeamSide::Home);
}

} // namespace
