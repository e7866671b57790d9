#pragma once
// The kind of player (player field 107): the ratings calculation takes its defaults and chart
// column offsets from it. Its value is kept as a single; a value outside 0..9 is no kind.

enum class PlayerType : int {
    Lineman = 0,
    FullbackBlocker = 1, // "FB/Blocker"
    Possession = 2,      // the kind of a player whose type is left empty
    Tailback = 3,
    Speedster = 4,
    PocketQuarterback = 5,
    BigTightEnd = 6,
    MobileQuarterback = 7,
    DefensiveBack = 8,
    Kicker = 9
};
inline constexpr int PlayerTypeCount = 10;
