#pragma once
// The coin toss and the opening kickoff.

struct Game;

void CoinToss(Game& g);
void InitOpeningKickoff(Game& g);
