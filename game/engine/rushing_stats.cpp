// Rushing statistics and the rushing touchdown.
#include "game/engine/rushing_stats.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"

void RecordRushStats(Game& g) {
    const int side = g.snap.Possession;
    GameTeam& offense = g.team[side];
    const int carrier = g.call.SelectedPlayer;
    AddStat(offense, carrier, SC::Carries, 1);
    AddStat(offense, carrier, SC::RushingYards, g.result.Gain);
    AddStat(offense, carrier, SC::RushLong, g.result.Gain);
    // Row 0 is nobody: an empty place, or a sneak, credits no tackle.
    AddStat(g.team[OtherSide(side)], g.result.Tackler, SC::Tackles, 1);
}

void ScoreRushingTouchdown(Game& g) {
    const int side = g.state.Possession;
    GameTeam& team = g.team[side];
    const int carrier = g.call.SelectedPlayer;
    AddScoringLogRow(g, ScoringType::RushingTouchdown, side, g.result.Gain,
                     team.Players.at(carrier).text(PT::LastName));
    g.state.Score[side] += TouchdownPoints;
    AddStat(team, carrier, SC::RushingTouchdowns, 1);
    RefreshScoreboard(g);
    FinishKick(g, TryConvert(g, side));
}
