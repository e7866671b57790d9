#pragma once
// The running game: runs, kneels, sneaks, rushing statistics, tackler and pass-defender picks.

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

// The one line of play-by-play that tells a run.
void NarrateRun(Game& g);

void KneelDown(Game& g);
void QuarterbackSneak(Game& g);
void FinishRunAfterDeclinedPenalty(Game& g);
void ScoreRushingTouchdown(Game& g);
void RecordRushStats(Game& g);
void PickRunTackler(Game& g);
void PickPassDefender(Game& g);

// The ball carrier: PlayCall.SelectedPlayer in the table of the side with the ball.
PlayerRecord& BallCarrier(Game& g);

// A ball carried behind the offence's own goal line is a safety touch, scored by CheckSafety as
// after a sack. True when it was; the restart choice then decides down and possession.
bool ScoreSafetyBehindOwnGoal(Game& g);
