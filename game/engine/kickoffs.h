#pragma once
// Kickoffs and kickoff returns. The side in possession kicks. A kickoff leaves the
// end-of-period check (or its return touchdown's convert's) to its caller (FinishKick).

#include "game/engine/after_kick.h"

struct Game;

AfterKick KickoffByComputer(Game& g);
AfterKick Kickoff(Game& g);
AfterKick OnsideKick(Game& g);
void ComputeKickoffDistance(Game& g);
void AnnounceKickoff(Game& g);
void RecordKickoffStats(Game& g);
void KickoffThroughEndZoneSingle(Game& g);
AfterKick ReturnKickoff(Game& g);
