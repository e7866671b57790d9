// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/passing.h"

void PassPlay(Game&) {}
void FinishPassAfterDeclinedPenalty(Game&) {}
void ComputeSackChance(Game&) {}
void ResolveSack(Game&) {}
void CheckSafety(Game&) {}
void CheckCarrierFumble(Game&) {}
void CheckSnapFumble(Game&) {}
void ResolveSnapFumble(Game&) {}
void ResolveVisitorsFumble(Game&) {}
void ResolveHomeFumble(Game&) {}
void ReturnInterception(Game&) {}
void ScoreInterceptionTouchdown(Game&) {}
