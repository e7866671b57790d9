#pragma once
// The end-of-period check that closes a play, and what it starts: the half, the end of the game
// or overtime, which begins at once with a kickoff. Kicks and converts return what is left of
// them (AfterKick) and their callers finish it here, so that the kicks below know nothing of
// the periods' ends.

#include "game/engine/after_kick.h"

struct Game;

// CheckEndOfPeriod, then EndHalf, EndGame or StartOvertime as it found; true when one of
// them ran (the play's caller then shows no panel of its own).
bool HandleEndOfPeriod(Game& g);
void StartOvertime(Game& g);
// What a kick or a convert left: called at once after it, as its own last act.
void FinishKick(Game& g, AfterKick left);
// The end of a scrimmage snap that runs and passes share: the injury check, then the
// end-of-period checks, unless a touchdown (its convert makes them) or a safety restarted at
// once (its kickoff made them) ended the play.
void EndScrimmageSnap(Game& g);
