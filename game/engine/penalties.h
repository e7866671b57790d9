#pragma once
// Penalties: the draw, the kinds and yards, the decisions and their enforcement.

struct Game;
// Draw, kinds and yards.
void DrawPenalty(Game& g);
void ChooseRushPenalty(Game& g);
void ChoosePassPenalty(Game& g);
void ComputePenaltyYards(Game& g);
void AnnouncePenalty(Game& g);
// The spot where the returned punt or missed field goal came down.
int ReturnedKickLanding(const Game& g);

// Decisions and enforcement.
void HandleRushPenalty(Game& g);
void HandlePassPenalty(Game& g);
void DecidePenaltyAcceptance(Game& g);
void ApplyPenalty(Game& g);
void CheckReturnPenalty(Game& g);
