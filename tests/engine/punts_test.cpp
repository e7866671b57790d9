/*
 * Exercises the punt engine: whole punts through Punt and PuntByComputer, the length from
 * ComputePuntDistance, returns and their endings through ReturnPunt, and the choice of tackler
 * through PickPuntTackler. Each case calls SetUp again for a fresh game and fixes the random draws
 * with Script or Zeros. It then runs one engine call and checks possession, spot, score, player
 * stats, the scoring log and the text shown. Spots are read through OwnYards, so the same
 * expectations hold for the visitors, who count up from 0, and the home side, who count down from
 * 110.
 */
#include "game/engine/punts.h"
#include "kicking_fixture.h"

using namespace kicking_test;

namespace {

class Punts : public KickingTest {
  protected:
    // A punt from the spot by the side; with every draw 0 a plain punt goes column + 1 yards.
    void SetPunt(int punting, int spot, int column) {
        g.state.Possession = punting;
        g.state.BallPosition = spot;
        // YardsToGoal is measured to the goal the punting side attacks, so the visitors at 60 and
        // the home side at 50 both have 50 to go.
        g.state.YardsToGoal = punting == TeamSide::Visitors ? 110 - spot : spot;
        Player(punting, PunterRow).num(PF::PuntColumn) = static_cast<float>(column);
    }
    // The draws of a punt of column + 1 yards with neither shank nor boomer.
    void PlainPuntDraws() { Script({0, 0, 0, 0.5f}); }
    // Queues n zero draws, one Script call each, for whatever the play draws after the punt
    // length.
    void Zeros(int n) {
        for (int i = 0; i < n; ++i) g.rng.Script({0.0f});
    }
    // The spot as the side sees it: yards from its own goal line.
    int OwnYards(int side) const {
        // A negative result is inside the side's own end zone. For example, -8 for the visitors,
        // or a BallPosition of 129 for home, is that many yards deep.
        return side == TeamSide::Visitors ? g.state.BallPosition : 110 - g.state.BallPosition;
    }
    // Name prefixes used to build expected text, so Tag(Home) + "Catcher" reads HCatcher.
    static std::string Tag(int side) { return side == TeamSide::Visitors ? "V" : "H"; }
    static std::string Name(int side) { return side == TeamSide::Visitors ? "Visitors" : "Home"; }
    // A punt single scored by the side: the point, the punter's column, the log row at the
    // clock, and the other side's first down at its own 25.
    void ExpectPuntSingle(int punting, const std::string& seconds) {
        EXPECT_EQ(g.state.Score[punting], 1);
        EXPECT_EQ(Stat(punting, PunterRow, SC::PuntSingles), 1);
        // A punt single logs kind 6 with the punter named. A missed field goal single logs 5
        // instead, as a later test shows.
        EXPECT_EQ(LastLogRow(), (std::vector<std::string>{"6", Name(punting), "1", seconds, "",
                                                          Tag(punting) + "Punter", ""}));
        EXPECT_EQ(OwnYards(OtherSide(punting)), 25);
        // The receivers' own 25 leaves 85 yards to goal on the 110-yard field.
        EXPECT_EQ(g.state.YardsToGoal, 85);
    }
};

// A punt landing on the goal line (depth 0) is fielded and returned. From 1 to 20 deep the
// receivers are asked to concede or return. At 21 deep it is through the end zone for a single.
TEST_F(Punts, LandingOnTheGoalLineInTheEndZoneOrThroughIt) {
    enum Outcome { Returned, Asked, ThroughSingle };
    struct Case {
        int depth; // beyond the receivers' goal line
        Outcome outcome;
    };
    const Case cases[] = {{0, Returned}, {1, Asked}, {20, Asked}, {21, ThroughSingle}};
    for (int punting : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            const int receiving = OtherSide(punting);
            // From 50 yards out a punt of 50 + depth lands that deep.
            SetPunt(punting, punting == 1 ? 60 : 50, 49 + c.depth);
            PlainPuntDraws();
            // The zeros cover every draw after the length, so a returned punt runs with all draws
            // 0.
            Zeros(7);
            Punt(g);
            SCOPED_TRACE("side " + std::to_string(punting) + " depth " + std::to_string(c.depth));
            EXPECT_EQ(g.state.Possession, receiving);
            EXPECT_EQ(g.kick.ReceivingTeam, receiving);
            // The snap keeps the punting side and its spot after possession changes hands.
            EXPECT_EQ(g.snap.Possession, punting);
            EXPECT_EQ(g.snap.BallPosition, punting == 1 ? 60 : 50);
            EXPECT_EQ(g.kick.SingleSource, SingleSource::Punt);
            EXPECT_EQ(Stat(punting, PunterRow, SC::Punts), 1);
            EXPECT_EQ(Stat(punting, PunterRow, SC::PuntYards), 50 + c.depth);
            EXPECT_EQ(Stat(punting, PunterRow, SC::PuntLong), 50 + c.depth);
            // rfind with a start of 0 can match only at index 0, so this asserts that the display
            // text begins with the yardage line.
            EXPECT_EQ(g.screen.DisplayText.rfind(std::to_string(50 + c.depth) + " yard punt by " +
                                                     Tag(punting) + "First2 " + Tag(punting) +
                                                     "Punter",
                                                 0),
                      0u);
            // The end-zone line appears only for a positive depth, so depth 0 counts as coming
            // down in the field.
            EXPECT_EQ(Shows("... Ball comes down " + std::to_string(c.depth) +
                            " yds deep in the endzone. "),
                      c.depth > 0);
            switch (c.outcome) {
            case Returned:
                EXPECT_TRUE(Shows("\r\nFielded by " + Tag(receiving) + "First6 " + Tag(receiving) +
                                  "Catcher for a return of 10"));
                EXPECT_TRUE(Shows("\r\nTackled by " + Tag(punting) + "First10 " + Tag(punting) +
                                  "Cover10"));
                EXPECT_EQ(Stat(punting, 10, SC::SpecialTeamsTackles), 1);
                EXPECT_EQ(Stat(receiving, PuntReturner1Row, SC::PuntReturns), 1);
                EXPECT_EQ(Stat(receiving, PuntReturner1Row, SC::PuntReturnYards), 10);
                // With all draws 0 the return covers 10 yards from the goal line, leaving the
                // receivers on their own 10, 100 yards from the goal they now attack.
                EXPECT_EQ(OwnYards(receiving), 10);
                EXPECT_EQ(g.state.YardsToGoal, 100);
                EXPECT_EQ(g.state.Down, 1);
                break;
            case Asked:
                EXPECT_TRUE(Shows("  Return punt or concede single point?"));
                EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConcedeOrReturn);
                EXPECT_EQ(g.panels.OfferedOptions(),
                          (std::vector<std::string>{"Concede", "Return"}));
                EXPECT_EQ(OwnYards(receiving), -c.depth); // waiting at the landing spot
                break;
            case ThroughSingle:
                EXPECT_TRUE(Shows("\r\nKicked through the endzone for a single point"));
                ExpectPuntSingle(punting, "122");
                // After the single, the receivers start at first and 10 from their own 25.
                EXPECT_EQ(g.state.Down, 1);
                EXPECT_EQ(g.state.YardsToGo, 10);
                break;
            }
        }
    }
}

// The computer receiving a punt concedes by depth early in the game: 5 deep is run out and 6 deep
// is conceded. In the fourth quarter at 451 seconds with the score level it runs every kick out. A
// one-point difference, or 300 seconds on the clock, makes it concede again.
TEST_F(Punts, ComputerConcedesOrReturnsByTheDepthAndTheScore) {
    struct Case {
        int depth, quarter, seconds, visitorsScore, homeScore;
        bool conceded;
    };
    const Case cases[] = {
        {5, 1, 100, 0, 0, false},  {6, 1, 100, 0, 0, true},
        {15, 4, 451, 7, 7, false}, // level late in the game: every kick is run out
        {15, 4, 451, 7, 8, true},  {15, 4, 300, 7, 7, true},
    };
    for (int punting : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            const int receiving = OtherSide(punting);
            // With the receivers played by the computer, the concede-or-return choice is settled
            // inside Punt itself.
            g.options.ComputerRole = receiving;
            g.state.Quarter = c.quarter;
            g.state.QuarterSeconds = c.seconds;
            g.state.Score[TeamSide::Visitors] = c.visitorsScore;
            g.state.Score[TeamSide::Home] = c.homeScore;
            SetPunt(punting, punting == 1 ? 60 : 50, 49 + c.depth);
            PlainPuntDraws();
            Zeros(7);
            Punt(g);
            SCOPED_TRACE("side " + std::to_string(punting) + " depth " + std::to_string(c.depth));
            EXPECT_EQ(g.kick.ConcedeSingle, c.conceded ? 1 : 0);
            EXPECT_EQ(Shows(" Single Point Conceded."), c.conceded);
            EXPECT_EQ(Shows("Fielded by"), !c.conceded);
            if (c.conceded) {
                EXPECT_EQ(OwnYards(receiving), 25);
                EXPECT_EQ(Stat(punting, PunterRow, SC::PuntSingles), 1);
                EXPECT_EQ(LastLogRow()[0], "6");
            } else if (c.depth < 10) {
                // Brought out 10 yards from where it came down.
                EXPECT_EQ(OwnYards(receiving), 10 - c.depth);
            } else {
                // Not brought out of the end zone: a single all the same.
                EXPECT_TRUE(Shows("Tackled in the Endzone for a single point"));
                // Run out from 15 deep with a 10-yard return, the ball stops 5 deep. That scores a
                // single, and play restarts at the receivers' 25.
                EXPECT_EQ(OwnYards(receiving), 25);
            }
            const int before = punting == 1 ? c.visitorsScore : c.homeScore;
            // The expected score adds one point when the single is conceded, or when the run-out
            // ends in the end zone, which the formula takes as 10 or more deep.
            EXPECT_EQ(g.state.Score[punting], before + (c.conceded || c.depth >= 10 ? 1 : 0));
        }
    }
}

// From 45 out or closer, the first draw decides the angle: 0.11 angles the punt and 0.1 does not.
// From 46 out, only the second draw counts: 0.66 or more angles it, while 0.65 does not even with
// x at 0.99.
TEST_F(Punts, ComputerAnglesMostPuntsFromFortyFiveOutOrCloser) {
    struct Case {
        int yardsToGoal;
        float x, y;
        bool angled;
    };
    const Case cases[] = {
        {45, 0.11f, 0, true},      {45, 0.1f, 0.99f, false}, // y only counts from 46 out
        {46, 0.99f, 0.65f, false}, {46, 0.99f, 0.66f, true}, {80, 0, 0.9f, true},
    };
    for (const Case& c : cases) {
        SetUp();
        g.options.ComputerRole = TeamSide::Visitors;
        SetPunt(TeamSide::Visitors, 110 - c.yardsToGoal, 30);
        Script({c.x, c.y});
        PlainPuntDraws();
        Zeros(8);
        // TouchdownFlag starts at 1 so the check below shows that PuntByComputer clears it.
        g.result.TouchdownFlag = 1;
        PuntByComputer(g);
        // The No return line is the only sign the punt was angled, since AngledPunt reads 0
        // afterwards in every case.
        EXPECT_EQ(Shows("  No return."), c.angled) << c.yardsToGoal << " " << c.x << " " << c.y;
        EXPECT_EQ(Shows("Fielded by"), !c.angled);
        EXPECT_EQ(g.call.AngledPunt, 0);
        EXPECT_EQ(g.result.TouchdownFlag, 0);
    }

    // A side the computer does not play is not punted for.
    SetUp();
    g.options.ComputerRole = TeamSide::Home;
    SetPunt(TeamSide::Visitors, 60, 30);
    PuntByComputer(g);
    EXPECT_EQ(g.screen.DisplayText, "");
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
}

TEST_F(Punts, AngledPuntIsNeverReturned) {
    for (int punting : {TeamSide::Visitors, TeamSide::Home}) {
        const int receiving = OtherSide(punting);
        // In the field: downed where it lands. Column 45 less a roll of 1: 44 yards.
        SetUp();
        // The visitors at 30 and the home side at 80 are both 80 yards out. A 44-yard punt leaves
        // the receivers on their own 36, 74 yards from the far goal.
        SetPunt(punting, punting == 1 ? 30 : 80, 45);
        g.call.AngledPunt = 1;
        PlainPuntDraws();
        Punt(g);
        EXPECT_TRUE(Shows("44 yard punt by"));
        EXPECT_TRUE(Shows("  No return."));
        EXPECT_FALSE(Shows("single"));
        EXPECT_EQ(OwnYards(receiving), 36);
        EXPECT_EQ(g.state.YardsToGoal, 74);
        EXPECT_EQ(g.call.AngledPunt, 0);
        EXPECT_EQ(Stat(receiving, PuntReturner1Row, SC::PuntReturns), 0);

        // On the goal line: placed on the 1, measured from there.
        SetUp();
        // Column 51 less the roll of 1 gives exactly 50 yards, onto the goal line. The receivers
        // then take the ball at their 1, 109 yards from the far goal.
        SetPunt(punting, punting == 1 ? 60 : 50, 51);
        g.call.AngledPunt = 1;
        PlainPuntDraws();
        Punt(g);
        EXPECT_EQ(OwnYards(receiving), 1);
        EXPECT_EQ(g.state.YardsToGoal, 109);
        EXPECT_EQ(g.state.Score[punting], 0);

        // In the end zone, a computer side runs it out (5 deep) but there is no return: a single.
        SetUp();
        g.options.ComputerRole = receiving;
        // Column 56 less 1 is a 55-yard punt from 50 out, so it lands 5 deep.
        SetPunt(punting, punting == 1 ? 60 : 50, 56);
        g.call.AngledPunt = 1;
        PlainPuntDraws();
        Punt(g);
        EXPECT_TRUE(
            Shows("... Ball comes down 5 yds deep in the endzone.   No return....single point"));
        ExpectPuntSingle(punting, "122");
        EXPECT_EQ(g.call.AngledPunt, 0);
    }
}

TEST_F(Punts, PuntLengthWithItsAngleShankAndBoomer) {
    struct Case {
        int angled;
        float adjust, r, extra;
        int gain;
    };
    const Case cases[] = {
        {0, RollDraw(3, 4), 0.5f, 0, 43},                // plain: 1..4 more
        {1, RollDraw(5, 8), 0.5f, 0, 35},                // angled: 1..8 less
        {0, RollDraw(1, 4), 0.02f, RollDraw(4, 10), 37}, // a shank
        {0, RollDraw(1, 4), 0.98f, RollDraw(4, 10), 45}, // a boomer
        {0, RollDraw(1, 4), 0.03f, 0, 41},               // neither at the limits
        {0, RollDraw(1, 4), 0.97f, 0, 41},
    };
    for (const Case& c : cases) {
        SetUp();
        g.state.Possession = TeamSide::Home;
        g.call.AngledPunt = c.angled;
        Script({0, c.adjust, c.r, c.extra});
        ComputePuntDistance(g);
        EXPECT_EQ(g.result.Gain, c.gain) << c.r;
        EXPECT_EQ(g.result.ChartColumn, 40.0f);
    }
    // An empty punter's place kicks no yards.
    SetUp();
    g.state.Possession = TeamSide::Home;
    // Clearing the punter slot leaves no punter. Even the top rolls and a boomer draw then give 0
    // yards.
    g.team[TeamSide::Home].Lineup.at(Specialist::Punter, SpecialFormation::Specialists,
                                     Unit::SpecialTeams) = 0;
    Script({0, RollDraw(4, 4), 0.99f, RollDraw(9, 10)});
    ComputePuntDistance(g);
    EXPECT_EQ(g.result.Gain, 0);
}

TEST_F(Punts, ReturnEndings) {
    struct Case {
        int landingOwnYards; // where the receivers field it
        int returnYards;
        float tackleDraw;
        int ownYardsAfter;
    };
    for (int receiving : {TeamSide::Visitors, TeamSide::Home}) {
        const int punting = OtherSide(receiving);
        // Resets the game and gives the receivers a punt to field at the given spot on their own
        // side. Both returners are set to return the given yards.
        auto field = [&](int ownYards, int returnYards) {
            SetUp();
            g.state.Possession = receiving;
            g.kick.ReceivingTeam = receiving;
            g.call.KickType = KickType::Punt;
            g.state.BallPosition = receiving == 1 ? ownYards : 110 - ownYards;
            for (int row : {PuntReturner1Row, PuntReturner2Row})
                Player(receiving, row).num(PF::PuntReturnColumn) = static_cast<float>(returnYards);
        };
        // Forced out of bounds: no tackle is counted.
        field(20, 15);
        // The 0.7 in the seventh draw ends the return out of bounds. A 15-yard return from the 20
        // stops on the 35.
        Script({0, 0, 0, 0, 0, 0, 0.7f});
        ReturnPunt(g);
        EXPECT_TRUE(Shows("\r\nHe is forced out of bounds by " + Tag(punting) + "First10 " +
                          Tag(punting) + "Cover10"));
        EXPECT_EQ(Stat(punting, 10, SC::SpecialTeamsTackles), 0);
        EXPECT_EQ(OwnYards(receiving), 35);

        // Fielded in the end zone and tackled short of the goal line: a single.
        field(-8, 5);
        // Fielded 8 deep with a 5-yard return, the ball is still 3 deep, which is a single for the
        // punting side.
        Zeros(7);
        ReturnPunt(g);
        // For the home side the expected line has an extra leading space.
        EXPECT_TRUE(Shows(std::string("\r\n") + (receiving == TeamSide::Home ? " " : "") +
                          "Tackled in the Endzone for a single point"));
        EXPECT_TRUE(Shows("\r\nTackled by")); // told before the ball moves
        ExpectPuntSingle(punting, "100");

        // All the way: a touchdown, converted at once with the computer on both sides.
        field(40, 71);
        // With the computer on both sides, the convert is taken within ReturnPunt. The score
        // reaches 7, and the log gains a touchdown row and a convert row.
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        Script({0, 0, 0, 0, 0, 0, 0, 0.25f});
        ReturnPunt(g);
        EXPECT_TRUE(Shows("\r\nTouchdown!!"));
        // The touchdown line follows a single line break, not two.
        EXPECT_FALSE(Shows("\r\n\r\nTouchdown!!"));
        EXPECT_EQ(g.state.Score[receiving], 7);
        EXPECT_EQ(Stat(receiving, PuntReturner1Row, SC::PuntReturnTouchdowns), 1);
        // Log row 1 holds the return: its fifth field is the 71 yards and its sixth the returner.
        // Row 2 holds the convert.
        EXPECT_EQ(g.state.ScoringLog[1][1], "13");
        EXPECT_EQ(g.state.ScoringLog[1][5], "71");
        EXPECT_EQ(g.state.ScoringLog[1][6], Tag(receiving) + "Catcher");
        EXPECT_EQ(g.state.ScoringLog[2][1], "3");
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);

        // Stopped on the other goal line: no touchdown.
        field(40, 70);
        Zeros(7);
        ReturnPunt(g);
        // Seventy yards from the own 40 stops on the far goal line at 109. That is not a score,
        // while the 71 yards above was.
        EXPECT_EQ(OwnYards(receiving), 109);
        EXPECT_EQ(g.state.Score[receiving], 0);
        EXPECT_EQ(g.state.YardsToGo, 2);
    }
}

// A missed field goal return gets the 10 yards of the zero draws plus 5 or 6 from the third draw:
// 0.4 gives 5, while 0.5 and 0.6 give 6. The total is capped at the returner's PuntReturnLong, so
// a cap of 12 turns 16 into 12.
TEST_F(Punts, MissedFieldGoalReturnsGetFiveOrSixMoreWithinTheLongest) {
    struct Case {
        float bonusDraw;
        float longest;
        int gain;
    };
    const Case cases[] = {{0.4f, 100, 15}, {0.6f, 100, 16}, {0.5f, 100, 16}, {0.6f, 12.0f, 12}};
    for (const Case& c : cases) {
        SetUp();
        Player(TeamSide::Home, PuntReturner1Row).num(PF::PuntReturnLong) = c.longest;
        g.state.Possession = TeamSide::Home;
        g.kick.ReceivingTeam = TeamSide::Home;
        g.call.KickType = KickType::FieldGoal;
        g.state.BallPosition = 100;
        Script({0, 0, c.bonusDraw, 0, 0, 0, 0, 0});
        ReturnPunt(g);
        EXPECT_EQ(g.result.Gain, c.gain) << c.bonusDraw;
        // The return is counted as a missed field goal return, not as a punt return.
        EXPECT_EQ(Stat(TeamSide::Home, PuntReturner1Row, SC::MissedFieldGoalReturns), 1);
        EXPECT_EQ(Stat(TeamSide::Home, PuntReturner1Row, SC::MissedFieldGoalReturnYards), c.gain);
        EXPECT_EQ(Stat(TeamSide::Home, PuntReturner1Row, SC::MissedFieldGoalReturnLong), c.gain);
        EXPECT_EQ(Stat(TeamSide::Home, PuntReturner1Row, SC::PuntReturns), 0);
    }
}

TEST_F(Punts, ReturnedMissedFieldGoalTackledInTheEndZoneIsTheKickersSingle) {
    struct Case {
        int receiving;
        int tried; // spot of the try
        int restart;
    };
    // The receivers restart at the spot of the try, unless the try was nearer their goal than
    // their own 35. So 30 becomes 35 for the visitors, and 80 becomes 75 for home.
    for (const Case c : {Case{1, 40, 40}, Case{1, 30, 35}, Case{2, 70, 70}, Case{2, 80, 75}}) {
        SetUp();
        const int kicking = OtherSide(c.receiving);
        g.state.Possession = c.receiving;
        g.kick.ReceivingTeam = c.receiving;
        g.call.KickType = KickType::FieldGoal;
        g.snap.BallPosition = c.tried;
        g.kick.MissedFieldGoalLength = 44;
        // Both spots are 19 yards deep in the receivers' end zone.
        g.state.BallPosition = c.receiving == 1 ? -19 : 129;
        Zeros(8); // fielded 19 deep, brought out 15 or 16 of the 10 + 5
        ReturnPunt(g);
        EXPECT_EQ(g.state.Score[kicking], 1);
        EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::FieldGoalSingles), 1);
        EXPECT_EQ(Stat(kicking, PunterRow, SC::PuntSingles), 0);
        // Logged as kind 5 with the 44-yard miss and the kicker named, not as a punt single.
        EXPECT_EQ(LastLogRow(), (std::vector<std::string>{"5", Name(kicking), "1", "100", "44",
                                                          Tag(kicking) + "Foot", ""}));
        EXPECT_EQ(g.state.BallPosition, c.restart);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
    }
}

// With no returns, each returner has the minimum weight of 18. A draw of 0.5 therefore still takes
// row 1 and 0.53 takes row 2. With 0 and 54 returns the weights are 18 and 54, so row 1 wins only
// below 18/72 = 0.25.
TEST_F(Punts, PuntReturnerIsChosenByHisPuntReturnsAtLeastEighteen) {
    struct Case {
        float first, second, draw;
        int returner;
    };
    const Case cases[] = {{0, 0, 0.5f, PuntReturner1Row},
                          {0, 0, 0.53f, PuntReturner2Row},
                          {0, 54, 0.24f, PuntReturner1Row}, // weights 18 and 54: p = 18
                          {0, 54, 0.26f, PuntReturner2Row}};
    for (const Case& c : cases) {
        SetUp();
        Player(TeamSide::Home, PuntReturner1Row).num(PF::PuntReturns) = c.first;
        Player(TeamSide::Home, PuntReturner2Row).num(PF::PuntReturns) = c.second;
        g.state.Possession = TeamSide::Home;
        g.kick.ReceivingTeam = TeamSide::Home;
        g.call.KickType = KickType::Punt;
        g.state.BallPosition = 90;
        Script({0, c.draw, 0, 0, 0, 0, 0});
        ReturnPunt(g);
        EXPECT_EQ(g.call.SelectedPlayer, c.returner) << c.draw;
    }
}

TEST_F(Punts, TacklerComesFromTheNearPlacesNineTimesInTen) {
    // The split between near and far places falls between 0.9 and 0.95. The third draw then picks
    // within the chosen group.
    Script({RollDraw(1, 4), 0.95f, 0}); // the far places 8..12
    EXPECT_EQ(PickPuntTackler(g, TeamSide::Visitors), 16);
    Script({RollDraw(1, 4), 0.9f, 0.999f}); // the near places 2..7
    EXPECT_EQ(PickPuntTackler(g, TeamSide::Visitors), 15);
    // A figure of 3 is not taken on a roll of 4.
    Script({RollDraw(4, 4), 0, 0, RollDraw(3, 4), 0, 0.2f});
    // Six draws are queued. The first three, with a roll of 4, do not take the place whose figure
    // is 3. The next three, with a roll of 3, settle on 11.
    EXPECT_EQ(PickPuntTackler(g, TeamSide::Visitors), 11);
}

} // namespace
