#pragma once
// frmPlayers, the player form: one player of CurrentTeam, his ten texts, 108 numbers and type.
// Every box stores into the player as its text changes (the rules of PlayerForm); Calculate
// derives the game values, Return checks the ID and saves the team. The form shows the model
// after each handler.

#include <QWidget>

namespace manager_forms {

class ManagerSession;

class PlayerEditorForm : public QWidget {
  public:
    explicit PlayerEditorForm(ManagerSession& w);

    // Shows the player form's model in the boxes, the type options and the check boxes.
    void ShowModel();

    // "&Return to Lineups": true when the roster screen is shown: after the team was saved, after
    // a blank row of Add Player was dropped, or without saving when the keeper declined the
    // save's question or, after a failed save, chose to go back.
    bool ReturnClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CalculateClick();

    ManagerSession& w_;
};

} // namespace manager_forms
