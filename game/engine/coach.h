#pragma once
// The computer coach: the snap driver, the computer-plays-both loop and the play calling.

struct Game;

void RunNextSnap(Game& g);
void RunComputerGame(Game& g);
void ChooseOffensivePlay(Game& g);
void ChooseBallCarrier(Game& g);
void ChoosePassTarget(Game& g);
void ChooseOffFormation(Game& g);
void SetComputerHurryUp(Game& g);
void ChooseDefensiveCall(Game& g);
