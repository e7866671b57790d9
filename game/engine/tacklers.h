#pragma once
// The tackler of a run and the defender of a pass, drawn from the defence's places: what runs
// and passes share on the defensive side of a play.

struct Game;

void PickRunTackler(Game& g);
void PickPassDefender(Game& g);
