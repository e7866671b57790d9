#pragma once
// Kickoffs and kickoff returns. The side in possession kicks.

struct Game;

void KickoffByComputer(Game& g);
void Kickoff(Game& g);
void OnsideKick(Game& g);
void ComputeKickoffDistance(Game& g);
void AnnounceKickoff(Game& g);
void RecordKickoffStats(Game& g);
void KickoffThroughEndZoneSingle(Game& g);
void ReturnKickoff(Game& g);
