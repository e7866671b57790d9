// Rushing statistics and the rushing touchdown.
#include "game/engine/rushing_stats.h"
#include "game/engine/ball.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/pass_rush.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"

void RecordRushStats(Game& g) {
    // Credited to the side that snapped, not to whichever side holds the ball now.
    const int side = g.snap.Possession;
    SideInGame& offenseFigures = g.side[side];
    const int carrier = g.call.SelectedPlayer;
    AddStat(offenseFigures, carrier, SC::Carries, 1);
    AddStat(offenseFigures, carrier, SC::RushingYards, g.result.Gain);
    AddStat(offenseFigures, carrier, SC::RushLong, g.result.Gain);
    // Row 0 is nobody: an empty place, or a sneak, credits no tackle.
    AddStat(g.side[OtherSide(side)], g.result.Tackler, SC::Tackles, 1);
}

void ScoreRushingTouchdown(Game& g) {
    const int side = g.state.Possession;
    GameTeam& team = g.team[side];
    SideInGame& teamFigures = g.side[side];
    const int carrier = g.call.SelectedPlayer;
    AddScoringLogRow(g, ScoringType::RushingTouchdown, side, g.result.Gain,
                     team.Players.at(carrier).text(PT::LastName));
    // The points are added whether or not AddScoringLogRow found room in the log.
    g.state.Score[side] += TouchdownPoints;
    AddStat(teamFigures, carrier, SC::RushingTouchdowns, 1);
    RefreshScoreboard(g);
    // The try follows at once, and FinishKick receives its outcome.
    FinishKick(g, TryConvert(g, side));
}

void FinishRunAfterDeclinedPenalty(Game& g) {
    // The clock and narration already ran in FinishPenaltyRun before the penalty was handled, so
    // they are not repeated here.
    AnnounceNoBreak(g, "  Penalty declined.");
    RecordRushStats(g);
    MoveBallByGain(g);
    // The outcome is the one decided at the snap; a touchdown also carries the first-down flag.
    if (g.result.TouchdownFlag == 1) {
        Announce(g, "Touchdown!");
        ScoreRushingTouchdown(g);
        RefreshScoreboard(g);
    } else if (g.result.FirstDownFlag == 1) {
        g.tally[g.state.Possession].FirstDownsRushing += 1;
        g.state.Down = 1;
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
        Announce(g, "Firstdown on the play.");
        RefreshScoreboard(g);
    } else if (!CheckSafety(g)) {
        AdvanceDown(g);
        if (g.state.Possession == g.snap.Possession) g.state.YardsToGo -= g.result.Gain;
        ComputeYardsToGoal(g);
        RefreshScoreboard(g);
    }
}
