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

void FinishRunAfterDeclinedPenalty(Game& g);

// The ball carrier: PlayCall.SelectedPlayer in the table of the side with the ball.
PlayerRecord& BallCarrier(Game& g);

// A ball carried behind the offence's own goal line is a safety touch, scored by CheckSafety as
// after a sack. True when it was; the restart choice then decides down and possession.
bool ScoreSafetyBehindOwnGoal(Game& g);
