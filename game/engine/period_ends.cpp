// The ends of periods: the check that closes a play, the half, the game, overtime's kickoff,
// and the checks a kick or a convert leaves to its caller.

#include "game/engine/period_ends.h"
#include "game/engine/clock.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/kickoffs.h"
#include "game/engine/messages.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

namespace {

// After a convert: the end-of-period check of the touchdown play, then the kickoff lined up.
// The end of the half or the game comes first: no kickoff is left to be chained to it. An
// overtime period starts with a kickoff of its own, and a return touchdown on it leaves its own
// convert's kickoff pending, which must stay.
void LineUpAfterTry(Game& g) {
    GameState& s = g.state;
    const int kickoffPending = s.KickoffPending;
    s.KickoffPending = 0;
    if (HandleEndOfPeriod(g)) return;
    s.KickoffPending = kickoffPending;
    LineUpKickoffAfterTry(g);
}

} // namespace

void StartOvertime(Game& g) {
    const GameState& s = g.state;
    RefreshScoreboard(g);
    Beep(g, 1);
    Announce(g, "Overtime!");
    SetUpOvertimeKickoff(g);
    const bool computerKicks = g.ComputerPlaysAlone(s.Possession);
    FinishKick(g, computerKicks ? KickoffByComputer(g) : Kickoff(g));
    DrawFormation(g);
}

bool HandleEndOfPeriod(Game& g) {
    CheckEndOfPeriod(g);
    if (g.state.HalfOver == 1) {
        EndHalf(g);
        return true;
    }
    if (g.state.GameOverState == GameOverState::GameOver) {
        EndGame(g);
        return true;
    }
    if (g.state.GameOverState == GameOverState::Overtime) {
        StartOvertime(g);
        return true;
    }
    return false;
}

void FinishKick(Game& g, AfterKick left) {
    switch (left) {
    case AfterKick::Nothing:
        break;
    case AfterKick::CheckEndOfPeriod:
        HandleEndOfPeriod(g);
        break;
    case AfterKick::LineUpAfterTry:
        LineUpAfterTry(g);
        break;
    }
}

void EndScrimmageSnap(Game& g) {
    CheckForInjury(g);
    // A touchdown's convert makes the end-of-period checks: a human's when it is chosen, a
    // computer's kick at once, leaving PlayCode::Kick behind as a safety restarted at once does.
    // A computer's two-point try comes only before the last minute of the fourth period ends,
    // where the checks find nothing.
    const bool touchdown = g.result.TouchdownFlag == 1;
    const bool kickedOff = g.call.PlayCode == PlayCode::Kick;
    if (!touchdown && !kickedOff) HandleEndOfPeriod(g);
}
