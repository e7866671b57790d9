#pragma once
// The snap driver: one snap of the computer's call, the dispatch of a play to its procedures,
// and the loop that plays a game computer against computer.

struct Game;

// One snap of a computer offence (or of the play stored in PlayCall when the computer
// defends), with every follow-up the play itself sets up in the same step.
void RunNextSnap(Game& g);
// Plays the rest of the game computer against computer, answering between its snaps what the
// last one left waiting (AnswerPendingChoice, decisions.h). Stops after MaxSnapsPerGame steps
// even if the game has not ended, leaving GameOverState at 0 for the caller to report.
void RunComputerGame(Game& g);
inline constexpr int MaxSnapsPerGame = 5000;

// The two steps of RunNextSnap between the call and the pick: a run called from a six-receiver
// set mostly turns into a pass, and a weak arm's deep pass into a shorter one.
void AdjustComputerCall(Game& g);
// Runs the engine entries for the play in PlayCall, each test reading what the last one left.
void DispatchPlay(Game& g);
