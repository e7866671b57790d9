#pragma once
// Fumbles and fumbled snaps: what runs and passes share when the ball comes loose.

struct Game;

void CheckCarrierFumble(Game& g);
void CheckSnapFumble(Game& g);
void ResolveSnapFumble(Game& g);
void ResolveVisitorsFumble(Game& g);
void ResolveHomeFumble(Game& g);
