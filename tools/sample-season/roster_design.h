#pragma once
// The invented players of one team: their raw season figures by role, their positions, and the
// team's lineups. Game values are left to the ratings calculation.

#include "common/team.h"
#include "game/engine/random.h"

#include <string>

// The roles of a roster in row order: the first 46 are dressed for every game.
namespace Role {
enum : int {
    QB1 = 1,
    QB2,
    RB1,
    RB2,
    FB,
    RB3,
    Returner,
    WR1,
    WR2,
    WR3,
    WR4,
    WR5,
    SB1,
    SB2,
    SB3,
    SB4,
    C1,
    C2,
    G1,
    G2,
    G3,
    T1,
    T2,
    T3,
    DE1,
    DE2,
    DE3,
    DT1,
    DT2,
    DT3,
    OLB1,
    OLB2,
    OLB3,
    MLB1,
    MLB2,
    CB1,
    CB2,
    CB3,
    DH1,
    DH2,
    DH3,
    S1,
    S2,
    S3,
    K,
    P,
    QB3,
    OL4,
    DL4,
    LB4, // not dressed
    Count = LB4
};
} // namespace Role

inline constexpr int DressedRoles = Role::P;

// How good a team is on each side of the ball, around 1.
struct TeamQuality {
    double offense = 1, defense = 1, kicking = 1;
};

#include <set>

// Fills row r of team with an invented player of role r: names, ID, positions, raw figures and
// the values the calculation leaves alone. teamNumber makes the IDs unique in the league; no two
// players of the league share a name (names in use are kept in usedNames).
void MakePlayer(PlayerRecord& p, int role, int teamNumber, const TeamQuality& quality, Random& rng,
                std::set<std::string>& usedNames);

// Sets every lineup place of the team, by role.
void MakeLineups(Team& team);
