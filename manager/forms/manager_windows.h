#pragma once
// The manager's program: its one Manager (the league, the team buffers, the tables and the
// player form's model), the plain models of the league and roster screens, and the four forms
// that mirror them. The forms move between each other through this object.

#include "manager/forms/manager_session.h"

#include <functional>
#include <memory>
#include <string>

namespace manager_forms {

class LeaguesForm;
class RosterForm;
class PlayerEditorForm;
class TransferForm;

class ManagerWindows final : public ManagerSession {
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
    void OpenRosterScreen() override;
    // The roster screen hides and the league screen shows again as it was.
    void ReturnToLeagueScreen() override;
    // The roster screen hides and the player form shows (its boxes already filled or emptied).
    void OpenPlayerForm() override;
    // The player form hides and the roster screen shows, freshly drawn.
    void ReturnToRosterScreen() override;
    // Ends the program: every form closes.
    void Exit() override;

    void OpenTransferScreen() override;
    void ShowRosterScreen() override;

    Manager& manager() override { return *m_; }
    LeagueScreen& leagueScreen() override { return leagueScreen_; }
    RosterScreen& rosterScreen() override { return rosterScreen_; }
    LeaguesForm& leagues() { return *leagues_; }
    RosterForm& roster() { return *roster_; }
    PlayerEditorForm& playerEditor() { return *playerEditor_; }
    TransferForm& transfer() { return *transfer_; }

    // What ending the program does after the forms are hidden (QApplication::quit by default;
    // tests count it).
    std::function<void()> quit;

  private:
    std::unique_ptr<Manager> m_;
    LeagueScreen leagueScreen_;
    RosterScreen rosterScreen_;
    std::unique_ptr<LeaguesForm> leagues_;
    std::unique_ptr<RosterForm> roster_;
    std::unique_ptr<PlayerEditorForm> playerEditor_;
    std::unique_ptr<TransferForm> transfer_;
    bool editorPlaced_ = false;
};

} // namespace manager_forms
