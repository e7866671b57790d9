#pragma once
// Penalties: who decides them, the decision they leave on the options panel, and their
// enforcement.

struct Game;

void HandleRushPenalty(Game& g);
void HandlePassPenalty(Game& g);
void DecidePenaltyAcceptance(Game& g);
void ApplyPenalty(Game& g);
void CheckReturnPenalty(Game& g);
