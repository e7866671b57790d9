#pragma once
// The pass rush: the rusher, the Option's forced run, the sack chance and its draw, and the
// safety touch behind a goal line.

struct Game;

void ComputeSackChance(Game& g);
// Tells the sack and moves the ball back; true when it scored a safety.
bool ResolveSack(Game& g);
// Scores a safety touch when the ball lies behind a goal line and settles the restart: a human
// side scored against is asked, a computer side receives the kickoff. When the computer plays
// both teams, or in an automatic season, nobody answers: the scoring side kicks off at once.
// True when a safety was scored.
bool CheckSafety(Game& g);
// Whether a safety scored now would be restarted by the engine at once (see CheckSafety).
bool SafetyRestartsAtOnce(const Game& g);
