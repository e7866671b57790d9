#pragma once
// The play-by-play of a pass.

struct Game;

// The one-sentence account of a pass; on an interception it also moves the ball to its spot.
void NarratePass(Game& g);
