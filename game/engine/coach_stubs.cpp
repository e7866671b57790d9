// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/coach.h"

void RunNextSnap(Game&) {}
void RunComputerGame(Game&) {}
void ChooseOffensivePlay(Game&) {}
void ChooseBallCarrier(Game&) {}
void ChoosePassTarget(Game&) {}
void ChooseOffFormation(Game&) {}
void SetComputerHurryUp(Game&) {}
void ChooseDefensiveCall(Game&) {}
