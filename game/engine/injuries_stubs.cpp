// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/injuries.h"

void CheckForInjury(Game&) {}
void AutoSubstituteVisitors(Game&) {}
void AutoSubstituteHome(Game&) {}
