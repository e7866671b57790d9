#pragma once
// The quarterback's kneel and sneak.

struct Game;

void KneelDown(Game& g);
void QuarterbackSneak(Game& g);
