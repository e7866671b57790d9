#pragma once
// Gain, statistics and touchdowns of a pass.

struct Game;

void ComputePassGain(Game& g);
void RecordPassStats(Game& g);
void ScorePassingTouchdown(Game& g);
// Finishes a pass whose penalty was declined (statistics, ball, down, touchdown).
void FinishPassAfterDeclinedPenalty(Game& g);
