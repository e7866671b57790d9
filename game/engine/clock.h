#pragma once
// The game clock and the periods: the time a snap takes, the end of a period found, the half
// and the game told, the overtime kickoff set up. What follows the end of a period (overtime's
// kickoff among it) is period_ends.

#include "game/engine/period_clock.h"

struct Game;

void RunGameClock(Game& g);
void CheckEndOfPeriod(Game& g);
// Tells the end of the half and posts its kickoff choice; nothing while that choice is posted.
void EndHalf(Game& g);
// Tells the end of the game; in Auto Season it tells nothing and only the scoreboard's labels
// show the finished game.
void EndGame(Game& g);
// The overtime kickoff's set-up: the side that kicked off the game kicks from its kickoff line.
void SetUpOvertimeKickoff(Game& g);
// Every snap and every kick starts with this: a penalty flag left from an earlier play must
// not hold the clock of this one.
void BeginSnap(Game& g);

// A snap or a kick at 0:00 of overtime with the scores different ends the game instead: true
// when it did.
bool EndGameIfOvertimeOver(Game& g);
