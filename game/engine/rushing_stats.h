#pragma once
// Rushing statistics and the rushing touchdown.

struct Game;

void RecordRushStats(Game& g);
void ScoreRushingTouchdown(Game& g);
