// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/flow.h"

void ComputeYardsToGoal(Game&) {}
void SetFirstDownDistance(Game&) {}
void MoveBallByGain(Game&) {}
void CheckTouchdownOrFirstDown(Game&) {}
void AdvanceDown(Game&) {}
void ChangePossession(Game&) {}
void RunGameClock(Game&) {}
void CheckEndOfPeriod(Game&) {}
void EndHalf(Game&) {}
void EndGame(Game&) {}
void StartOvertime(Game&) {}
void CoinToss(Game&) {}
void InitOpeningKickoff(Game&) {}
void ComputeLineupStrength(Game&) {}

#include "game/engine/window_ops.h"
void RefreshScoreboard(Game&) {}
