#pragma once
// The manager's program: its one Manager (the league, the team buffers, the tables and the
// player form's model), the plain models of the league and roster screens, and the four forms
// that mirror them. The forms move between each other through this object.

#include "manager/core/league_screen.h"
#include "manager/core/lineup_screen.h"
#include "manager/core/manager.h"

#include <functional>
#include <memory>
#include <string>

class LeaguesForm;
class LineupsForm;
class PlayersForm;
class TransferForm;

class ManagerWindows {
  public:
    ManagerWindows();
    ~ManagerWindows();
    ManagerWindows(const ManagerWindows&) = delete;
    ManagerWindows& operator=(const ManagerWindows&) = delete;

    // The start-up: the league screen loads (it reads the tables of Manager.dat, found at
    // tablesPath) and is shown.
    void StartUp(const std::string& tablesPath = "Manager.dat");

    // The league screen hides and the roster screen shows CurrentTeam, just opened: freshly
    // drawn, its penalties box empty.
    void OpenRosterScreen();
    // The roster screen hides and the league screen shows again as it was.
    void ReturnToLeagueScreen();
    // The roster screen hides and the player form shows (its boxes already filled or emptied).
    void OpenPlayerForm();
    // The player form hides and the roster screen shows, freshly drawn.
    void ReturnToRosterScreen();
    // Ends the program: every form closes.
    void Exit();

    Manager& manager() { return *m_; }
    LeagueScreen& leagueScreen() { return leagueScreen_; }
    LineupScreen& lineupScreen() { return lineupScreen_; }
    LeaguesForm& leagues() { return *leagues_; }
    LineupsForm& lineups() { return *lineups_; }
    PlayersForm& players() { return *players_; }
    TransferForm& transfer() { return *transfer_; }

    // What ending the program does after the forms are hidden (QApplication::quit by default;
    // tests count it).
    std::function<void()> quit;

  private:
    std::unique_ptr<Manager> m_;
    LeagueScreen leagueScreen_;
    LineupScreen lineupScreen_;
    std::unique_ptr<LeaguesForm> leagues_;
    std::unique_ptr<LineupsForm> lineups_;
    std::unique_ptr<PlayersForm> players_;
    std::unique_ptr<TransferForm> transfer_;
    bool playersPlaced_ = false;
};
