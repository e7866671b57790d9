#pragma once
// Unit strengths and the match-up of the side with the ball against the other side.

struct Game;
struct GameTeam;

// Unit strengths of the side with the ball against the other side, and the match-up. A unit's
// total is remembered with the formation and the roster rows of its places and computed again
// when they change.
void ComputeLineupStrength(Game& g);
// The players' positions or ratings or the game tables' position labels changed (a team file
// or Game.dat read, a reset, a new game): the next ComputeLineupStrength computes every total.
void ForgetLineupStrength(Game& g);
// The sum of the side's defensive backs' Rating1 in its alignment, by the lineup form's rule
// (each rating as its label shows it; 0 for an unknown alignment).
int DefensiveBackTotal(const GameTeam& team);
