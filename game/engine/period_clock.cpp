/*
 * Example: quarter 3 at 0 seconds gives period 2 at 900; quarter 1 stays.
 */
#include "game/engine/period_clock.h"
#include "game/engine/game.h"

PeriodClock ClockOfLastPlay(const GameState& s) {
    if (s.QuarterSeconds == 0 && s.Quarter > 1) return {s.Quarter - 1, PeriodSeconds};
    return {s.Quarter, s.QuarterSeconds};
}
