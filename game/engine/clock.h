#pragma once
// The game clock and the periods: the time a snap takes, the end of a period, the half, the
// game and overtime.

#include "game/engine/period_clock.h"

struct Game;

void RunGameClock(Game& g);
void CheckEndOfPeriod(Game& g);
void EndHalf(Game& g);
void EndGame(Game& g);
void StartOvertime(Game& g);
// The overtime kickoff's set-up: the side that kicked off the game kicks from its kickoff line.
void SetUpOvertimeKickoff(Game& g);
// CheckEndOfPeriod, then EndHalf, EndGame or StartOvertime as it found; true when one of
// them ran (the play's caller then shows no panel of its own).
bool HandleEndOfPeriod(Game& g);
// Every snap and every kick starts with this: a penalty flag left from an earlier play must
// not hold the clock of this one.
void BeginSnap(Game& g);

// A snap or a kick at 0:00 of overtime with the scores different ends the game instead: true
// when it did.
bool EndGameIfOvertimeOver(Game& g);
// The end of a scrimmage snap that runs and passes share: the injury check, then the
// end-of-period checks, unless a touchdown (its convert makes them) or a safety restarted at
// once (its kickoff made them) ended the play.
void EndScrimmageSnap(Game& g);
