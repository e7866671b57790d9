#include "game/engine/fumbles.h"

#include "passing_fixture.h"

#include <gtest/gtest.h>

using passing_fixture::Fixture;

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

TEST(CheckSnapFumble, ChanceFromTheQuarterbacksRate) {
    struct Case {
        float rate;
        int shotgun;
        float chance;
    };
    const Case cases[] = {{0, 0, 0.005f},      {0, 1, 0.005f},   {0.01f, 0, 0.004f},
                          {0.01f, 1, 0.0044f}, {0.1f, 0, 0.02f}, {0.04f, 1, 0.0176f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate * 10 + c.shotgun);
        for (float share : {0.999f, 1.001f}) {
            Fixture f;
            f.g.team[V].Players[1].num(PF::FumbleRate) = c.rate;
            f.g.side[V].Shotgun = c.shotgun;
            f.g.result.SnapFumble = 0;
            f.g.rng.Script({c.chance * share});
            CheckSnapFumble(f.g);
            EXPECT_EQ(f.g.result.SnapFumble, share < 1 ? 1 : 0);
        }
    }
}

TEST(ResolveSnapFumble, OffenseRecoversAndTheDownIsSpent) {
    Fixture f;
    Game& g = f.g;
    g.state.Down = 2;
    g.state.YardsToGo = 7;
    g.rng.Script({0.3f, RollDraw(6, 12), 0.5f});
    ResolveSnapFumble(g);
    EXPECT_EQ(g.screen.DisplayText, "There is a fumble on the snap.  Recovered by the offense.");
    EXPECT_EQ(g.state.Possession, V);
    EXPECT_EQ(g.state.Down, 3);
    EXPECT_EQ(g.state.YardsToGo, 7);
    EXPECT_EQ(g.state.BallPosition, 40);
    EXPECT_EQ(g.result.Recoverer, 6);
    EXPECT_EQ(f.Stat(V, 1, SC::Fumbles), 1);
    EXPECT_EQ(f.Stat(V, 6, SC::FumbleReturns), 1);
    EXPECT_GT(g.state.QuarterSeconds, 100); // the clock ran
}

TEST(ResolveSnapFumble, OffenseRecoveryOnThirdDownGivesTheBallAway) {
    Fixture f;
    f.g.state.Down = 3;
    f.g.rng.Script({0.1f, 0.5f, 0.5f});
    ResolveSnapFumble(f.g);
    EXPECT_EQ(f.g.state.Possession, H);
    EXPECT_EQ(f.g.state.Down, 1);
    EXPECT_EQ(f.g.state.BallPosition, 40);
}

TEST(ResolveSnapFumble, DefenseComesUpWithTheBall) {
    Fixture f;
    Game& g = f.g;
    g.state.Down = 2;
    g.rng.Script({0.31f, RollDraw(4, 7), 0.5f});
    ResolveSnapFumble(g);
    EXPECT_EQ(g.screen.DisplayText, "There is a fumble on the snap.  Recovered by the defense.  "
                                    "H16 Home16 comes up with the ball.");
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(g.state.BallPosition, 40);
    EXPECT_EQ(g.state.YardsToGoal, 40);
    EXPECT_EQ(f.Stat(V, 1, SC::Fumbles), 1);
    EXPECT_EQ(f.Stat(H, 16, SC::FumbleReturns), 1);
    // The time of the play counts for the side that recovered.
    EXPECT_GT(g.tally[H].PossessionSeconds, 0);
    EXPECT_EQ(g.tally[V].PossessionSeconds, 0);
}

TEST(ResolveSnapFumble, LastPlayOfTheHalfStillEndsIt) {
    Fixture f;
    f.g.state.Quarter = 2;
    f.g.state.QuarterSeconds = 890;
    f.g.rng.Script({0.5f, 0.5f, 0.5f});
    ResolveSnapFumble(f.g);
    EXPECT_EQ(f.g.state.Quarter, 3);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::HalfOver);
    EXPECT_EQ(passing_fixture::Occurrences(f.g.screen.DisplayText, "Half Over"), 1);
}

// A fumble of the side with the ball, as the drivers leave it: ball at the line of scrimmage.
struct FumbleCase {
    int side;
    int ball;
    int gain;
    int returnColumn; // the recoverer's chart column: column - 10 yards
    float returnLong;
};

void SetUpFumble(Fixture& f, const FumbleCase& c) {
    f.Possess(c.side, c.ball);
    Game& g = f.g;
    g.snap.Possession = c.side;
    g.call.PlayCode = PlayCode::SweepLeft;
    g.call.SelectedPlayer = 5;
    g.result.Gain = c.gain;
    g.result.FirstDownFlag = 0;
    g.result.TouchdownFlag = 0;
    GameTeam& defense = g.defense();
    defense.Players[18].num(PF::FumbleReturnColumn) = static_cast<float>(c.returnColumn);
    defense.Players[18].num(PF::FumbleReturnLong) = c.returnLong;
    // Defence recovers, slot 6 (row 18), any roll of the return.
    g.rng.Script({0.8f, RollDraw(6, 12), 0.5f});
}

void ResolveFor(Game& g, int side) {
    if (side == V)
        ResolveVisitorsFumble(g);
    else
        ResolveHomeFumble(g);
}

TEST(ResolveFumble, DefensiveReturnFromTheSpotOfTheFumble) {
    struct Case {
        const char* name;
        FumbleCase fumble;
        int returnYards;
        int newBall;
        int yardsToGoal;
    };
    const Case cases[] = {
        // The cap is measured from the line of scrimmage, the return runs from the fumble.
        {"after a gain", {V, 20, 5, 40, 40}, 21, 4, 4},
        {"home after a gain", {H, 90, 5, 40, 40}, 21, 106, 4},
        {"short return", {V, 50, 3, 25, 40}, 15, 38, 38},
        {"capped by his longest", {V, 50, 3, 45, 12.4f}, 12, 41, 41},
        // A loss on the chart is a return of no yards, never a run backwards.
        {"no negative return", {V, 50, 3, 5, 40}, 0, 53, 53},
        {"home, no negative return", {H, 60, 3, 5, 40}, 0, 57, 53},
        // Recovered right on the recovering side's own goal line: put on the 1.
        {"on the goal line", {V, 107, 3, 5, 40}, 0, 109, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        SetUpFumble(f, c.fumble);
        ResolveFor(g, c.fumble.side);
        const int recovering = OtherSide(c.fumble.side);
        EXPECT_EQ(g.result.ReturnYards, c.returnYards);
        EXPECT_EQ(g.state.Possession, recovering);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        EXPECT_EQ(g.state.YardsToGoal, c.yardsToGoal);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, c.yardsToGoal < 10 ? c.yardsToGoal + 1 : 10);
        EXPECT_EQ(g.state.ScoringPlays, 0);
        EXPECT_EQ(g.result.Recoverer, 18);
        // The carrier's fumble, none of his carry; the recoverer's return.
        EXPECT_EQ(f.Stat(c.fumble.side, 5, SC::Fumbles), 1);
        EXPECT_EQ(f.Stat(c.fumble.side, 5, SC::Carries), 0);
        EXPECT_EQ(f.Stat(recovering, 18, SC::FumbleReturns), 1);
        EXPECT_EQ(f.Stat(recovering, 18, SC::FumbleReturnYards), c.returnYards);
        EXPECT_EQ(f.Stat(recovering, 18, SC::FumbleReturnLong), c.returnYards);
        const std::string who = c.fumble.side == V ? "  Recovered by defence...Home18"
                                                   : "  Recovered by the defence...Vis18";
        EXPECT_EQ(g.screen.DisplayText,
                  who + "...return of " + std::to_string(c.returnYards) + " yards");
    }
}

TEST(ResolveFumble, DefensiveReturnForATouchdown) {
    struct Case {
        FumbleCase fumble;
        int kickType; // left for the snap driver
        int ballAfter;
    };
    // From the own 20, a loss of 3, a chart return of 30 and a long of 40: 21 yards and a score.
    const Case cases[] = {{{V, 20, -3, 40, 40}, KickType::Convert, 75},
                          {{H, 90, -3, 40, 40}, KickType::Kickoff, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fumble.side);
        Fixture f;
        Game& g = f.g;
        SetUpFumble(f, c.fumble);
        ResolveFor(g, c.fumble.side);
        const int scoring = OtherSide(c.fumble.side);
        EXPECT_EQ(g.result.ReturnYards, 21);
        EXPECT_EQ(g.state.Score[scoring], 6);
        EXPECT_EQ(g.result.TouchdownFlag, 1);
        EXPECT_EQ(g.state.ScoringPlays, 1);
        EXPECT_EQ(f.Log(1, 1), "11");
        EXPECT_EQ(f.Log(1, 2), g.team[scoring].Name);
        EXPECT_EQ(f.Log(1, 3), "1");
        EXPECT_EQ(f.Log(1, 4), "100");
        EXPECT_EQ(f.Log(1, 5), "21");
        EXPECT_EQ(f.Log(1, 6), scoring == H ? "Home18" : "Vis18");
        EXPECT_EQ(f.Stat(scoring, 18, SC::FumbleReturnTouchdowns), 1);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice); // a human side
        EXPECT_EQ(g.call.PlayCode, PlayCode::Kick);
        EXPECT_EQ(g.call.KickType, c.kickType);
        EXPECT_EQ(g.state.BallPosition, c.ballAfter); // the scoring side's kickoff spot
        EXPECT_NE(g.screen.DisplayText.find("yards\r\nTouchdown!"), std::string::npos);
    }
}

// The computer's fumble-return touchdown whose convert ties the game as regulation ends: the
// convert starts overtime, whose kickoff and return run inside it. The ball must stay where
// that return ended, not go back to the scorer's kickoff spot.
TEST(ResolveFumble, ReturnTouchdownWhoseConvertStartsOvertimeKeepsTheOvertimeBall) {
    for (int fumbling : {V, H}) {
        SCOPED_TRACE(fumbling);
        Fixture f;
        Game& g = f.g;
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        g.state.SecondHalfKicker = H; // the visitors kick off overtime
        for (int side : {V, H}) {
            GameTeam& t = g.team[side];
            t.Lineup.at(Specialist::KickoffKicker, SpecialFormation::Specialists,
                        Unit::SpecialTeams) = 20;
            t.Lineup.at(Specialist::KickoffReturner1, SpecialFormation::Specialists,
                        Unit::SpecialTeams) = 21;
            t.Lineup.at(Specialist::KickoffReturner2, SpecialFormation::Specialists,
                        Unit::SpecialTeams) = 21;
            t.Lineup.at(Specialist::FieldGoalKicker, SpecialFormation::Specialists,
                        Unit::SpecialTeams) = 20;
            t.Players[20].num(PF::KickoffColumn) = 60;       // 50 yards
            t.Players[20].num(PF::ConvertRate) = 1;          // the convert is good
            t.Players[21].num(PF::KickoffReturnColumn) = 30; // 20 yards
            t.Players[21].num(PF::KickoffReturnLong) = 40;
            t.Players[21].num(PF::KickoffReturns) = 10;
        }
        SetUpFumble(f, {fumbling, fumbling == V ? 20 : 90, -3, 40, 40});
        const int scoring = OtherSide(fumbling);
        g.state.Score[fumbling] = 14;
        g.state.Score[scoring] = 7;
        // The carry ran out regulation: the clock already stands at 0:00 of period 5.
        g.state.Quarter = 5;
        g.state.QuarterSeconds = 0;
        ResolveFor(g, fumbling);

        ASSERT_EQ(g.state.Score[scoring], 14);
        EXPECT_EQ(g.state.Quarter, 5);
        EXPECT_GT(g.state.QuarterSeconds, 0); // the overtime kickoff was played
        EXPECT_EQ(f.Stat(V, 20, SC::Kickoffs), 1);
        // The return of the overtime kickoff stands: the home team receives and has the ball
        // where it was tackled, with the distance to the goal measured from there.
        EXPECT_EQ(g.state.Possession, H);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGoal, g.state.BallPosition);
        EXPECT_GT(g.state.BallPosition, 1);
        EXPECT_LT(g.state.BallPosition, 109);
    }
}

TEST(ResolveFumble, OffenseRecoveryKeepsTheYardsGained) {
    struct Case {
        const char* name;
        int side, ball, down, toGo, gain, firstDown;
        int newBall, newDown, newToGo, possessionAfter;
    };
    const Case cases[] = {
        {"short of the line", V, 40, 1, 10, 6, 0, 46, 2, 4, V},
        {"home short of the line", H, 70, 2, 8, 3, 0, 67, 3, 5, H},
        {"first down", V, 40, 2, 5, 12, 1, 52, 1, 10, V},
        {"third down short", V, 40, 3, 5, 2, 0, 42, 1, 10, H},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.snap.Possession = c.side;
        g.state.Down = c.down;
        g.state.YardsToGo = c.toGo;
        g.call.PlayCode = PlayCode::Hook;
        g.call.SelectedPlayer = 5;
        g.result.PassOutcome = PassOutcome::Complete;
        g.result.CoveringDefender = 13;
        g.result.Gain = c.gain;
        g.result.FirstDownFlag = c.firstDown;
        g.result.TouchdownFlag = 0;
        g.rng.Script({0.81f, RollDraw(11, 12)});
        ResolveFor(g, c.side);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        EXPECT_EQ(g.state.Down, c.newDown);
        EXPECT_EQ(g.state.YardsToGo, c.newToGo);
        EXPECT_EQ(g.state.Possession, c.possessionAfter);
        EXPECT_EQ(g.result.Recoverer, 11);
        // The pass is counted once, with its yards; the fumble too.
        EXPECT_EQ(f.Stat(c.side, 1, SC::PassAttempts), 1);
        EXPECT_EQ(f.Stat(c.side, 1, SC::PassCompletions), 1);
        EXPECT_EQ(f.Stat(c.side, 1, SC::PassingYards), c.gain);
        EXPECT_EQ(f.Stat(c.side, 5, SC::Catches), 1);
        EXPECT_EQ(f.Stat(c.side, 5, SC::Fumbles), 1);
        EXPECT_EQ(f.Stat(c.side, 11, SC::FumbleReturns), 1);
        EXPECT_EQ(f.Stat(OtherSide(c.side), 13, SC::Tackles), 1);
        const std::string text = c.side == V ? "\r\nFumble recovered for offense by V11 Vis11"
                                             : "\r\nRecovered for the offence by H11 Home11";
        EXPECT_EQ(g.screen.DisplayText, text);
    }
}

TEST(ResolveFumble, OffenseRecoveryBehindItsOwnGoalLineIsASafety) {
    Fixture f;
    Game& g = f.g;
    f.Possess(V, 3);
    g.snap.Possession = V;
    g.call.PlayCode = PlayCode::SweepLeft;
    g.call.SelectedPlayer = 5;
    g.result.Tackler = 14;
    g.result.Gain = -5;
    g.rng.Script({0.81f, RollDraw(11, 12)});
    ResolveVisitorsFumble(g);
    EXPECT_EQ(g.state.Score[H], 2);
    EXPECT_EQ(f.Log(1, 1), "8");
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyChoice);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(f.Stat(V, 5, SC::RushingYards), -5);
}

TEST(CheckCarrierFumble, DrawAtMostTheRate) {
    for (float r : {0.05f, 0.0501f}) {
        Fixture f;
        f.g.team[V].Players[5].num(PF::FumbleRate) = 0.05f;
        f.g.rng.Script({r});
        CheckCarrierFumble(f.g);
        EXPECT_EQ(f.g.result.FumbleFlag, r <= 0.05f ? 1 : 0);
    }
    Fixture f; // a rate of 0 never fumbles
    f.g.rng.Script({0.0f});
    CheckCarrierFumble(f.g);
    EXPECT_EQ(f.g.result.FumbleFlag, 0);
}

} // namespace
