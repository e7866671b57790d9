#pragma once
// The computer's formation, hurry-up and defence.

struct Game;

void ChooseOffFormation(Game& g);
void SetComputerHurryUp(Game& g);
void AdjustDefFormation(Game& g);
void ChooseDefensiveCall(Game& g);
