#pragma once
// The passing game: the pass rush, sacks and safeties, fumbles and fumbled snaps, interception
// returns, the passing play with its odds, its play-by-play, gain, statistics and touchdowns.

struct Game;

// The passing-play driver: one passing snap from the snap to the end-of-period checks.
void PassPlay(Game& g);
// Finishes a pass whose penalty was declined (statistics, ball, down, touchdown).
void FinishPassAfterDeclinedPenalty(Game& g);

// The pass odds: both chances, step by step, then the draw of PassOutcome.
void ResolvePassOutcome(Game& g);
void SetQuarterbackOdds(Game& g);
void AdjustOddsForPassType(Game& g);
void AdjustOddsForReceiver(Game& g);
void AdjustOddsForRatingEdge(Game& g);
void AdjustOddsForDefence(Game& g);
// Grades the offence's quarterback 1..4 for deep passes (PlayCall.DeepPassClass).
void ClassifyQuarterback(Game& g);

// The pass rush: the rusher, the Option's forced run, the sack chance and its draw.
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

// Fumbles, fumbled snaps and interception returns; used by runs and passes alike.
void CheckCarrierFumble(Game& g);
void CheckSnapFumble(Game& g);
void ResolveSnapFumble(Game& g);
void ResolveVisitorsFumble(Game& g);
void ResolveHomeFumble(Game& g);
void ReturnInterception(Game& g);

// The one-sentence account of a pass; on an interception it also moves the ball to its spot.
void NarratePass(Game& g);

// Gain, statistics and touchdowns of a pass.
void ComputePassGain(Game& g);
void RecordPassStats(Game& g);
void ScorePassingTouchdown(Game& g);
void ScoreInterceptionTouchdown(Game& g);
