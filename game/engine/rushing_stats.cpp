// Rushing statistics and the rushing touchdown.
#include "game/engine/rushing_stats.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"

void RecordRushStats(Game& g) {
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
    g.state.Score[side] += TouchdownPoints;
    AddStat(teamFigures, carrier, SC::RushingTouchdowns, 1);
    RefreshScoreboard(g);
    FinishKick(g, TryConvert(g, side));
}
