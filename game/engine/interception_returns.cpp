// The return of an intercepted pass and the touchdown it may score.

#include "game/engine/interception_returns.h"
#include "game/engine/ball.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/turnover_returns.h"
#include "game/engine/window_ops.h"

#include <algorithm>
#include <string>

// Plays out the return of an intercepted pass. The yards come from a roll on the interceptor's
// return column and are limited by his longest return. The ball then moves toward the intercepting
// side's goal. A catch outside the goal lines gets no return and restarts at that side's own 25. A
// return past the goal line goes to ScoreInterceptionTouchdown, which adds the points and the stat
// and then hands the convert to FinishKick.
void ReturnInterception(Game& g) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    GameTeam& team = g.offense(); // the intercepting side has the ball by now
    const PlayerRecord& interceptor = team.Players.at(r.CoveringDefender);
    r.ChartColumn = interceptor.num(PF::InterceptionReturnColumn);

    if (!Field::BetweenGoalLines(s.BallPosition)) {
        AnnounceNoBreak(g, "...Tackled in the end zone");
        r.ReturnYards = 0; // downed where he caught it
        s.Down = 1;
        s.YardsToGo = 10;
        s.BallPosition = OwnYardLine(s.Possession, 25);
        ComputeYardsToGoal(g);
        RefreshScoreboard(g);
        ApplyPanelRule(g, false, true);
        return;
    }

    r.ChartRoll = static_cast<float>(g.rng.Roll(10));
    r.ReturnYards = turnovers::ReturnYardsFromChart(g);
    // If the chart yards overrun the goal, the return is set to one yard past it, so the ball
    // crosses the line. For example, 30 yards to goal and a roll of 40 become 31, before
    // CapByLongest applies the interceptor's longest return.
    if (r.ReturnYards > s.YardsToGoal) r.ReturnYards = s.YardsToGoal + 1;
    r.ReturnYards =
        turnovers::CapByLongest(r.ReturnYards, interceptor.num(PF::InterceptionReturnLong));
    // Visitors advance toward higher spots and the home side toward lower ones.
    s.BallPosition += s.Possession == TeamSide::Visitors ? r.ReturnYards : -r.ReturnYards;
    std::string message = "...returns the ball " + std::to_string(r.ReturnYards) + " yards";

    if (!Field::BetweenGoalLines(s.BallPosition)) {
        AnnounceNoBreak(g, message + "...he runs it back for a touchdown!");
        AddScoringLogRow(g, ScoringType::InterceptionReturnTouchdown, s.Possession, r.ReturnYards,
                         interceptor.text(PT::LastName));
        r.TouchdownFlag = 1;
        ScoreInterceptionTouchdown(g);
        return;
    }
    AnnounceNoBreak(g, message);
    RefreshScoreboard(g);
    // The ball is not left on a goal line or beyond it between plays.
    s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
    ComputeYardsToGoal(g);
    SetFirstDownDistance(g);
    ApplyPanelRule(g);
}

void ScoreInterceptionTouchdown(Game& g) {
    // Nothing is scored unless both the touchdown flag and an interception are set.
    if (g.result.TouchdownFlag != 1 || g.result.PassOutcome != PassOutcome::Intercepted) return;
    GameState& s = g.state;
    const int side = s.Possession; // the intercepting side has the ball
    s.Score[side] += TouchdownPoints;
    AddStat(g.side[side], g.result.CoveringDefender, SC::InterceptionReturnTouchdowns, 1);
    RefreshScoreboard(g);
    // Only a human side's panels are hidden before its convert.
    if (!g.IsComputerSide(side)) {
        HideOffensePanel(g);
        HideDefensePanel(g);
    }
    FinishKick(g, TryConvert(g, side));
}
