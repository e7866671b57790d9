// The running-play driver, kneel and sneak, played whole against the fixture teams.
#include "game/engine/kneel_sneak.h"
#include "game/engine/running.h"
#include "game/engine/rushing_stats.h"
#include "running_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace running_fixture;

// With the draw 0.3 at or below one half, the inside run of row 2 reads column (6 + 14) - 4 = 16,
// which the fixture chart turns into 6 yards. The ball moves from 40 to 46, leaving 4 to go and
// 110 - 46 = 64 to the goal, while g.snap keeps the spot before the snap.
TEST(RunPlay, RunForAGain) {
    Driver f;
    Game& g = f.g;
    f.InsideRunFor(6);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Normal);
    EXPECT_EQ(g.result.Gain, 6);
    EXPECT_EQ(g.state.BallPosition, 46);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 4);
    EXPECT_EQ(g.state.YardsToGoal, 64);
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_GE(g.state.QuarterSeconds, 122); // a run takes 22..26 seconds
    EXPECT_LE(g.state.QuarterSeconds, 126);
    // The LeftGuard blocker is slot 9, roster row 9. The tackler is H13 because the defender
    // charts give every play to slot 1, which home row 13 fills.
    EXPECT_EQ(g.screen.DisplayText,
              "V2 Vis2 follows V9 Vis9 for a pickup of 6 yards...tackled by H13 Home13");
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Carries], 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushingYards], 6);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushLong], 6);
    EXPECT_EQ(f.Stats(TeamSide::Home, 13)[SC::Tackles], 1);
    EXPECT_EQ(g.snap.BallPosition, 40);
    EXPECT_EQ(g.snap.YardsToGoal, 70);
    EXPECT_TRUE(f.window.Called("SetOddsLabels(,,)"));
    // A run clears the odds labels, and the column label shows the column read.
    EXPECT_TRUE(f.window.Called("SetColumnLabel(16)"));
}

// For the home side the ball moves toward 0. A loss of 3 from 60 leaves it on 63, which is also
// the home team's distance to the goal, and the yards to go grow from 10 to 13.
TEST(RunPlay, HomeRunForALoss) {
    Driver f;
    Game& g = f.g;
    g.state.Possession = TeamSide::Home;
    f.SetBall(60);
    g.call.PlayCode = PlayCode::SweepLeft;
    f.offensePlayer(2).num(PF::RushOutColumn) = 11; // 11 + 0 - 5 + 1 = column 7
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.result.Gain, -3);
    EXPECT_EQ(g.state.BallPosition, 63);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 13);
    EXPECT_EQ(g.state.YardsToGoal, 63);
    EXPECT_EQ(g.screen.DisplayText,
              "H2 Home2 goes around the left end for a gain of -3...tackled by V13 Vis13");
    EXPECT_EQ(f.Stats(TeamSide::Home, 2)[SC::RushingYards], -3);
    // A loss leaves the carrier's longest run at 0.
    EXPECT_EQ(f.Stats(TeamSide::Home, 2)[SC::RushLong], 0);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 13)[SC::Tackles], 1);
}

// Above one half the hole blocker adds 1, so column 29 + 1 = 30 reads 20 yards. That is cut to
// RushLong 12.4 taken to 12, which covers the 7 to go on second down: a new first and ten at 52
// and one rushing first down.
TEST(RunPlay, GainCappedByTheLongestRunMakesAFirstDown) {
    Driver f;
    Game& g = f.g;
    g.state.Down = 2;
    g.state.YardsToGo = 7;
    f.offensePlayer(2).num(PF::RushInColumn) = 29; // column 30: 20 yards
    f.offensePlayer(2).num(PF::RushLong) = 12.4f;
    f.Draws(0.7f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::FirstDown);
    EXPECT_EQ(g.result.Gain, 12);
    EXPECT_EQ(g.state.BallPosition, 52);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(g.tally[TeamSide::Visitors].FirstDownsRushing, 1);
    EXPECT_EQ(g.screen.DisplayText,
              "V2 Vis2 follows V9 Vis9 for a pickup of 12 yards...tackled by H13 Home13"
              "\r\nFirstdown on the play.");
}

// The draw 0.995 is above one half, so column 5 + 1 = 6 would read a loss of 4. It is also above
// 0.99, so the breakaway gives the 45-yard longest run instead, from 40 to 85.
TEST(RunPlay, BreakawayGoesTheCarriersLongestRun) {
    Driver f;
    Game& g = f.g;
    f.offensePlayer(2).num(PF::RushInColumn) = 5; // a loss of 4 on the chart
    f.offensePlayer(2).num(PF::RushLong) = 45;
    f.Draws(0.995f);
    RunPlay(g);
    EXPECT_EQ(g.result.Gain, 45);
    EXPECT_EQ(g.state.BallPosition, 85);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushLong], 45);
}

// From 100 the visitors have 10 yards to the goal, so the 20 yards read are cut to 11, and the
// ball stands on 111. This is the second scoring play, logged in row 2 with the gain and the
// carrier's last name. No rushing first down is counted with the touchdown.
TEST(RunPlay, TouchdownScoresLogsAndWaitsForTheConvert) {
    Driver f;
    Game& g = f.g;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890; // the run ends the half
    f.SetBall(100);
    g.state.YardsToGo = 11;
    g.state.Score[TeamSide::Home] = 7;
    g.state.ScoringPlays = 1;
    f.offensePlayer(2).num(PF::RushInColumn) = 29;
    f.Draws(0.7f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Touchdown);
    EXPECT_EQ(g.result.Gain, 11); // one yard into the end zone
    EXPECT_EQ(g.state.BallPosition, 111);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.state.ScoringPlays, 2);
    const auto& row = g.state.ScoringLog[2];
    EXPECT_EQ(row[1], "1");
    EXPECT_EQ(row[2], "Visitors City");
    EXPECT_EQ(row[5], "11");
    EXPECT_EQ(row[6], "Vis2");
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushingTouchdowns], 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushingYards], 11);
    EXPECT_TRUE(f.Shows("\r\nTouchdown!"));
    EXPECT_EQ(g.tally[TeamSide::Visitors].FirstDownsRushing, 0);
    // The human's convert choice is posted; the end of the half waits for the try.
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
    EXPECT_EQ(g.result.TouchdownFlag, 1);
    EXPECT_FALSE(f.Shows("Half Over"));
}

TEST(RunPlay, DistanceToTheGoalIsTakenFromTheBall) {
    Driver f;
    Game& g = f.g;
    f.SetBall(100);
    g.state.YardsToGoal = 70; // left stale by an earlier play
    g.state.YardsToGo = 11;
    f.offensePlayer(2).num(PF::RushInColumn) = 29;
    f.Draws(0.7f);
    RunPlay(g);
    // The yards to goal kept for the snap are worked out from the ball, 110 - 100 = 10, not taken
    // from the stale 70. That distance is what turns the 20-yard read into an 11-yard touchdown.
    EXPECT_EQ(g.snap.YardsToGoal, 10);
    EXPECT_EQ(g.result.Gain, 11);
    EXPECT_EQ(g.result.RunCase, RunCase::Touchdown);
}

// A third-down gain short of the yards to go gives the ball to the home team at the new spot. The
// home team's distance to the goal is the ball position itself, 42 or 6. Inside the ten, its yards
// to go are that distance plus the yard into the end zone: 6 + 1 = 7.
TEST(RunPlay, ThirdDownShortGivesTheBallAwayOnDowns) {
    struct Case {
        const char* what;
        int ball, yardsToGo, gain;
        int newBall, newYardsToGo, newYardsToGoal;
    };
    const Case cases[] = {
        // The new offence's ten, not reduced by the gain.
        {"midfield", 40, 5, 2, 42, 10, 42},
        {"inside the ten: goal to go", 5, 10, 1, 6, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Driver f;
        Game& g = f.g;
        f.SetBall(c.ball);
        g.state.Down = 3;
        g.state.YardsToGo = c.yardsToGo;
        f.InsideRunFor(c.gain);
        f.Draws(0.3f);
        RunPlay(g);
        EXPECT_EQ(g.state.Possession, TeamSide::Home);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, c.newYardsToGo);
        EXPECT_EQ(g.state.YardsToGoal, c.newYardsToGoal);
        EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushingYards], c.gain);
    }
}

// From 3, a loss of 3 ends on the goal line itself at 0. That spot is moved to the 1 and no safety
// is scored, unlike a finish at -1.
TEST(RunPlay, RunEndingOnTheOwnGoalLineIsSpottedOnTheOne) {
    Driver f;
    Game& g = f.g;
    f.SetBall(3);
    f.InsideRunFor(-3);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.state.BallPosition, 1);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.Score[TeamSide::Home], 0);
}

// In overtime at zero seconds with the scores unequal, the game is over before the snap. Nothing
// moves and no carry is credited, but the forced-run flag is still cleared.
TEST(RunPlay, NoSnapAtTheStartOfOvertimeWithScoresDifferent) {
    Driver f;
    Game& g = f.g;
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    g.state.Score[TeamSide::Visitors] = 3;
    g.result.QBForcedRun = 1;
    f.InsideRunFor(6);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_TRUE(f.Shows("Game over!"));
    EXPECT_EQ(g.state.BallPosition, 40);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Carries], 0);
    EXPECT_EQ(g.result.QBForcedRun, 0);
}

// Row 1 carries with RushInColumn 11, reading column 7 and a loss of 3. The first snap credits
// home row 13 with a sack and clears QBForcedRun, so the second, identical loss adds none.
TEST(RunPlay, ForcedRunFlagLastsOneSnap) {
    Driver f;
    Game& g = f.g;
    g.result.QBForcedRun = 1;
    g.call.SelectedPlayer = 1;
    f.offensePlayer(1).num(PF::RushInColumn) = 11; // a loss of 3
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.result.QBForcedRun, 0);
    EXPECT_EQ(f.Stats(TeamSide::Home, 13)[SC::Sacks], 1);
    // The next run that loses yards credits no sack.
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(f.Stats(TeamSide::Home, 13)[SC::Sacks], 1);
}

// From 890, a run of 22 to 26 seconds runs out the second quarter: quarter 3 begins at 0 seconds
// and the half-over choice is posted.
TEST(RunPlay, EndOfTheHalfAfterAnOrdinaryRun) {
    Driver f;
    Game& g = f.g;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890;
    f.InsideRunFor(4);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.state.Quarter, 3);
    EXPECT_EQ(g.state.QuarterSeconds, 0);
    EXPECT_TRUE(f.Shows("\r\nHalf Over"));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
}

// The sneak flag makes row 1 the carrier whatever SelectedPlayer held, and the flag is cleared
// afterwards. At 0.3 the sneak gains the one yard needed for a first down. It credits no tackle,
// so the stale tackler row 15 gets nothing, and its narration is its own short line.
TEST(RunPlay, SneakOnThirdAndOneByTheQuarterback) {
    Driver f;
    Game& g = f.g;
    f.SetBall(60);
    g.state.Down = 3;
    g.state.YardsToGo = 1;
    g.call.PlayCode = PlayCode::Middle;
    g.call.QBSneak = 1;
    g.call.SelectedPlayer = 7; // left from an earlier pick: the quarterback carries anyway
    g.result.Tackler = 15;     // left from an earlier run
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.call.QBSneak, 0);
    EXPECT_EQ(g.call.SelectedPlayer, 1);
    EXPECT_EQ(g.result.Gain, 1);
    EXPECT_EQ(g.state.BallPosition, 61);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g.tally[TeamSide::Visitors].FirstDownsRushing, 1);
    EXPECT_EQ(g.screen.DisplayText, "QB follows the center for a gain of 1");
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 1)[SC::Carries], 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 1)[SC::RushingYards], 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 7)[SC::Carries], 0);
    for (int row = 0; row <= MaxPlayers; ++row)
        EXPECT_EQ(f.Stats(TeamSide::Home, row)[SC::Tackles], 0);
}

TEST(QuarterbackSneak, GainByDrawAndThreshold) {
    struct Case {
        int yardsToGoal;
        float rating; // of offensive slot 10
        float r;
        int gain;
    };
    // At 50 yards out with rating 0, a draw of 0.9 or less succeeds and 0.91 fails. A success
    // gains 1, or 2 when the draw is below 0.1 (0.0999 gains 2, 0.1 gains 1). Rating 1 succeeds
    // even at 0.99. On the 1, 0.7 succeeds and anything above it fails.
    const Case cases[] = {
        {50, 0, 0.91f, 0},
        {50, 0, 0.9f, 1},
        {50, 0, 0.1f, 1},
        {50, 0, 0.0999f, 2},
        {50, 0, 0.049f, 2},
        {50, 1, 0.99f, 1}, // threshold 1.0: always at least a yard
        {1, 1, 0.71f, 0},
        {1, 1, 0.7f, 2},                       // on the 1 every success gains 2
        {1, 1, std::nextafter(0.7f, 1.0f), 0}, // above 0.7 fails, however little
        {3, 0, 0.5f, 1},
    };
    for (const auto& c : cases) {
        Driver f;
        Game& g = f.g;
        // The visitors' ball is 110 less the distance to the goal. Inside the ten, the yards to go
        // are that distance plus one, which is goal to go.
        f.SetBall(110 - c.yardsToGoal);
        g.state.YardsToGo = c.yardsToGoal < 10 ? c.yardsToGoal + 1 : 10;
        f.offensePlayer(10).num(PF::Rating1) = c.rating;
        f.Draws(c.r);
        QuarterbackSneak(g);
        EXPECT_EQ(g.result.Gain, c.gain)
            << "YTG " << c.yardsToGoal << " rating " << c.rating << " R " << c.r;
    }
}

// With rating 0 at midfield, a draw of 0.65 would gain a yard, as the 0.9 cutoff above shows. With
// LongOneYard set it fails, so a down is spent and the one yard is still to go.
TEST(QuarterbackSneak, ShortYardageFlagLowersTheThreshold) {
    Driver f;
    Game& g = f.g;
    g.state.YardsToGo = 1;
    g.state.LongOneYard = 1;
    f.offensePlayer(10).num(PF::Rating1) = 0;
    // The sneak reads the flag before any refresh of this snap redraws it.
    f.Draws(0.65f);
    QuarterbackSneak(g);
    EXPECT_EQ(g.result.Gain, 0);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 1);
}

// From 109 the distance to the goal is 1, and a successful sneak there gains 2, into the end zone.
// Scoring log row 1 records the gain of 2 and the quarterback's last name, and the convert is left
// to the human.
TEST(QuarterbackSneak, TouchdownFromTheOne) {
    Driver f;
    Game& g = f.g;
    f.SetBall(109);
    g.state.YardsToGo = 2;
    f.Draws(0.3f);
    QuarterbackSneak(g);
    EXPECT_EQ(g.result.Gain, 2);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.state.ScoringLog[1][5], "2");
    EXPECT_EQ(g.state.ScoringLog[1][6], "Vis1");
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
    EXPECT_FALSE(f.Shows("Touchdown!")); // the sneak tells no touchdown line of its own
}

// From 107, three yards out, 0.05 is below 0.1 and gains 2. That reaches 109, one short of the
// goal, so it is second and 2 with no score.
TEST(QuarterbackSneak, ShortOfTheGoalFromTheThree) {
    Driver f;
    Game& g = f.g;
    f.SetBall(107);
    g.state.YardsToGo = 4;
    f.Draws(0.05f); // gains 2
    QuarterbackSneak(g);
    EXPECT_EQ(g.result.Gain, 2);
    EXPECT_EQ(g.state.BallPosition, 109);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 2);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 0);
}

// The kneel loses two yards, 40 to 38, so the distance to the goal grows to 72 and the yards to go
// to 9. It writes nothing to the display and credits no carry.
TEST(KneelDown, LosesTwoYardsAndADown) {
    Driver f;
    Game& g = f.g;
    g.state.Down = 2;
    g.state.YardsToGo = 7;
    g.call.PlayCode = PlayCode::Hook; // the clock charges by the code left from the last snap
    g.result.PassOutcome = PassOutcome::Incomplete;
    f.Draws(0.3f);
    KneelDown(g);
    EXPECT_EQ(g.state.BallPosition, 38);
    EXPECT_EQ(g.state.YardsToGoal, 72);
    EXPECT_EQ(g.state.Down, 3);
    EXPECT_EQ(g.state.YardsToGo, 9);
    EXPECT_EQ(g.state.QuarterSeconds, 100 + 21 + 1);
    EXPECT_EQ(g.screen.DisplayText, "");
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 1)[SC::Carries], 0);
}

// The home team kneels from 104 back to 106, toward its own goal at 110. Failing on third down
// gives the visitors the ball there, 110 - 106 = 4 yards from the goal, but with 10 to go rather
// than goal to go.
TEST(KneelDown, ThirdDownGivesFirstAndTenAtTheNewSpot) {
    Driver f;
    Game& g = f.g;
    g.state.Possession = TeamSide::Home;
    f.SetBall(104); // the home team's own 6
    g.state.Down = 3;
    g.state.YardsToGo = 4;
    f.Draws(0.3f);
    KneelDown(g);
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g.state.BallPosition, 106);
    EXPECT_EQ(g.state.YardsToGoal, 4);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10); // ten even inside the 10
}

// A kneel onto the own goal line is spotted on the 1: one yard lost, and the distance grows by
// that yard alone.
TEST(KneelDown, OntoTheOwnGoalLineIsSpottedOnTheOne) {
    struct Case {
        int side, ball, yardsToGo;
        int endBall, endYardsToGo;
    };
    // The home side's own goal line is 110, so 108 and 107 end on 109, just as 2 and 3 end on 1
    // for the visitors. From 3 or 107 the full two yards are lost and the yards to go grow by 2.
    // Every case leaves 109 yards to the goal.
    const Case cases[] = {
        {TeamSide::Visitors, 2, 10, 1, 11},
        {TeamSide::Home, 108, 10, 109, 11},
        {TeamSide::Visitors, 3, 10, 1, 12}, // two yards back, onto the 1 itself
        {TeamSide::Home, 107, 4, 109, 6},
    };
    for (const auto& c : cases) {
        Driver f;
        Game& g = f.g;
        g.state.Possession = c.side;
        f.SetBall(c.ball);
        g.state.YardsToGo = c.yardsToGo;
        f.Draws(0.3f);
        KneelDown(g);
        SCOPED_TRACE(c.ball);
        EXPECT_EQ(g.state.BallPosition, c.endBall);
        EXPECT_EQ(g.state.YardsToGoal, 109);
        EXPECT_EQ(g.state.Down, 2);
        EXPECT_EQ(g.state.YardsToGo, c.endYardsToGo);
    }
}

// The snap state and the flags set at the snap decide the end. Third and 10 with 4 gained goes
// over on downs to the home team at 44. The 45 yards from the 40 reach 85 with a rushing first
// down. The 71-yard touchdown reaches 111 and scores 6 but counts no first down. Each display
// continues the narration with "  Penalty declined.", and the carry and tackle are credited here.
TEST(FinishRunAfterDeclinedPenalty, EndsAsDecidedAtTheSnap) {
    struct Case {
        int down, yardsToGo, gain, firstDown, touchdown;
        int possession, ball, newDown, newYardsToGo, score, rushingFirstDowns;
    };
    const Case cases[] = {
        {1, 10, 4, 0, 0, TeamSide::Visitors, 44, 2, 6, 0, 0},
        {3, 10, 4, 0, 0, TeamSide::Home, 44, 1, 10, 0, 0},     // over on downs
        {2, 8, 45, 1, 0, TeamSide::Visitors, 85, 1, 10, 0, 1}, // 45 yards from the own 40
        {1, 10, 71, 1, 1, TeamSide::Visitors, 111, 1, 10, 6, 0},
    };
    for (const auto& c : cases) {
        Driver f;
        Game& g = f.g;
        g.state.Down = c.down;
        g.state.YardsToGo = c.yardsToGo;
        g.snap = SnapState{TeamSide::Visitors, c.down, 40, c.yardsToGo, 70};
        g.result.Gain = c.gain;
        g.result.Tackler = 14;
        g.result.FirstDownFlag = c.firstDown;
        g.result.TouchdownFlag = c.touchdown;
        g.screen.DisplayText = "narration";
        f.Draws(0.3f);
        FinishRunAfterDeclinedPenalty(g);
        EXPECT_EQ(g.state.Possession, c.possession) << "gain " << c.gain;
        EXPECT_EQ(g.state.BallPosition, c.ball);
        if (!c.touchdown) {
            EXPECT_EQ(g.state.Down, c.newDown);
            EXPECT_EQ(g.state.YardsToGo, c.newYardsToGo);
        }
        EXPECT_EQ(g.state.Score[TeamSide::Visitors], c.score);
        EXPECT_EQ(g.tally[TeamSide::Visitors].FirstDownsRushing, c.rushingFirstDowns);
        EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::RushingYards], c.gain);
        EXPECT_EQ(f.Stats(TeamSide::Home, 14)[SC::Tackles], 1);
        EXPECT_EQ(g.screen.DisplayText.rfind("narration  Penalty declined.", 0), 0u);
        EXPECT_EQ(f.Shows("\r\nFirstdown on the play."), c.firstDown == 1 && c.touchdown == 0);
        EXPECT_EQ(f.Shows("\r\nTouchdown!"), c.touchdown == 1);
    }
}

// With PenaltyFrequency 0 every draw throws a flag. The run's gain of 6 is worked out and
// narrated, but the ball, the down and the carrier's statistics stay as they were until the
// penalty is decided. The clock stops at 899 instead of running out the half from 890.
TEST(RunPlay, PenaltyLeavesStatisticsBallAndDownToTheDecision) {
    Driver f;
    Game& g = f.g;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890;
    g.options.PenaltyFrequency = 0; // every draw throws a flag
    f.InsideRunFor(6);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Penalty);
    EXPECT_EQ(g.penalty.PenaltyOnPlay, 1);
    EXPECT_EQ(g.result.Gain, 6);
    EXPECT_EQ(g.state.BallPosition, 40);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Carries], 0);
    // The period does not end on a play whose penalty is still to be settled.
    EXPECT_EQ(g.state.Quarter, 2);
    EXPECT_EQ(g.state.QuarterSeconds, 899);
    EXPECT_EQ(g.screen.DisplayText.rfind(
                  "V2 Vis2 follows V9 Vis9 for a pickup of 6 yards...tackled by H13 Home13", 0),
              0u);
    EXPECT_TRUE(f.Shows(" Penalty "));
    EXPECT_FALSE(f.Shows("Half Over"));
}

// With FumbleRate 1 the carrier fumbles after the tackle. A fumbled run throws no flag even at
// frequency 0, and the fumble text follows the narration on the same line.
TEST(RunPlay, FumbleContinuesTheNarrationLineAndDrawsNoPenalty) {
    Driver f;
    Game& g = f.g;
    g.options.PenaltyFrequency = 0; // a flag would be thrown if a penalty were drawn
    f.offensePlayer(2).num(PF::FumbleRate) = 1;
    for (int row = 13; row <= 24; ++row) f.defensePlayer(row).num(PF::FumbleReturnColumn) = 10;
    f.InsideRunFor(6);
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Fumble);
    EXPECT_EQ(g.penalty.PenaltyOnPlay, 0);
    EXPECT_TRUE(f.Shows("...tackled by H13 Home13  Fumble!"));
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Fumbles], 1);
    EXPECT_EQ(g.state.Possession, TeamSide::Home); // R 0.3: the defence recovers
}

// When the computer plays both sides, the try is made at once, so TouchdownFlag is back to 0. The
// score may already include the convert, hence at least 6. The end of the half is then checked and
// shown exactly once.
TEST(RunPlay, ComputerTouchdownOnTheLastPlayOfTheHalfEndsItOnce) {
    Driver f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890;
    f.SetBall(100);
    g.state.YardsToGo = 11;
    f.offensePlayer(2).num(PF::RushInColumn) = 29;
    f.Draws(0.7f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Touchdown);
    EXPECT_GE(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.result.TouchdownFlag, 0); // the computer's try is made
    const std::string& text = g.screen.DisplayText;
    const auto first = text.find("Half Over");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("Half Over", first + 1), std::string::npos);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
}

// A computer side two points behind after its touchdown in the last minute tries for two: the
// try leaves the run's code in PlayCall and the touchdown flag cleared, and the end of the snap
// finds no end of period to check.
TEST(RunPlay, ComputerTwoPointTryInTheLastMinuteLeavesThePeriodRunning) {
    // The failed try leaves the score at 6 and the quarter at 4. The pending choice is the
    // computer's kickoff after the convert, not an end of the game.
    Driver f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.state.Quarter = 4;
    g.state.QuarterSeconds = 850;
    g.state.Score[TeamSide::Home] = 8;
    f.SetBall(100);
    g.state.YardsToGo = 11;
    f.offensePlayer(2).num(PF::RushInColumn) = 29;
    f.Draws(0.7f); // the try's draw above 0.5 fails
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Touchdown);
    EXPECT_TRUE(f.Shows("Two point convert is not good!"));
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.call.PlayCode, PlayCode::LeftGuard);
    EXPECT_EQ(g.result.TouchdownFlag, 0);
    EXPECT_EQ(g.state.Quarter, 4);
    EXPECT_FALSE(f.Shows("Game over!"));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
}

// From 109 the sneak gains 2 for a touchdown with 6 to go, and the first-down flag stays 0 even
// though the gain falls short of the line to gain.
TEST(QuarterbackSneak, ComputerTouchdownShortOfTheLineToGainSpendsNoDown) {
    Driver f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    f.SetBall(109);
    g.state.Down = 2;
    g.state.YardsToGo = 6; // after an offside of the offence, say
    f.Draws(0.3f);
    QuarterbackSneak(g);
    EXPECT_GE(g.state.Score[TeamSide::Visitors], 6);
    EXPECT_EQ(g.result.FirstDownFlag, 0);
    // The try has set up the kickoff: first and ten, not a down spent after the touchdown.
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
}

// When the human's home offence loses the ball on downs to the computer's visitors, the window is
// told to hide the offence panel and show the defence panel.
TEST(KneelDown, TurnoverOnDownsSwitchesThePanelsToTheNewOffense) {
    Driver f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerVisitors;
    g.state.Possession = TeamSide::Home; // the human's offence
    f.SetBall(60);
    g.state.Down = 3;
    f.Draws(0.3f);
    KneelDown(g);
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_TRUE(f.window.Called("HideOffensePanel"));
    EXPECT_TRUE(f.window.Called("ShowDefensePanel"));
}

// The 20-yard read from 100 is a touchdown. With FumbleRate 1, any fumble check would have
// fumbled, so the zero fumble flag and count show no check is made.
TEST(RunPlay, TouchdownRunGetsNoFumbleCheck) {
    Driver f;
    Game& g = f.g;
    f.SetBall(100);
    g.state.YardsToGo = 11;
    f.offensePlayer(2).num(PF::RushInColumn) = 29;
    f.offensePlayer(2).num(PF::FumbleRate) = 1; // would fumble on any draw
    f.Draws(0.7f);
    RunPlay(g);
    EXPECT_EQ(g.result.RunCase, RunCase::Touchdown);
    EXPECT_EQ(g.result.FumbleFlag, 0);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Fumbles], 0);
}

// The first draw, 0.0, fumbles the snap before the sneak runs; with the 0.3 draws that follow, the
// offence recovers and loses the down. QBSneak is still cleared, so the next Middle run by row 2
// is narrated as an ordinary run. Its 0.3 draw is below 0.5, giving the up-the-middle phrasing.
TEST(RunPlay, SneakWhoseSnapIsFumbledLeavesNoSneakCallBehind) {
    Driver f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Middle;
    g.call.QBSneak = 1;
    g.rng.Script({0.0f}); // the snap is fumbled; then the offence recovers
    f.Draws(0.3f);
    RunPlay(g);
    EXPECT_EQ(g.call.QBSneak, 0);
    EXPECT_EQ(g.screen.DisplayText.rfind("There is a fumble on the snap.", 0), 0u);
    EXPECT_FALSE(f.Shows("QB follows the center"));
    EXPECT_EQ(g.state.Down, 2);
    // The next Middle run is played as the run it is called.
    g.screen.DisplayText.clear();
    g.call.SelectedPlayer = 2;
    RunPlay(g);
    EXPECT_EQ(g.screen.DisplayText.rfind("V2 Vis2 goes right up the middle for a gain of ", 0), 0u);
    EXPECT_EQ(f.Stats(TeamSide::Visitors, 2)[SC::Carries], 1);
}
