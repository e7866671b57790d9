#pragma once
// The kind of player, stored as a whole number 0..9 in his record's PlayerType field: the
// manager's ratings calculation takes its defaults and chart-column offsets from it.

enum class PlayerType {
    Lineman = 0,
    Blocker = 1, // "FB/Blocker"
    Possession = 2,
    Tailback = 3,
    Speedster = 4,
    PocketQB = 5,
    BigTE = 6,
    MobileQB = 7,
    DB = 8,
    Kicker = 9,
};

inline constexpr int PlayerTypeCount = 10;

// True when a whole number names one of the kinds; any other number matches no kind.
constexpr bool IsPlayerType(int value) {
    return value >= 0 && value < PlayerTypeCount;
}
