#pragma once
// Penalties: the draw, the kinds and yards.

struct Game;

// Whether a flag is thrown on the play, and against which side.
void DrawPenalty(Game& g);
// The kind of the flag on a run or a pass.
void ChooseRushPenalty(Game& g);
void ChoosePassPenalty(Game& g);
// The penalty's yards after its limits.
void ComputePenaltyYards(Game& g);
void AnnouncePenalty(Game& g);
// The spot where the returned punt or missed field goal came down.
int ReturnedKickLanding(const Game& g);
