// The snap driver of the computer coach and the computer-plays-both loop.

#include "game/engine/snap_driver.h"
#include "game/engine/ball_carrier.h"
#include "game/engine/clock.h"
#include "game/engine/coach_helpers.h"
#include "game/engine/computer_play_calling.h"
#include "game/engine/decisions.h"
#include "game/engine/defensive_call.h"
#include "game/engine/field_goals.h"
#include "game/engine/game.h"
#include "game/engine/kickoffs.h"
#include "game/engine/passing.h"
#include "game/engine/period_ends.h"
#include "game/engine/punts.h"
#include "game/engine/running.h"
#include "game/engine/window_ops.h"

void AdjustComputerCall(Game& g) {
    PlayCall& c = g.call;
    if (IsRunCode(c.PlayCode)) {
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            const float r = g.rng.R();
            if (r > 0.1f && g.state.Possession == side &&
                g.team[side].OffFormation == OffenseSet::SixReceivers) {
                c.PlayCode = coach::RollBetween(g, PlayCode::Screen1, PlayCode::Flag2);
                c.QBSneak = 0; // a sneak turned into a pass is no sneak any more
            }
        }
    }
    const float d = g.rng.R();
    // A deep call of a passer of deep-pass class 1 or 2 may become a short one: a screen to an
    // out (the classes are exclusive, so at most one of the two rolls is made).
    const bool deep = IsDeepPassCode(c.PlayCode);
    if (d > 0.7 && c.DeepPassClass == 1 && deep)
        c.PlayCode = coach::RollBetween(g, PlayCode::Screen1, PlayCode::Out2);
    if (d > 0.85 && c.DeepPassClass == 2 && deep)
        c.PlayCode = coach::RollBetween(g, PlayCode::Screen1, PlayCode::Out2);
}

// A follow-up entry runs only while the game goes on, and a follow-up kickoff only when one is
// really due: after StartOvertime has already kicked off, or while a human's convert is still
// to come, none is.
void DispatchPlay(Game& g) {
    PlayCall& c = g.call;
    bool ran = false;
    const auto followUpAllowed = [&] {
        return !ran || g.state.GameOverState == GameOverState::Playing;
    };
    if (IsRunCode(c.PlayCode)) {
        RunPlay(g);
        ran = true;
    }
    if (IsPassCode(c.PlayCode) && followUpAllowed()) {
        PassPlay(g);
        ran = true;
    }
    if (c.PlayCode == PlayCode::Kick && c.KickType == KickType::Kickoff && followUpAllowed() &&
        (!ran || g.state.KickoffPending == 1)) {
        FinishKick(g, KickoffByComputer(g));
        ran = true;
    }
    if (c.PlayCode == PlayCode::Kick && c.KickType == KickType::Punt && followUpAllowed()) {
        PuntByComputer(g);
        ran = true;
    }
    if (c.PlayCode == PlayCode::Kick && c.KickType == KickType::FieldGoal && followUpAllowed())
        FieldGoal(g);
}

void RunNextSnap(Game& g) {
    GameState& s = g.state;

    // What the previous play left behind.
    CheckEndOfPeriod(g);
    if (s.HalfOver == 1) EndHalf(g);
    if (s.GameOverState == GameOverState::GameOver) {
        EndGame(g);
        return;
    }
    if (s.GameOverState == GameOverState::Overtime) StartOvertime(g);

    g.screen.DisplayText.clear();
    ShowPlayResult(g);
    ClearPlayFigures(g);

    if (s.QuarterSeconds == 0 && (s.Quarter == 1 || s.Quarter == 3 || s.Quarter == 5)) {
        s.KickoffPending = 1;
        if (s.Quarter == 3) s.Possession = s.SecondHalfKicker;
    }

    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        if (g.IsComputerSide(side)) {
            g.team[side].OffFormation = g.team[side].DefaultOffFormation;
            g.team[side].DefFormation = g.team[side].DefaultDefFormation;
        }
    }

    if (g.IsComputerSide(s.Possession)) {
        ChooseOffFormation(g);
        ClassifyQuarterback(g);
        if (CallOffensivePlay(g)) return; // the kneel was the snap
        AdjustComputerCall(g);
        if (IsRunCode(g.call.PlayCode))
            ChooseBallCarrier(g);
        else if (IsPassCode(g.call.PlayCode))
            ChoosePassTarget(g);
    } else {
        AdjustDefFormation(g);
        ChooseDefensiveCall(g);
    }
    DispatchPlay(g);
}

void RunComputerGame(Game& g) {
    g.playedByLoop = true;
    HideOffensePanel(g);
    HideDefensePanel(g);
    for (int step = 0; step < MaxSnapsPerGame; ++step) {
        // Only the game's end stops it: overtime starting (a period's end that kicks off
        // overtime, whose kickoff may wait on a decision) is played on like any snap.
        if (g.state.GameOverState == GameOverState::GameOver) return;
        // What its last snap left waiting; its kickoff may have ended the game. Mostly nothing
        // is: tested inline before calling out.
        if (LoopMayAnswer(g.state.PendingChoice, g.injury.InjuryWaiting) &&
            AnswerPendingChoice(g, ComputerAnswer::BetweenSnaps))
            continue;
        if (g.beforeSnap) g.beforeSnap(g);
        RunNextSnap(g);
        if (g.options.SteppedMode == 1) g.window->Pause("Click on OK to Continue");
    }
}
