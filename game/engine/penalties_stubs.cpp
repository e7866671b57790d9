// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/penalties.h"

void DrawPenalty(Game&) {}
void AnnouncePenalty(Game&) {}
void HandleRushPenalty(Game&) {}
void HandlePassPenalty(Game&) {}
void ApplyPenalty(Game&) {}
void CheckReturnPenalty(Game&) {}
