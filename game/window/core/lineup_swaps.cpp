#include "game/window/core/lineup_swaps.h"

#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"

#include <utility>

namespace {

bool SwapPlayers(Game& g, int side) {
    const int a = g.screen.SwapA, b = g.screen.SwapB;
    if (!IsRosterRow(a) || !IsRosterRow(b)) return false;
    if (a == b) return true;
    GameTeam& t = g.team[side];
    std::swap(t.Players[a], t.Players[b]);
    // What the two did in this game goes with them. Column 0 of the statistics holds nothing;
    // swapping it too is harmless.
    SideInGame& inGame = g.side[side];
    std::swap(inGame.GameStats[a], inGame.GameStats[b]);
    std::swap(inGame.GamesInjured[a], inGame.GamesInjured[b]);
    return true;
}

} // namespace

bool SwapVisitorPlayers(Game& g) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    return SwapPlayers(g, TeamSide::Visitors);
}

bool SwapHomePlayers(Game& g) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    return SwapPlayers(g, TeamSide::Home);
}
