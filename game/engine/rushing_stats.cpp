// Rushing statistics and the rushing touchdown.
#include "game/engine/game.h"
#include "game/engine/kicking.h"
#include "game/engine/running.h"
#include "game/engine/window_ops.h"

#include <string>

namespace {

constexpr int RushingTouchdownType = 1;

// A longest column keeps the largest single value; it never falls.
void RaiseLongest(int& column, int value) {
    if (value > column) column = value;
}

// Adds a row to the scoring log. The log holds 35 rows; a later score still counts its
// points but is not logged.
void AddScoringRow(Game& g, int type, int side, int yards, const std::string& scorer) {
    GameState& s = g.state;
    if (s.ScoringPlays >= ScoringLogRows) return;
    s.ScoringPlays += 1;
    auto& row = s.ScoringLog[s.ScoringPlays];
    row = {};
    row[1] = std::to_string(type);
    row[2] = g.team[side].Name;
    row[3] = std::to_string(s.Quarter);
    row[4] = std::to_string(s.QuarterSeconds);
    row[5] = std::to_string(yards);
    row[6] = scorer;
}

} // namespace

void RecordRushStats(Game& g) {
    const int side = g.snap.Possession;
    auto& carrier = g.team[side].GameStats.at(g.call.SelectedPlayer);
    carrier[SC::Carries] += 1;
    carrier[SC::RushingYards] += g.result.Gain;
    RaiseLongest(carrier[SC::RushLong], g.result.Gain);
    // Row 0 is nobody: an empty place, or a sneak, credits no tackle.
    if (g.result.Tackler != 0)
        g.team[OtherSide(side)].GameStats.at(g.result.Tackler)[SC::Tackles] += 1;
}

void ScoreRushingTouchdown(Game& g) {
    const int side = g.state.Possession;
    GameTeam& team = g.team[side];
    AddScoringRow(g, RushingTouchdownType, side, g.result.Gain,
                  team.Players.at(g.call.SelectedPlayer).text(PT::LastName));
    g.state.Score[side] += 6;
    team.GameStats.at(g.call.SelectedPlayer)[SC::RushingTouchdowns] += 1;
    RefreshScoreboard(g);
    if (g.IsComputerSide(side))
        ConvertByComputer(g);
    else
        OfferConvertChoice(g);
}
