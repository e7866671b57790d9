#pragma once
// Singles on punts and missed field goals. The receiving side is in possession.

struct Game;

void PuntThroughEndZoneSingle(Game& g);
void DecideConcedeSingle(Game& g);
void AskConcedeOrReturn(Game& g);
void ConcedeSingle(Game& g);
