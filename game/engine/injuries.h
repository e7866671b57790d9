#pragma once
// Injuries and automatic substitution.

struct Game;

void CheckForInjury(Game& g);
void AutoSubstituteVisitors(Game& g);
void AutoSubstituteHome(Game& g);
