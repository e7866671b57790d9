#pragma once
// How a lineup place rates its player: the place asks for a position code, the player holds
// five codes with a rating each, and the last of his codes equal to the place's code decides.
// The game's lineup strength and the manager's slot ratings share this rule.

#include "common/numbers.h"
#include "common/player_record.h"

#include <algorithm>
#include <string>

inline constexpr int PlayerPositions = 5;

// Text field of position k (1..5) and the numeric field of its rating.
inline constexpr int PositionText[PlayerPositions + 1] = {
    0, PT::Position1, PT::Position2, PT::Position3, PT::Position4, PT::Position5};
inline constexpr int PositionRating[PlayerPositions + 1] = {0,           PF::Rating1, PF::Rating2,
                                                            PF::Rating3, PF::Rating4, PF::Rating5};

// Exact comparison of two position codes (same characters and case, no trimming), written out:
// the codes are a few letters long and the game compares 24 places at every snap.
inline bool SamePosition(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The position 1..5 of the player that a place asking for label takes: the last of his codes
// equal to the label; 0 when none is.
inline int MatchedPosition(const PlayerRecord& player, const std::string& label) {
    int matched = 0;
    for (int k = 1; k <= PlayerPositions; ++k)
        if (SamePosition(player.text(PositionText[k]), label)) matched = k;
    return matched;
}

// A unit's running total is a whole number: each unrounded rating is added in single precision
// and the sum taken to the nearest whole number (ties to even), held within the 16 bits of the
// game's totals so that a damaged rating can never overflow the sums built on it.
inline int AddRating(int total, float rating) {
    return NearestEvenInt16(static_cast<float>(total) + rating);
}
