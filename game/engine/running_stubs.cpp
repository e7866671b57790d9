// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/running.h"

void RunPlay(Game&) {}
void KneelDown(Game&) {}
void QuarterbackSneak(Game&) {}
void FinishRunAfterDeclinedPenalty(Game&) {}
void ScoreRushingTouchdown(Game&) {}
void RecordRushStats(Game&) {}
