#pragma once
// Leaving the player form: the shown player's ID must be his own, then the team is saved.

#include "manager/core/manager.h"

#include <string>

inline constexpr const char* DuplicateIdMessage = "Duplicate ID not allowed";
// Asked after a failed save: Yes leaves the form without saving, No stays in it.
inline constexpr const char* ReturnUnsavedQuestion =
    "Go back to the roster screen without saving? The team keeps its changes in memory until "
    "a save succeeds.";

// True when another player of rows 1..NumPlayers has the same PlayerId as row `row`, compared
// exactly (an empty ID equals another empty ID).
bool CheckDuplicateId(const Team& team, int row);

enum class ReturnOutcome {
    Returned,     // the team was saved: hide the form, show and refresh the roster screen; the
                  // message, when there is one, tells what the save finished first and the
                  // places the game needs left empty (SavedTeamNotice)
    DuplicateId,  // DuplicateIdMessage; focus the ID box; nothing saved
    SaveFailed,   // the message says why; the form stays open unless the keeper leaves unsaved
    Unsaved,      // the keeper declined the save's question: back to the roster screen unsaved
                  // (the message tells what was finished before the question, if anything)
    DroppedBlank, // a row Add Player made and left blank is no player: it is removed and
                  // nothing is saved; back to the roster screen
};

struct ReturnResult {
    ReturnOutcome Outcome = ReturnOutcome::Returned;
    std::string Message;
};

// "Return to Lineups": a row Add Player made and left blank is dropped; else the ID check, then
// the save, after ask answers its question (SaveTeamAsked; no ask counts as No). A team that was
// not read whole is never written.
ReturnResult ClickReturn(Manager& m, const AskYesNo& ask = {});
