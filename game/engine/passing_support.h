#pragma once
// Small pieces shared by the passing game's files, and the whole number of a player's figure
// that every play takes.

#include "common/numbers.h"
#include "game/engine/game.h"

#include <algorithm>
#include <string>

namespace passing {

// The quarterback: slot 1 of the side's offence in its current formation (0 when empty).
inline int QuarterbackRow(const GameTeam& team) {
    return team.Lineup.at(1, team.OffFormation, Unit::Offense);
}
inline const PlayerRecord& Quarterback(const GameTeam& team) {
    return team.Players.at(QuarterbackRow(team));
}

// The yardage chart at PlayResult.ChartColumn and ChartRoll, each to the nearest whole number.
// A column or roll out of the chart (a damaged team file) reads the nearest edge of it.
inline int WithinRange(float value, int low, int high) {
    if (!(value >= static_cast<float>(low))) return low; // NaN as well
    if (value > static_cast<float>(high)) return high;
    return std::clamp(NearestEven(value), low, high);
}
// A whole number of a player's figure, to the nearest (ties to even); a figure beyond the
// 16-bit range of the game (a damaged team file) is taken at its edge.
inline int Whole(float value) {
    return NearestEvenInt16(value);
}

inline int ChartYards(const Game& g) {
    const int column = WithinRange(g.result.ChartColumn, 1, ChartColumns);
    const int roll = WithinRange(g.result.ChartRoll, 1, 10);
    return g.tables.Yards(column, roll);
}

// One step of a chance: the sum taken in double precision and stored back as a single.
inline void AddTo(float& chance, double change) {
    chance = static_cast<float>(static_cast<double>(chance) + change);
}

inline bool IsScreenOrDump(int code) {
    return code >= PlayCode::Screen1 && code <= PlayCode::Dump2;
}

} // namespace passing
