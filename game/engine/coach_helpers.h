#pragma once
// Small helpers shared by the computer coach's procedures.

#include "game/engine/game.h"

namespace coach {

// A code or slot from a to b: NearestEven((b - a + 1) * R + 0.5) + (a - 1), a fresh draw.
inline int RollBetween(Game& g, int a, int b) {
    return g.rng.Roll(b - a + 1) + (a - 1);
}

// Points of the side with the ball minus the other side's.
inline int ScoreMargin(const Game& g) {
    const int side = g.state.Possession;
    return g.state.Score[side] - g.state.Score[OtherSide(side)];
}

// The roster row in an offensive place of the side with the ball, at its current formation.
inline int OffensePlace(Game& g, int slot) {
    GameTeam& off = g.offense();
    return off.Lineup.at(slot, off.OffFormation, Unit::Offense);
}

} // namespace coach
