#pragma once
// The "Choose Option" frame: a decision the engine (or the Kick button) posts in
// GameState.PendingChoice with up to three captioned options, carried out by cmdOK through the
// engine's answers to the decisions (decisions.h). A decision is carried out once:
// PendingChoice is cleared before its action runs (the action may post the next one), and a
// second OK finds nothing to do. An injury that waited for the decision is offered after it.

#include "game/engine/pending_choice.h"

#include <array>
#include <string>

struct Game;

// What the frame offers for the pending decision: the captions of optOffense(1..3) (index 0
// unused; an empty caption is a hidden button). All empty for a decision acknowledged with
// OK alone.
std::array<std::string, 4> OfferedOptions(const Game& g);

// optOffense(index) Click: stores the option and makes OK usable. False when that button is
// not shown.
bool ClickOption(Game& g, int index);

enum class OkOutcome {
    NothingToDo,       // no decision, an unknown one, or an option it does not offer
    CarriedOut,        // the engine carried the decision out
    OpenInjuredLineup, // the window hides itself and opens the lineup form of
                       // ScreenState.LineupTeam
};

// cmdOK Click: carries out the pending decision with ScreenState.ChosenOption, only while the
// frame is shown with OK enabled.
OkOutcome PressOk(Game& g);
// The dispatcher itself: carries out GameState.PendingChoice with the given option (read
// only by decisions that offer options), as CarryOutDecision does.
OkOutcome CarryOutChoice(Game& g, int option);

// A decision hidden by another action (the lineup form, the coin, the test form, Open Game)
// is shown again: the window calls this when the main window comes back, after restoring its
// panels. True when a decision was offered.
bool OfferHiddenDecision(Game& g);

// The main window back from the injured side's lineup (or with no lineup form to show): the
// panel of the side to act, the convert choice again when a touchdown awaits its convert, the
// diagram redrawn, and the decision the lineup hid offered again.
void ReturnFromLineup(Game& g);
