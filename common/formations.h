#pragma once
// The formations of a team that both programs name.

// A team's offence set (OffFormation) and defensive alignment (DefFormation), 1..4.
namespace OffenseSet {
inline constexpr int ThreeReceivers = 1, FourReceivers = 2, FiveReceivers = 3, SixReceivers = 4;
}
namespace Alignment {
inline constexpr int Def435 = 1, Def426 = 2, Def345 = 3, Def336 = 4; // 4-3-5, 4-2-6, ...
}

// Each unit has four formations: the offence sets, the alignments, the special-teams lineups.
inline constexpr int FormationCount = 4;

// Whether a team's OffFormation or DefFormation names one of the four.
constexpr bool IsFormation(int formation) {
    return formation >= 1 && formation <= FormationCount;
}
