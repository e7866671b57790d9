#pragma once
// The length of a period and the moment of the game a play belongs to.

struct GameState;

inline constexpr int PeriodSeconds = 900;
// The periods of regulation: only once they have run out does the end of a period find the game
// over or overtime starting (GameState.GameOverState).
inline constexpr int RegulationPeriods = 4;
// The seconds gone in a period when its last minute begins.
inline constexpr int LastMinuteBegins = PeriodSeconds - 60;

// Whether a kickoff, not a scrimmage snap, comes next: one pending after a score, or a period
// that opens the game, the second half or overtime, not yet begun.
inline constexpr bool KickoffComesNext(int kickoffPending, int quarter, int quarterSeconds) {
    return kickoffPending == 1 ||
           (quarterSeconds == 0 && (quarter == 1 || quarter == 3 || quarter >= 5));
}

// A moment of the game as a period and the seconds gone in it.
struct PeriodClock {
    int quarter = 0;
    int seconds = 0;
};
// Where the last play ended, as its score and the end of the game are told. A play that runs a
// period out leaves the clock at 0 seconds of the next one, but the play, its score, the convert
// after it and a game it ends belong to the period it began in: they are told at that period's
// end (15:00). Every play charges its seconds before it scores, so a score at 0 seconds of a
// period after the first always comes from such a play.
PeriodClock ClockOfLastPlay(const GameState& s);
