#pragma once
// The play-by-play of a run.

struct Game;

// The one line of play-by-play that tells a run.
void NarrateRun(Game& g);
