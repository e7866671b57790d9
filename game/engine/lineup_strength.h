#pragma once
// Unit strengths and the match-up of the side with the ball against the other side.

struct Game;
struct GameTeam;

// Unit strengths of the side with the ball against the other side, and the match-up. Each
// side's totals are remembered by formation, so that a snap finds them ready.
void ComputeLineupStrength(Game& g);
// A lineup place changed hands (an injury substitution, the lineup form), or the players'
// positions or ratings or the game tables' position labels changed (a team file or Game.dat
// read, a reset, a new game): the next ComputeLineupStrength computes every total afresh.
// Debug builds check every remembered total against a fresh one.
void ForgetLineupStrength(Game& g);
// The sum of the side's defensive backs' Rating1 in its alignment, by the lineup form's rule
// (each rating as its label shows it; 0 for an unknown alignment).
int DefensiveBackTotal(const GameTeam& team);
