#pragma once
// A team as its team file holds it: roster, lineups and four team values.

#include "common/player_record.h"

#include <array>

inline constexpr int MaxPlayers = 72;

// A roster row that can hold a player: 1..72 (row 0 is an empty lineup place).
inline constexpr bool IsRosterRow(int row) {
    return row >= 1 && row <= MaxPlayers;
}

// Lineup units and the formations of the special-teams unit.
namespace Unit {
inline constexpr int Offense = 1;
inline constexpr int Defense = 2;
inline constexpr int SpecialTeams = 3;
} // namespace Unit

namespace SpecialFormation {
inline constexpr int Specialists = 1;
inline constexpr int PuntFieldGoalTeam = 2;
inline constexpr int KickoffTeam = 3;
} // namespace SpecialFormation

// Places of the Specialists formation (unit 3, formation 1).
namespace Specialist {
inline constexpr int KickoffKicker = 1;
inline constexpr int Punter = 2;
inline constexpr int FieldGoalKicker = 3;
inline constexpr int KickoffReturner1 = 4;
inline constexpr int KickoffReturner2 = 5;
inline constexpr int PuntReturner1 = 6;
inline constexpr int PuntReturner2 = 7;
inline constexpr int ConvertKicker = 8; // roster row + 100; below 100 means the field-goal kicker
} // namespace Specialist

// The places of a unit in one formation (the offence's, the defence's, a special-teams unit's).
inline constexpr int LineupSlots = 12;

// Roster rows by Slot 1..12, Formation 1..4 and Unit 1..3; 0 is an empty place.
struct Lineup {
    std::array<std::array<std::array<int, 4>, 5>, 13> Place{}; // [slot][formation][unit]

    int at(int slot, int formation, int unit) const {
        return Place.at(slot).at(formation).at(unit);
    }
    int& at(int slot, int formation, int unit) { return Place.at(slot).at(formation).at(unit); }
};

struct Team {
    int NumPlayers = 0;
    std::array<PlayerRecord, MaxPlayers + 1> Players{}; // row 0 is never a player
    ::Lineup Lineup{};
    int OffFormation = 0;
    int DefFormation = 0;
    float PenaltyAverage = 0.0f;
    float RunFreq = 0.0f;
};

// Whether row is a player of the team: 1..NumPlayers (a row beyond the roster holds no player of
// it, whatever the buffer keeps there).
inline bool IsPlayerRow(const Team& team, int row) {
    return row >= 1 && row <= team.NumPlayers && row <= MaxPlayers;
}
