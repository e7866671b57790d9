// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/kicking.h"

void Kickoff(Game&) {}
void KickoffByComputer(Game&) {}
void OnsideKick(Game&) {}
void Punt(Game&) {}
void PuntByComputer(Game&) {}
void ReturnPunt(Game&) {}
void ConcedeSingle(Game&) {}
void KickConvert(Game&) {}
void TwoPointConvert(Game&) {}
void ConvertByComputer(Game&) {}
void FieldGoal(Game&) {}
