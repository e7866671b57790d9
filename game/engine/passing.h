#pragma once
// The passing play: its driver from the snap to the end-of-period checks, and the odds of a
// pass built step by step before the draw of its outcome.

struct Game;

// The passing-play driver: one passing snap from the snap to the end-of-period checks.
void PassPlay(Game& g);

// The pass odds: both chances, step by step, then the draw of PassOutcome.
void ResolvePassOutcome(Game& g);
void SetQuarterbackOdds(Game& g);
void AdjustOddsForPassType(Game& g);
void AdjustOddsForReceiver(Game& g);
void AdjustOddsForRatingEdge(Game& g);
void AdjustOddsForDefence(Game& g);
// Grades the offence's quarterback 1..4 for deep passes (PlayCall.DeepPassClass).
void ClassifyQuarterback(Game& g);
