#pragma once
// frmLineups, the roster screen: the roster buttons of CurrentTeam, the lineups of the chosen
// formations with position labels and slot ratings, the special teams, the totals, penalties
// and rushing, and the buttons that change the roster, save, export and leave. The form shows
// the RosterScreen model after each handler.
//
// A roster button pressed with Ctrl alone starts dragging its row; the lineup places, the other
// roster buttons, Delete Player and Transfer Player take the drop.

#include <QWidget>

#include <string>

namespace manager_forms {

class ManagerSession;

class RosterForm : public QWidget {
  public:
    explicit RosterForm(ManagerSession& w);

    // RefreshLineupScreen, then the model shown.
    void Refresh();
    // Shows the model of the roster screen in the controls.
    void ShowModel();

    // A roster row dropped on a control of this form (what a drag ends in).
    void DropRow(QWidget* target, int row);
    // A roster button pressed: with no key the player form opens on its row; with Ctrl alone a
    // drag starts; with any other key nothing happens.
    void PressRosterButton(int row, Qt::KeyboardModifiers keys);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddPlayerClick();
    void DeletePlayerClick();
    void TransferPlayerClick();
    void SwapPlayersClick();
    void CopyLineupsClick();
    void StatFileClick();
    // Save Team (after its question, when it has one); true when the team was written.
    bool SaveTeamClick();
    void ConvertDosClick();
    // Exit: "Save changes to ...?" first when the team changed since it was read or saved; true
    // when the league screen is shown.
    bool ExitClick();
    void OpenPlayer(int row);
    void DeleteRow(int row);
    void StartDrag(int row);

    ManagerSession& w_;
};

} // namespace manager_forms
