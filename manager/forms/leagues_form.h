#pragma once
// frmLeagues, the league screen: the league's header, its divisions and the 8 team rows of the
// division on show, the row buttons that open a team on the roster screen, and the buttons that
// read, save and zero the league. Every box stores its text into the league as it changes (the
// rules of LeagueScreen); the form shows the model after each handler.

#include "manager/core/manager.h"

#include <QWidget>

#include <string>

namespace manager_forms {

class ManagerSession;

class LeaguesForm : public QWidget {
  public:
    explicit LeaguesForm(ManagerSession& w);

    // The form's load: reads the tables of Manager.dat (a failure is told; the league screen
    // still works without them), then the league screen is shown.
    void Load(const std::string& tablesPath);

    // Shows the model of the league screen in the boxes, their colours and the division button.
    void ShowModel();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void HeaderChanged(int box, const std::string& text);
    void GridChanged(int column, int row, const std::string& text);
    void DivisionClick(int d);
    void CreateTeamClick(int r);
    void EditTeamClick(int r);
    void LoadNewTeamClick(int r);
    void LoadOldClick();
    void LoadNewClick();
    // After a load: where the league's files are taken from, then what was repaired.
    void ShowOpened(const std::string& folders, const std::string& repairs);
    // SaveLeague (after its question, when it has one); true when the league was written.
    bool SaveNewClick();
    void ZeroStatsClick();
    // Exit: "Save changes to ...?" first when the league changed since it was read or saved;
    // true when the program ends.
    bool ExitClick();
    // Before the league is dropped (Exit, or another league read from loading by the load of
    // loadingAs): the question of LeagueSaveChangesQuestion when it changed; true when it may be
    // dropped.
    bool MayDropLeague(const std::string& loading = {}, LeagueFormat loadingAs = LeagueFormat::New);

    ManagerSession& w_;
    bool exiting_ = false;
};

} // namespace manager_forms
