#pragma once
// The answers to the decisions posted in GameState.PendingChoice: what the OK button of the
// "Choose Option" frame carries out for each option, the computer's answer to a decision left
// to it, and what an answer reads that a game resumed from a saved file may not know.

#include "game/engine/pending_choice.h"

struct Game;

// Whether the pending decision takes the option: one of the options it offers in the game's
// situation, or any for a decision answered by OK alone. False with nothing pending.
bool DecisionTakes(const Game& g, int option);

// Carries out the pending decision with the option (read only by decisions that offer options),
// once: the decision is cleared before its action runs (the action may post the next one), and
// an injury that waited for it is offered afterwards. Returns the decision carried out, None when
// there was nothing to carry out (no decision, an unknown one, or an option it does not take).
PendingChoice CarryOutDecision(Game& g, int option);

// When the computer, playing both sides, answers the pending decision.
enum class ComputerAnswer {
    // Between the snaps of its own loop: the engine has settled what it posted for the
    // computer's sides (a penalty enforced or a play finished at once, a kickoff left to the
    // next snap), so only what still waits is answered: a convert, a safety's restart, an
    // injury.
    BetweenSnaps,
    // The computer takes over sides whose decision waits for the OK button (Game Options' Done):
    // every decision is answered, those with options as the computer coach chooses, those
    // answered by OK alone as their OK does.
    AtHandover,
};
// The computer's answer to the pending decision, and to an injury that waited for it. Returns
// true when it carried something out. Does nothing unless the computer plays both sides.
bool AnswerPendingChoice(Game& g, ComputerAnswer when);

// Whether BetweenSnaps may have anything to answer: an injury that waits, or a decision the loop
// answers (a convert, a safety's restart, an injury). False for every other decision and for
// none, so that the loop's every step tests this inline and calls out only then.
inline constexpr bool LoopMayAnswer(PendingChoice choice, int injuryWaiting) {
    return injuryWaiting == 1 || choice == PendingChoice::ConvertChoice ||
           choice == PendingChoice::SafetyChoice ||
           choice == PendingChoice::SafetyComputerReceives || choice == PendingChoice::InjuryLineup;
}

// How Game Options' Done hands the game to the computer on both sides: a decision the loop
// left (Game::playedByLoop) as the loop answers it between its snaps, so that nothing it has
// settled is carried out twice; a decision posted for the OK button as its answer at a handover.
inline ComputerAnswer HandoverAnswer(bool playedByLoop) {
    return playedByLoop ? ComputerAnswer::BetweenSnaps : ComputerAnswer::AtHandover;
}

// A decision the engine settles itself when it posts it with the computer on both sides: its
// action has been carried out already (a penalty enforced or a declined play finished, the ball
// taken at the 35 after a field goal).
bool SettledWhenPostedByLoop(PendingChoice choice);
// A game the computer's loop played handed to a human side (Game Options' Done with another
// role): a decision the loop had settled is withdrawn, so that no OK carries it out again; one
// still to be answered (a convert, a safety's restart, a kickoff) stays for the OK.
void ReleaseLoopDecision(Game& g);

// Whether the play a declined penalty waited on is finished as a run (its gain carried, its
// touchdown and first-down flags read) or as a pass (by its outcome: only a completed pass's gain
// is carried): the run's and the pass's declined penalties by their decision, the player's accept
// or decline by the play called (a code up to Draw is a run).
bool DeclinedPlayFinishedAsRun(PendingChoice choice, int playCode);

// Whether the engine can leave the decision posted while a kickoff is pending
// (GameState.KickoffPending): the kickoff after the computer's convert, and the kickoff the
// computer's loop receives after a field goal. Every other decision waits with none pending.
bool KickoffMayBePending(PendingChoice choice);

// What the next snap after the answer to the pending decision (the player's or the computer's)
// takes from the game as it stands, so that a game resumed from a saved file can be checked as
// the engine keeps it before that snap.
enum class NextSnapFrom {
    // The answer makes a play of its own first, which sets the down and the spot: a kickoff, a
    // convert, a kick returned or its single conceded, the penalised play finished or enforced
    // (from its own snap), the ball taken at the 35.
    TheAnswer,
    // The answer may leave a kickoff to the next snap (the computer receiving after a field
    // goal), which takes the game's down.
    AKickoffOnTheGamesDown,
    // The next snap is the game's as it stands: its down and, unless a kickoff comes next, its
    // ball and distance. Nothing pending; a penalty enforced already; an injury; a safety whose
    // restart a period's end has taken over (the ball is back on the field); whatever the
    // computer's loop left to its next snap.
    TheGame,
    // The answer is itself a scrimmage snap from the game's ball, down and distance: the kick
    // choice, the player's own call of that snap, half made.
    ASnapFromTheGame,
};
NextSnapFrom NextSnapAfterAnswer(PendingChoice choice, int ballPosition, bool playedByLoop);

// What the pending decision's answer reads and a game resumed from an older saved file does not
// hold, taken from what it does hold: the touchdown a posted convert stands for, the side that
// had the ball at the snap of a play whose penalty waits, the side receiving a kick down in its
// end zone, the side an injury decision names (the human's). A value that cannot be known is
// the one that lets the answer finish the play legally (a play gaining nothing, a penalty of no
// kind, a punt, no substitute). Values the game holds are kept.
void CompleteDecisionValues(Game& g);
