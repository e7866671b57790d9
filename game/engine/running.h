#pragma once
// The running play: its driver from the snap to the end-of-period checks and the steps that
// build the chart column of a run and read its yards.

struct Game;
struct PlayerRecord;

// The running-play driver: one running snap from the snap to the end-of-period checks.
void RunPlay(Game& g);

// The steps that build the chart column of a run and read its yards, in the driver's order.
void RollRunColumn(Game& g);
void AddHoleBlocking(Game& g);
void AddBackfieldBlocking(Game& g);
void SubtractTacklerRating(Game& g);
void ApplyDefenceToRun(Game& g);
void LookUpRunYards(Game& g);
