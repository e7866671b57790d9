#pragma once
// Penalties: the draw, the kinds and yards, the decisions and their enforcement.

struct Game;

void DrawPenalty(Game& g);
void AnnouncePenalty(Game& g);
void HandleRushPenalty(Game& g);
void HandlePassPenalty(Game& g);
void ApplyPenalty(Game& g);
void CheckReturnPenalty(Game& g);
