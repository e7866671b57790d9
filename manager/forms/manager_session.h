#pragma once
// What a manager form reaches beyond itself: the one Manager, the models of the league and
// roster screens, and the moves from one form to another. ManagerWindows implements it; a form
// knows no other form.

#include "manager/core/league_screen.h"
#include "manager/core/manager.h"
#include "manager/core/roster_screen.h"

namespace manager_forms {

class ManagerSession {
  public:
    virtual Manager& manager() = 0;
    virtual LeagueScreen& leagueScreen() = 0;
    virtual RosterScreen& rosterScreen() = 0;

    // The league screen hides and the roster screen shows CurrentTeam, just opened: freshly
    // drawn, its penalties box empty.
    virtual void OpenRosterScreen() = 0;
    // The roster screen hides and the league screen shows again as it was.
    virtual void ReturnToLeagueScreen() = 0;
    // The roster screen hides and the player form shows (its boxes already filled or emptied).
    virtual void OpenPlayerForm() = 0;
    // The player form hides and the roster screen shows, freshly drawn.
    virtual void ReturnToRosterScreen() = 0;
    // The transfer screen shows its list of teams for PlayerToMove.
    virtual void OpenTransferScreen() = 0;
    // A transfer moved rows (and refreshed the roster screen's model): the screen shows it.
    virtual void ShowRosterScreen() = 0;
    // Ends the program: every form closes.
    virtual void Exit() = 0;

  protected:
    ~ManagerSession() = default;
};

} // namespace manager_forms
