#pragma once
// What the human does on the lineup form: a press on a roster button (the player form, or a
// drag with CTRL), a drop into a place or onto another roster button, the receivers set and the
// alignment, the import check, Save Team and the way back to the main window. Every action
// works on LineupSide(g) and leaves the LineupFormView as the form must show it.

#include "game/window/core/lineup_form_view.h"

#include <functional>
#include <optional>
#include <string>

struct Game;

// A press on roster button i: with no SHIFT, CTRL or ALT the player form opens for row i,
// whichever mouse button; CTRL alone starts a drag; any other combination does nothing.
enum class RosterPress { OpenPlayerForm, StartDrag, Nothing };
RosterPress RosterMouseDown(bool shift, bool ctrl, bool alt);

// Where a dragged roster button is dropped.
enum class DropTarget {
    RosterButton,      // cmdNames(i): the two roster rows change places
    Offense,           // lblOffense(i)
    Defense,           // lblDefense(i)
    Specialists,       // lblST1(i); place 8 (Converts) stores the row + 100
    PuntFieldGoalTeam, // lblST2(i)
    KickoffTeam,       // lblST3(i)
};

// The drop of the player of row sourceRow, whose button reads caption, on place index of
// target. An offence or defence place takes the rating of the last of his positions equal to
// the place's label, keeps the rating shown when none is, and its unit's total is recomputed;
// a special-teams place changes only its name and the stored entry; a roster button exchanges
// the rows and shows the side again. False (nothing changed) for a row or place that does not
// exist or a unit whose formation is unknown.
bool DropPlayer(Game& g, LineupFormView& screen, DropTarget target, int index, int sourceRow,
                const std::string& caption);

// optOffense(formation) and optDefense(formation) Click: the side's receivers set or alignment,
// then the side shown again.
bool ChooseLineupReceivers(Game& g, LineupFormView& screen, int formation);
bool ChooseLineupAlignment(Game& g, LineupFormView& screen, int formation);

// The import check: ScreenState.QuotaViolated is 1 when more imports than League.MaxImports
// stand in the dressed rows 1..MaxDressed, else 0. Run on every exit.
void CheckVisitorImportQuota(Game& g);
void CheckHomeImportQuota(Game& g);

inline constexpr const char* TooManyImportsText = "Too many imports dressed";
inline constexpr const char* TooManyImportsCaption = "Illegal Lineup";

enum class LineupExit {
    StayOnForm,   // too many imports dressed: the form says so and stays
    BackToWindow, // the main window is back with the panels for the game as it stands
};
// cmdExit: the import check, then (the window shown again by the caller first) the panels:
// the defence when the computer's side has the ball, the convert choice again when a touchdown
// waits for it, else the offence with its play buttons; then the diagram. A decision the form
// hid is offered again. Before the opening kickoff and after the game no play panel is shown.
LineupExit LeaveLineupForm(Game& g);

// cmdSaveNew: writes the side to its team file (SaveTeamFile; ask is put the question about a
// file changed since the side was read, and a No writes nothing and keeps the lineup). The
// message to show when it could not, or what was finished of a change a stopped program left in
// the file before it was written (also after a No); nothing otherwise.
std::optional<std::string> SaveLineupTeam(Game& g,
                                          const std::function<bool(const std::string&)>& ask = {});
