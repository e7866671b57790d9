// The defender in a scrimmage play: the tackler of a run and the defender covering a pass.
#include "game/engine/tacklers.h"
#include "common/numbers.h"
#include "game/engine/game.h"

namespace {

// The first defensive slot whose cumulative share reaches a roll 0..100. The roll is no index:
// R = 0 rolls 0, which the first slot reaches even when its share is 0. A chart row that ends
// below 100 would leave the roll unmatched; the last slot takes it.
template <typename ShareOfSlot> int ChartSlot(Game& g, ShareOfSlot share) {
    const int roll = NearestEven(static_cast<double>(g.rng.R() * 100.0f) + 0.5);
    for (int slot = 1; slot < LineupSlots; ++slot) {
        if (share(slot) >= static_cast<float>(roll)) return slot;
    }
    return LineupSlots;
}

int DefenderInSlot(Game& g, int slot) {
    GameTeam& d = g.defense();
    return d.Lineup.at(slot, d.DefFormation, Unit::Defense);
}

// A drawn tackler rated 1..4 is drawn again when R is above his acceptance share.
bool TacklerRedrawn(float rating, float r) {
    if (rating == 4.0f) return r > 0.8f;
    if (rating == 3.0f) return r > 0.7f;
    if (rating == 2.0f) return r > 0.6f;
    if (rating == 1.0f) return r > 0.5f;
    return false;
}

} // namespace

void PickRunTackler(Game& g) {
    const int play = g.call.PlayCode;
    const int formation = g.defense().DefFormation;
    const auto& chart = g.tables.RunDefenderChart.at(play);
    for (;;) {
        const int slot = ChartSlot(g, [&](int s) { return chart.at(s).at(formation); });
        g.result.Tackler = DefenderInSlot(g, slot);
        const float rating = g.defense().Players.at(g.result.Tackler).num(PF::Rating1);
        if (!TacklerRedrawn(rating, g.rng.R())) return;
    }
}

void PickPassDefender(Game& g) {
    if (g.call.PlayCode == PlayCode::Option) { // any of the twelve places alike
        g.result.CoveringDefender = DefenderInSlot(g, g.rng.Roll(LineupSlots));
        return;
    }
    const int formation = g.defense().DefFormation;
    const auto& chart = g.tables.PassDefenderChart.at(g.call.PlayCode - PlayCode::Draw);
    const int slot = ChartSlot(g, [&](int s) { return chart.at(s).at(formation); });
    g.result.CoveringDefender = DefenderInSlot(g, slot);
}
