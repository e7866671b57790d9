#pragma once
// Fumbles, fumbled snaps and interception returns: what runs and passes share when the ball
// comes loose or changes hands.

struct Game;

void CheckCarrierFumble(Game& g);
void CheckSnapFumble(Game& g);
void ResolveSnapFumble(Game& g);
void ResolveVisitorsFumble(Game& g);
void ResolveHomeFumble(Game& g);
void ReturnInterception(Game& g);
