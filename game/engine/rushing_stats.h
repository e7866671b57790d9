#pragma once
// Rushing statistics and the rushing touchdown.

struct Game;

void RecordRushStats(Game& g);
void ScoreRushingTouchdown(Game& g);
// Finishes a run whose penalty was declined (statistics, ball, down, touchdown).
void FinishRunAfterDeclinedPenalty(Game& g);
