/*
 * Checks the penalty draw and the steps that follow it, using scripted random draws. DrawPenalty
 * decides whether a penalty falls and on which side. ChooseRushPenalty and ChoosePassPenalty each
 * pick a kind from bands of a single draw, ComputePenaltyYards sizes the penalty, and
 * AnnouncePenalty writes its text. Each test calls one step alone on a fresh Fixture, writing by
 * hand the fields an earlier step would set. It then checks the penalty fields and, often, that
 * every scripted draw was used.
 */
#include "draws.h"
#include "game/engine/game.h"
#include "game/engine/penalty_draw.h"
#include "penalty_fixture.h"

#include <gtest/gtest.h>

#include <string>

using penalty_fixture::Fixture;

// The visitors' band comes first whichever side has the ball. With the visitors on offence, rolls
// 1..7 flag them and 8..20 flag the home side. With the home side on offence, the visitors'
// defensive band is 1..13 and the home band 14..20. Rolls 21..120 are the no-penalty weight of
// 100, and the cases pin each side of every band edge plus the last roll.
TEST(DrawPenalty, BandsOfEachSideWithEitherTeamOnOffense) {
    // Averages 10 and 10 with the frequency 100: rolls 1..120. The offence's weight is 7, the
    // defence's 13.
    struct Case {
        // possession is the side with the ball, roll is the roll of 120 to script, and onPlay and
        // penalized are the expected PenaltyOnPlay and PenalizedTeam.
        int possession;
        int roll;
        int onPlay;
        int penalized;
    };
    const Case cases[] = {
        {TeamSide::Visitors, 1, 1, TeamSide::Visitors},
        {TeamSide::Visitors, 7, 1, TeamSide::Visitors},
        {TeamSide::Visitors, 8, 1, TeamSide::Home},
        {TeamSide::Visitors, 20, 1, TeamSide::Home},
        {TeamSide::Visitors, 21, 0, 0},
        {TeamSide::Home, 13, 1, TeamSide::Visitors},
        {TeamSide::Home, 14, 1, TeamSide::Home},
        {TeamSide::Home, 20, 1, TeamSide::Home},
        {TeamSide::Home, 21, 0, 0},
        {TeamSide::Home, 120, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh Fixture per case, so no penalty state carries over between cases.
        Fixture f;
        f.g.state.Possession = c.possession;
        // These are stale values the draw must overwrite: AutomaticPenalty is expected back at 0
        // and PenaltyOnPlay at the case's value.
        f.g.penalty.PenaltyOnPlay = 1;
        f.g.penalty.AutomaticPenalty = 1;
        f.g.penalty.PenalizedTeam = 0;
        // RollDraw supplies the scripted value for the given roll of 120, so a case can name rolls
        // instead of fractions.
        f.g.rng.Script({RollDraw(c.roll, 120)});
        DrawPenalty(f.g);
        SCOPED_TRACE("possession " + std::to_string(c.possession) + " roll " +
                     std::to_string(c.roll));
        EXPECT_EQ(f.g.penalty.PenaltyOnPlay, c.onPlay);
        EXPECT_EQ(f.g.penalty.AutomaticPenalty, 0);
        // PenalizedTeam only matters when a penalty fell, so it goes unchecked on no-penalty
        // rolls.
        if (c.onPlay == 1) {
            EXPECT_EQ(f.g.penalty.PenalizedTeam, c.penalized);
        }
        // A draw uses exactly one scripted value, whatever the outcome.
        EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u);
    }
}

// An average of 0 is replaced by 10 in the team record itself, so the next draw sees 10 as well.
TEST(DrawPenalty, ZeroAverageBecomesTenAndStays) {
    Fixture f;
    f.g.team[TeamSide::Home].PenaltyAverage = 0;
    // 0.99 lies high in the no-penalty band; only the replaced average is checked after this draw.
    f.g.rng.Script({0.99f});
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.team[TeamSide::Home].PenaltyAverage, 10.0f);
    // The 10 counts in the same draw: the home band ends at roll 20 of 120.
    f.g.rng.Script({RollDraw(20, 120)});
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenalizedTeam, TeamSide::Home);
}

// A visitors' offence weight of 0 leaves their band empty. Even so, a draw of exactly 0.0 is
// charged to them, as long as that weight is not below zero.
TEST(DrawPenalty, ZeroDrawFallsToTheVisitorsWhenTheirWeightIsNotNegative) {
    Fixture f;
    f.g.team[TeamSide::Visitors].PenaltyAverage = 3; // 3 - 3 = 0 on offence
    f.g.rng.Script({0.0f});
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 1);
    EXPECT_EQ(f.g.penalty.PenalizedTeam, TeamSide::Visitors);
}

TEST(DrawPenalty, HugeWeightsDoNotOverflowTheRoll) {
    // Totals far beyond a 16- or 32-bit roll still land in the right band.
    Fixture f;
    f.g.team[TeamSide::Visitors].PenaltyAverage = 3.0e9f;
    f.g.team[TeamSide::Home].PenaltyAverage = 3.0e9f;
    // The total weight is about 6e9 plus 32767, so each side's band is just under half the range.
    f.g.options.PenaltyFrequency = 32767;
    // 0.4 lands in the visitors' half and 0.75 in the home half. 0.9999 is still short of the
    // no-penalty tail, which is only about 5e-6 of the total.
    f.g.rng.Script({0.4f, 0.75f, 0.9999f});
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 1);
    EXPECT_EQ(f.g.penalty.PenalizedTeam, TeamSide::Visitors);
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenalizedTeam, TeamSide::Home);
    DrawPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 1); // the no-penalty weight is tiny beside the averages

    // Default averages of 10 each with a frequency of 32767 give penalty bands of 20 out of 32787,
    // so a draw of 0.9 yields no penalty.
    Fixture big;
    big.g.options.PenaltyFrequency = 32767;
    big.g.rng.Script({0.9f});
    DrawPenalty(big.g);
    EXPECT_EQ(big.g.penalty.PenaltyOnPlay, 0);
}

namespace {

// offense picks the visitors as the fouling side and r is the single scripted draw. kind and
// automatic are the expected PenaltyKind and AutomaticPenalty.
struct KindCase {
    bool offense;
    float r;
    int kind;
    int automatic;
};

// Flags the case's side, draws the kind with the given chooser and checks what it set.
void ExpectKindChosen(void (*choose)(Game&), Fixture& f, const KindCase& c) {
    SCOPED_TRACE("r " + std::to_string(c.r));
    f.g.penalty.PenaltyOnPlay = 1;
    // The visitors hold the ball in the default fixture, so fouling visitors are the offence.
    f.g.penalty.PenalizedTeam = c.offense ? TeamSide::Visitors : TeamSide::Home;
    f.g.rng.Script({c.r});
    choose(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyKind, c.kind);
    EXPECT_EQ(f.g.penalty.AutomaticPenalty, c.automatic);
    // PenaltyOnOffense must come out 1 exactly when the penalized side is the one with the ball.
    EXPECT_EQ(f.g.penalty.PenaltyOnOffense, c.offense ? 1 : 0);
    // In every case given, the chooser leaves the penalty in force.
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 1);
}

} // namespace

// Offence bands: below 0.45 illegal procedure, 0.45 to 0.9 holding, above 0.9 up to 0.95 roughing,
// and above that clipping. Defence bands: below 0.05 roughing, 0.05 to 0.98 offside, and above
// 0.98 facemasking. Only roughing and facemasking come out automatic.
TEST(ChooseRushPenalty, KindsAtTheBandBoundaries) {
    const KindCase cases[] = {
        {true, 0.0f, PenaltyKind::IllegalProcedure, 0},
        {true, 0.449f, PenaltyKind::IllegalProcedure, 0},
        {true, 0.45f, PenaltyKind::Holding, 0},
        {true, 0.9f, PenaltyKind::Holding, 0},
        {true, 0.901f, PenaltyKind::Roughing, 1},
        {true, 0.95f, PenaltyKind::Roughing, 1},
        // The top band of a rush penalty, which no kind of the ladder claims, is clipping.
        {true, 0.951f, PenaltyKind::Clipping, 0},
        {true, 0.999f, PenaltyKind::Clipping, 0},
        {false, 0.049f, PenaltyKind::Roughing, 1},
        {false, 0.05f, PenaltyKind::Offside, 0},
        {false, 0.98f, PenaltyKind::Offside, 0},
        {false, 0.981f, PenaltyKind::Facemasking, 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        // PenaltyKind starts at 0, so a match proves the chooser set the kind itself.
        f.g.penalty.PenaltyKind = 0;
        ExpectKindChosen(ChooseRushPenalty, f, c);
    }
}

TEST(ChoosePassPenalty, KindsAtTheBandBoundaries) {
    const KindCase cases[] = {
        {true, 0.299f, PenaltyKind::IllegalProcedure, 0},
        {true, 0.3f, PenaltyKind::Holding, 0},
        {true, 0.95f, PenaltyKind::Holding, 0},
        {true, 0.951f, PenaltyKind::Roughing, 1},
        {false, 0.049f, PenaltyKind::Roughing, 1},
        {false, 0.05f, PenaltyKind::Offside, 0},
        {false, 0.5f, PenaltyKind::Offside, 0},
        {false, 0.501f, PenaltyKind::Facemasking, 1},
        {false, 0.55f, PenaltyKind::Facemasking, 1},
        {false, 0.551f, PenaltyKind::PassInterference, 0},
        {false, 0.95f, PenaltyKind::PassInterference, 0},
        {false, 0.951f, PenaltyKind::RoughingTheQB, 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        // An incomplete pass keeps the pass-interference band available.
        f.g.result.PassOutcome = PassOutcome::Incomplete;
        ExpectKindChosen(ChoosePassPenalty, f, c);
    }
}

// 0.7 against the defence falls in the interference band. On a completed pass, that draw cancels
// the penalty instead of choosing a kind.
TEST(ChoosePassPenalty, NoInterferenceOnACompletedPass) {
    Fixture f;
    f.g.result.PassOutcome = PassOutcome::Complete;
    f.g.penalty.PenaltyOnPlay = 1;
    f.g.penalty.PenaltyKind = PenaltyKind::Holding; // left from an earlier penalty
    f.g.penalty.PenalizedTeam = TeamSide::Home;
    f.g.rng.Script({0.7f});
    ChoosePassPenalty(f.g);
    // The earlier kind stays in PenaltyKind, so only PenaltyOnPlay shows that the foul is gone.
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 0);
    EXPECT_EQ(f.g.penalty.PenaltyKind, PenaltyKind::Holding);
}

// A penalty is halved when the distance to the goal it moves toward is no more than its yards: 15
// yards at 15 out is halved, at 16 out it is not. Halves round to even, so 2.5 gives 2, 7.5 gives
// 8 and 1.5 gives 2. The visitors count toward 110 and the home side toward 0, so a home ball at
// 100 is 10 from its own goal.
TEST(ComputePenaltyYards, HalfTheDistanceNearEitherGoalLine) {
    struct Case {
        const char* what;
        int kind;
        int onOffense;
        int possession;
        int ball;
        int yards;
    };
    const Case cases[] = {
        {"10 yards 8 from the goal", PenaltyKind::Holding, 0, TeamSide::Visitors, 102, 4},
        {"10 yards 20 from the goal", PenaltyKind::Holding, 0, TeamSide::Visitors, 90, 10},
        {"5 yards exactly 5 from the goal", PenaltyKind::Offside, 0, TeamSide::Visitors, 105, 2},
        {"15 yards 15 from the goal, home", PenaltyKind::Roughing, 0, TeamSide::Home, 15, 8},
        {"15 yards 16 from the goal, home", PenaltyKind::Facemasking, 0, TeamSide::Home, 16, 15},
        {"holding from the own 10", PenaltyKind::Holding, 1, TeamSide::Visitors, 10, 5},
        {"holding from the own 11", PenaltyKind::Holding, 1, TeamSide::Visitors, 11, 10},
        {"home holding from its own 10", PenaltyKind::Holding, 1, TeamSide::Home, 100, 5},
        {"clipping from the own 20", PenaltyKind::Clipping, 1, TeamSide::Visitors, 20, 15},
        {"clipping from the own 14", PenaltyKind::Clipping, 1, TeamSide::Visitors, 14, 7},
        {"roughing the QB at the 3", PenaltyKind::RoughingTheQB, 0, TeamSide::Visitors, 107, 2},
    };
    for (const auto& c : cases) {
        Fixture f;
        // Penalty is given 0 yards here, so the figure checked is the one ComputePenaltyYards
        // works out.
        f.Snap(c.possession, 1, 10, c.ball);
        f.Penalty(c.kind, 0, 0, c.onOffense);
        ComputePenaltyYards(f.g);
        EXPECT_EQ(f.g.penalty.PenaltyYardage, c.yards) << c.what;
    }
}

// Interference is 10 plus a drawn amount of up to 15: 0.0 gives 10, 0.5 gives 18 and 0.999 gives
// 25. At the 98, 12 from the goal, the drawn 18 exceeds the distance and is halved to 6.
TEST(ComputePenaltyYards, PassInterferenceIsTenPlusARollOfFifteen) {
    struct Case {
        float r;
        int ball;
        int yards;
    };
    const Case cases[] = {{0.0f, 40, 10}, {0.5f, 40, 18}, {0.999f, 40, 25}, {0.5f, 98, 6}};
    for (const auto& c : cases) {
        Fixture f;
        f.Snap(TeamSide::Visitors, 1, 10, c.ball);
        f.Penalty(PenaltyKind::PassInterference, 0, TeamSide::Home, 0);
        f.g.rng.Script({c.r});
        ComputePenaltyYards(f.g);
        EXPECT_EQ(f.g.penalty.PenaltyYardage, c.yards) << c.r;
    }
}

TEST(ComputePenaltyYards, ReturnPenalties) {
    struct Case {
        const char* what;
        int kind;
        int receivers;
        int ball;    // where the return ended
        int landing; // where the kick came down
        int source;
        float r;
        int yards;
    };
    // No yards is 15 on a draw up to 0.5 and 5 above it, halved near the goal the receivers
    // attack; a visitors' return ending at the 102 is 8 out, so 4. An illegal block is measured
    // from the landing toward the receivers' own goal, so a home landing at 100 is 10 out and
    // gives 5. Roughing the kicker stays 15.
    const Case cases[] = {
        {"no yards, 15", PenaltyKind::NoYards, TeamSide::Home, 80, 0, 0, 0.5f, 15},
        {"no yards, 5", PenaltyKind::NoYards, TeamSide::Home, 80, 0, 0, 0.51f, 5},
        {"no yards 8 from the goal", PenaltyKind::NoYards, TeamSide::Visitors, 102, 0, 0, 0.1f, 4},
        {"no yards 8 from the goal, home", PenaltyKind::NoYards, TeamSide::Home, 8, 0, 0, 0.1f, 4},
        {"block after a landing 30 out", PenaltyKind::IllegalBlock, TeamSide::Visitors, 50, 30, 0,
         0, 15},
        {"block after a landing 12 out", PenaltyKind::IllegalBlock, TeamSide::Visitors, 50, 12, 0,
         0, 6},
        {"block, home, landing 10 out", PenaltyKind::IllegalBlock, TeamSide::Home, 70, 100, 0, 0,
         5},
        {"block after a missed field goal", PenaltyKind::IllegalBlock, TeamSide::Visitors, 50, 8, 1,
         0, 4},
        // A kick that came down in the end zone: never negative yards.
        {"block, landing in the end zone", PenaltyKind::IllegalBlock, TeamSide::Visitors, 30, -5, 0,
         0, 0},
        {"roughing the kicker", PenaltyKind::RoughingTheKicker, TeamSide::Home, 5, 0, 0, 0, 15},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.g.state.BallPosition = c.ball;
        f.g.kick.ReceivingTeam = c.receivers;
        f.g.kick.SingleSource = c.source;
        // The unused source's landing is set to 60, which would give full yards. Reading the wrong
        // landing field therefore changes the result.
        f.g.kick.PuntLanding = c.source == 0 ? c.landing : 60;
        f.g.kick.MissedFieldGoalLanding = c.source == 1 ? c.landing : 60;
        f.Penalty(c.kind, 0, 0, 0);
        // Only no yards uses a draw; every other kind must leave the script untouched.
        if (c.kind == PenaltyKind::NoYards) f.g.rng.Script({c.r});
        ComputePenaltyYards(f.g);
        EXPECT_EQ(f.g.penalty.PenaltyYardage, c.yards) << c.what;
        EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u) << c.what;
    }
}

// The message starts on a new line, names the penalized side's city and the kind's stored name,
// then the yards. It ends in two spaces so later text continues the line. The message is appended
// to DisplayText rather than replacing it.
TEST(AnnouncePenalty, ExactTextNamesTheLeagueCityAndTheStoredName) {
    Fixture f;
    f.g.screen.DisplayText = "Pass incomplete.";
    f.Penalty(PenaltyKind::RoughingTheQB, 15, TeamSide::Home, 0);
    AnnouncePenalty(f.g);
    const std::string text = "\r\n Penalty to Halifax for Roughng the QB  15 yard penalty.  ";
    EXPECT_EQ(f.g.screen.Message, text);
    EXPECT_EQ(f.g.screen.DisplayText, "Pass incomplete." + text);
    // The window receives the whole accumulated text, not just the new message.
    EXPECT_EQ(f.window.lastDisplay, f.g.screen.DisplayText);
}
