#include "game/window/core/player_screen.h"
#include "common/team_file.h"

#include "common/numbers.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"

#include <cmath>
#include <limits>

namespace {

bool Shown(const PlayerScreen& screen) {
    return IsTeamSide(screen.side) && IsRosterRow(screen.row);
}

// The quotient in single precision as a box shows it; empty when the divisor is not above 0.
std::string Average(const PlayerRecord& p, int yards, int tries) {
    if (!(p.num(tries) > 0)) return "";
    return PlainNumber(p.num(yards) / p.num(tries));
}

} // namespace

bool ShowPlayer(const Game& g, PlayerScreen& screen, int side, int row) {
    if (!IsTeamSide(side) || !IsRosterRow(row)) return false;
    screen.side = side;
    screen.row = row;
    const PlayerRecord& p = g.team[side].Players[row];
    for (int k = 1; k <= PlayerNameBoxes; ++k) screen.names[k] = p.text(k);
    for (int k = 1; k <= PlayerRecordBoxes; ++k) screen.records[k] = PlainNumber(p.num(k));
    screen.rushAvg = Average(p, PF::RushingYards, PF::Carries);
    screen.recAvg = Average(p, PF::ReceivingYards, PF::Catches);
    screen.fumAvg = Average(p, PF::FumbleReturnYards, PF::FumbleReturns);
    screen.koReturnAvg = Average(p, PF::KickoffReturnYards, PF::KickoffReturns);
    screen.puntRetAvg = Average(p, PF::PuntReturnYards, PF::PuntReturns);
    screen.intAvg = Average(p, PF::InterceptionReturnYards, PF::Interceptions);
    screen.puntAvg = Average(p, PF::PuntYards, PF::Punts);
    screen.koAvg = Average(p, PF::KickoffYards, PF::Kickoffs);
    return true;
}

bool EditPlayerName(Game& g, PlayerScreen& screen, int k, const std::string& text) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    if (!Shown(screen) || k < 1 || k > PlayerNameBoxes) return false;
    screen.names[k] = text;
    g.team[screen.side].Players[screen.row].text(k) = text;
    return true;
}

bool EditPlayerRecord(Game& g, PlayerScreen& screen, int k, const std::string& text) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    if (!Shown(screen) || k < 1 || k > PlayerRecordBoxes) return false;
    // A text the field cannot hold is refused whole: the box shows again what it held, so that
    // box and record never disagree.
    const std::optional<float> value = PlayerNumberOfText(k, text);
    if (!value) return false;
    screen.records[k] = text;
    g.team[screen.side].Players[screen.row].num(k) = *value;
    return true;
}
