#pragma once
// The passing game: sacks and safeties, fumbles, interception returns, passes.

struct Game;

void PassPlay(Game& g);
void FinishPassAfterDeclinedPenalty(Game& g);
void ComputeSackChance(Game& g);
void ResolveSack(Game& g);
void CheckSafety(Game& g);
void CheckCarrierFumble(Game& g);
void CheckSnapFumble(Game& g);
void ResolveSnapFumble(Game& g);
void ResolveVisitorsFumble(Game& g);
void ResolveHomeFumble(Game& g);
void ReturnInterception(Game& g);
void ScoreInterceptionTouchdown(Game& g);
