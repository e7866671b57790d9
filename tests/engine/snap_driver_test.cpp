#include "coach_fixture.h"
#include "game/engine/decisions.h"
#include "game/engine/snap_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace coach_fixture;

namespace {

// Both sides' kickoff kicker is roster row 5, so that a kickoff shows in his statistics.
void KickoffKickersInRow5(Game& g) {
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        g.team[side].Lineup.at(Specialist::KickoffKicker, SpecialFormation::Specialists,
                               Unit::SpecialTeams) = 5;
}

} // namespace

// A run called from a six-receiver set becomes a pass 9..19 when its side's draw is above 0.1;
// both draws are used whenever the call was a run.
TEST(AdjustComputerCall, RunFromSixReceiversTurnsIntoAPass) {
    struct Case {
        int side, formation, code;
        float r1, r2;
        int result;
        unsigned draws;
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    const int Six = OffenseSet::SixReceivers, Five = OffenseSet::FiveReceivers;
    const int Run = PlayCode::LeftGuard, Hook = PlayCode::Hook, Out = PlayCode::Out1;
    const Case cases[] = {
        {V, Six, Run, 0.11f, 0.5f, Hook, 4}, // R1, the code, R2, D
        {V, Six, Run, 0.1f, 0.5f, Run, 3},
        {H, Six, Run, 0.5f, 0.11f, Hook, 4},
        {H, Five, Run, 0.5f, 0.5f, Run, 3},
        {V, Six, Out, 0.5f, 0.5f, Out, 1}, // a pass is left alone: D only
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.state.Possession = c.side;
        g.team[TeamSide::Visitors].OffFormation = c.formation;
        g.team[TeamSide::Home].OffFormation = c.formation;
        g.call.PlayCode = c.code;
        g.call.QBSneak = c.code == PlayCode::Middle ? 1 : 0;
        g.call.DeepPassClass = 4;
        if (IsRunCode(c.code)) {
            g.rng.Script({c.r1});
            if (c.side == TeamSide::Visitors && c.result != c.code) g.rng.Script({RollDraw(5, 11)});
            g.rng.Script({c.r2});
            if (c.side == TeamSide::Home && c.result != c.code) g.rng.Script({RollDraw(5, 11)});
        }
        g.rng.Script({0.99f});
        AdjustComputerCall(g);
        EXPECT_EQ(g.call.PlayCode, c.result) << c.side << " " << c.r1 << " " << c.r2;
        EXPECT_EQ(g.rng.Draws(), c.draws);
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
    }
}

TEST(AdjustComputerCall, SneakTurnedIntoAPassIsNoSneak) {
    CoachFixture f;
    Game& g = f.g;
    g.team[TeamSide::Visitors].OffFormation = OffenseSet::SixReceivers;
    g.call.PlayCode = PlayCode::Middle;
    g.call.QBSneak = 1;
    g.rng.Script({0.5f, RollDraw(1, 11), 0.5f, 0.0f});
    AdjustComputerCall(g);
    EXPECT_EQ(g.call.PlayCode, PlayCode::Screen1);
    EXPECT_EQ(g.call.QBSneak, 0);
}

// Class 1 shortens a deep pass three times in ten, class 2 about one and a half, others never.
TEST(AdjustComputerCall, DeepPassDampingByQuarterbackClass) {
    struct Case {
        int deepClass, code;
        float d;
        int result;
    };
    using namespace PlayCode;
    const Case cases[] = {
        {1, Post1, 0.71f, Screen1}, {1, Streak2, 0.7f, Streak2}, {1, Out2, 0.99f, Out2},
        {2, Flag1, 0.86f, Screen1}, {2, Flag1, 0.8f, Flag1},     {3, Streak1, 0.99f, Streak1},
        {4, Option, 0.99f, Option},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.call.PlayCode = c.code;
        g.call.DeepPassClass = c.deepClass;
        g.rng.Script({c.d});
        if (c.result != c.code) g.rng.Script({RollDraw(1, 7)});
        AdjustComputerCall(g);
        EXPECT_EQ(g.call.PlayCode, c.result) << c.deepClass << " " << c.code << " " << c.d;
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
    }
}

// The play stored in PlayCall when nothing is to run: a convert left behind runs nothing.
TEST(DispatchPlay, ConvertLeftBehindRunsNothing) {
    CoachFixture f;
    Game& g = f.g;
    g.call.PlayCode = 0;
    g.call.KickType = KickType::Convert;
    const int ball = g.state.BallPosition;
    DispatchPlay(g);
    EXPECT_EQ(g.rng.Draws(), 0u);
    EXPECT_EQ(g.state.BallPosition, ball);
}

TEST(RunNextSnap, GameOverAtTheStartRunsNoSnap) {
    CoachFixture f;
    Game& g = f.g;
    g.options.OvertimeRule = OvertimeRule::PlayOvertime;
    f.Situation(5, 0, 1, 10, 40);
    g.state.Score[TeamSide::Home] = 3;
    g.call.PlayCode = 9;
    RunNextSnap(g);
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver);
    EXPECT_EQ(g.rng.Draws(), 0u);
    EXPECT_EQ(g.call.PlayCode, 9);
}

// The step after the last play of the half: the side that kicks off the second half does,
// whoever had the ball. The half is told once: the play's own checks told it and posted the
// half-time choice, so the step does not tell it again; a half that ended without being told
// (the clock set by hand, say) is told by the step, with its two beeps.
TEST(RunNextSnap, SecondHalfIsKickedOffBySecondHalfKicker) {
    struct Case {
        PendingChoice pending;
        int beeps; // "Half Over" beeps twice
    };
    for (const Case& c : {Case{PendingChoice::HalfOver, 0}, Case{PendingChoice::None, 2}}) {
        CoachFixture f;
        Game& g = f.g;
        KickoffKickersInRow5(g);
        f.Situation(3, 0, 2, 6, 40); // the visitors had the ball when the half ended
        g.state.SecondHalfKicker = TeamSide::Home;
        g.options.SoundOn = 1;
        g.state.PendingChoice = c.pending;
        RunNextSnap(g);
        SCOPED_TRACE(static_cast<int>(c.pending));
        EXPECT_EQ(std::count(f.window.calls.begin(), f.window.calls.end(), "Beep"), c.beeps);
        EXPECT_EQ(g.side[TeamSide::Home].GameStats[5][SC::Kickoffs], 1);
        EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[5][SC::Kickoffs], 0);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
        EXPECT_EQ(g.state.KickoffPending, 0);
        EXPECT_EQ(g.state.Quarter, 3);
        EXPECT_GT(g.state.QuarterSeconds, 0);
    }
}

// A kneel is the whole step: the pass left in PlayCall is not run after it, and no draw of the
// steps after the call is made.
TEST(RunNextSnap, ComputerKneelEndsTheStep) {
    CoachFixture f;
    Game& g = f.g;
    f.Situation(4, 870, 1, 10, 40);
    g.state.Score[TeamSide::Visitors] = 7;
    g.call.PlayCode = PlayCode::Hook;
    g.rng.Script({0.9f, 0.5f, 0.5f}); // the formation, then A and B
    RunNextSnap(g);
    EXPECT_EQ(g.rng.Draws(), 3u); // a kneel after a pass call is charged 20 s without a roll
    EXPECT_EQ(g.state.BallPosition, 38);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[1][SC::PassAttempts], 0);
}

// Between its snaps the loop answers only what still waits: not a safety's restart the ball has
// left behind, not a penalty the engine enforced when it posted it, nothing while a human plays
// a side. A handover answers what the OK button would.
TEST(AnswerPendingChoice, OnlyWhatIsStillOpenWithTheComputerOnBothSides) {
    CoachFixture f;
    Game& g = f.g;
    const auto between = ComputerAnswer::BetweenSnaps;
    g.state.PendingChoice = PendingChoice::SafetyComputerReceives;
    EXPECT_FALSE(AnswerPendingChoice(g, between)); // a stale 13: the ball is back in the field
    EXPECT_FALSE(AnswerPendingChoice(g, ComputerAnswer::AtHandover));
    g.state.PendingChoice = PendingChoice::PenaltyAccepted;
    EXPECT_FALSE(AnswerPendingChoice(g, between));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::PenaltyAccepted);
    EXPECT_TRUE(AnswerPendingChoice(g, ComputerAnswer::AtHandover)); // acknowledged, once
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
    EXPECT_EQ(g.state.BallPosition, 40);
    g.options.ComputerRole = ComputerRole::ComputerHome;
    g.state.PendingChoice = PendingChoice::SafetyComputerReceives;
    g.state.BallPosition = 112;
    EXPECT_FALSE(AnswerPendingChoice(g, between)); // the human's OK carries it out
    EXPECT_FALSE(AnswerPendingChoice(g, ComputerAnswer::AtHandover));
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.state.Possession = TeamSide::Home; // scored against: the visitors will kick off
    EXPECT_TRUE(AnswerPendingChoice(g, between));
    EXPECT_EQ(g.call.PlayCode, 0);
    EXPECT_EQ(g.call.KickType, KickType::Kickoff);
}

// A safety choice left open for a human when the computer takes both sides over is answered as
// a computer side answers it: the side scored upon receives, the scoring side kicks off.
TEST(AnswerPendingChoice, SafetyChoiceOfAHumanIsAnsweredByReceiving) {
    for (PendingChoice choice :
         {PendingChoice::SafetyChoice, PendingChoice::SafetyComputerReceives}) {
        CoachFixture f;
        Game& g = f.g;
        KickoffKickersInRow5(g);
        g.state.Possession = TeamSide::Home; // scored against behind its own goal line
        g.state.BallPosition = 112;
        g.state.Score[TeamSide::Visitors] = 2;
        g.state.PendingChoice = choice;
        EXPECT_TRUE(AnswerPendingChoice(g, ComputerAnswer::BetweenSnaps)) << choice;
        EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[5][SC::Kickoffs], 1) << choice;
        EXPECT_EQ(g.side[TeamSide::Home].GameStats[5][SC::Kickoffs], 0) << choice;
        EXPECT_GE(g.state.BallPosition, 1) << choice;
        EXPECT_LE(g.state.BallPosition, 109) << choice;
    }
}

// The loop pauses after every call of RunNextSnap in stepped mode and stops once the game is
// over; a game that never ends stops after MaxSnapsPerGame steps instead of hanging.
TEST(RunComputerGame, PausesAfterEverySnapAndIsBounded) {
    CoachFixture f;
    Game& g = f.g;
    g.options.SteppedMode = 1;
    g.state.Score[TeamSide::Home] = 3;
    int calls = 0;
    g.beforeSnap = [&](Game& game) {
        ++calls;
        game.state.Quarter = calls < 3 ? 1 : 5; // the third step finds the game over
        game.state.QuarterSeconds = calls < 3 ? 100 : 0;
        game.state.Down = 1;
        game.state.YardsToGo = 10;
        game.state.KickoffPending = 0;
        f.SetBall(40);
    };
    RunComputerGame(g);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver);
    int loopPauses = 0;
    for (const auto& text : f.window.pauses) loopPauses += text == "Click on OK to Continue";
    EXPECT_EQ(loopPauses, 3);

    CoachFixture endless;
    Game& e = endless.g;
    int steps = 0;
    e.beforeSnap = [&](Game& game) {
        ++steps;
        game.state.Quarter = 1;
        game.state.QuarterSeconds = 100;
        game.state.GameOverState = 0;
        game.state.Down = 1;
        game.state.YardsToGo = 10;
        game.state.KickoffPending = 0;
        endless.SetBall(40);
    };
    RunComputerGame(e);
    EXPECT_EQ(steps, MaxSnapsPerGame);
    EXPECT_EQ(e.state.GameOverState, GameOverState::Playing);
}

// A run that ends regulation level starts overtime with its kickoff; the kickoff that the
// overtime set-up leaves in PlayCall must not be kicked a second time by the same step.
TEST(DispatchPlay, OvertimeIsKickedOffOnce) {
    CoachFixture f;
    Game& g = f.g;
    g.options.OvertimeRule = OvertimeRule::PlayOvertime;
    f.Situation(4, 899, 1, 10, 40);
    KickoffKickersInRow5(g);
    g.call.PlayCode = PlayCode::LeftGuard;
    g.call.SelectedPlayer = 2;
    f.offensePlayer(2).num(PF::RushLong) = 3; // no touchdown on the way
    DispatchPlay(g);
    EXPECT_EQ(g.state.Quarter, 5);
    int kickoffs = 0;
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        kickoffs += g.side[side].GameStats[5][SC::Kickoffs];
    EXPECT_EQ(kickoffs, 1) << g.screen.DisplayText;
}

// A home carry fumbled behind the line and returned for a visitors' touchdown leaves the kickoff
// set up behind it: the same step kicks off once the computer's convert is made, and not while
// a human's convert is still to be chosen.
TEST(DispatchPlay, KickoffLeftBehindByAReturnTouchdownFollowsTheConvert) {
    struct Case {
        int role;
        int kickoffs;
        PendingChoice pendingChoice;
    };
    const Case cases[] = {
        // The kickoff settles the decision posted for it: no OK can kick it again.
        {ComputerRole::ComputerBoth, 1, PendingChoice::None},
        {ComputerRole::ComputerHome, 0, PendingChoice::ConvertChoice}};
    for (const auto& c : cases) {
        running_fixture::Driver f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        g.state.Possession = TeamSide::Home;
        f.SetBall(90);
        KickoffKickersInRow5(g);
        f.InsideRunFor(-3);
        f.offensePlayer(2).num(PF::FumbleRate) = 1;
        for (int row = 13; row <= 24; ++row) {
            f.defensePlayer(row).num(PF::FumbleReturnColumn) = 40; // 30 yards, capped to 21
            f.defensePlayer(row).num(PF::FumbleReturnLong) = 40;
        }
        f.Draws(0.3f); // the carrier fumbles and the defence recovers
        DispatchPlay(g);
        EXPECT_EQ(g.state.Score[TeamSide::Visitors], 6) << c.role;
        EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[5][SC::Kickoffs], c.kickoffs) << c.role;
        EXPECT_EQ(g.side[TeamSide::Home].GameStats[5][SC::Kickoffs], 0) << c.role;
        EXPECT_EQ(g.state.PendingChoice, c.pendingChoice) << c.role;
        EXPECT_EQ(g.state.KickoffPending, 0) << c.role;
    }
}

// A game handed to the computer while a human's convert choice was open: the computer tries it
// once, between the loop's snaps as at a handover, also when the touchdown's flag did not come
// with the decision (a game opened from a file that does not keep it).
TEST(AnswerPendingChoice, ConvertLeftToAHumanIsTriedByTheComputer) {
    for (const int flag : {1, 0}) {
        for (const ComputerAnswer when :
             {ComputerAnswer::BetweenSnaps, ComputerAnswer::AtHandover}) {
            SCOPED_TRACE(flag);
            CoachFixture f;
            Game& g = f.g;
            g.state.PendingChoice = PendingChoice::ConvertChoice;
            g.result.TouchdownFlag = flag;
            g.state.Score[TeamSide::Visitors] = 6;
            g.team[TeamSide::Visitors].Players[5].num(PF::ConvertRate) = 1;
            g.team[TeamSide::Visitors].Lineup.at(
                Specialist::FieldGoalKicker, SpecialFormation::Specialists, Unit::SpecialTeams) = 5;
            EXPECT_TRUE(AnswerPendingChoice(g, when));
            EXPECT_EQ(g.result.TouchdownFlag, 0);
            EXPECT_EQ(g.state.Score[TeamSide::Visitors], 7);
            EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[5][SC::ConvertAttempts], 1);
            // Answered: the touchdown's convert is behind it.
            EXPECT_FALSE(AnswerPendingChoice(g, ComputerAnswer::BetweenSnaps));
            EXPECT_EQ(g.side[TeamSide::Visitors].GameStats[5][SC::ConvertAttempts], 1);
        }
    }
}
