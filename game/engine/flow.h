#pragma once
// Ball, downs and possession; the game clock and periods; the coin toss; lineup strength.

struct Game;

void ComputeYardsToGoal(Game& g);
void SetFirstDownDistance(Game& g);
void MoveBallByGain(Game& g);
void CheckTouchdownOrFirstDown(Game& g);
void AdvanceDown(Game& g);
void ChangePossession(Game& g);
void RunGameClock(Game& g);
void CheckEndOfPeriod(Game& g);
void EndHalf(Game& g);
void EndGame(Game& g);
void StartOvertime(Game& g);
void CoinToss(Game& g);
void InitOpeningKickoff(Game& g);
void ComputeLineupStrength(Game& g);
