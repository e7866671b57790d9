#pragma once
// The running game: runs, kneels, sneaks, rushing statistics, tackler and pass-defender picks.

struct Game;

void RunPlay(Game& g);
void KneelDown(Game& g);
void QuarterbackSneak(Game& g);
void FinishRunAfterDeclinedPenalty(Game& g);
void ScoreRushingTouchdown(Game& g);
void RecordRushStats(Game& g);
void PickRunTackler(Game& g);
void PickPassDefender(Game& g);
