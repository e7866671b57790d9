#pragma once
// frmPlayers, the player form opened by a plain press on a roster button of the lineup form.
// It mirrors a PlayerScreen: showing a player writes nothing, and every change of a box is
// stored at once in his record (game/window/core/player_screen.h). Return (and the close box)
// goes back to the lineup form, which shows the side again.

#include "game/window/core/player_screen.h"

#include <QWidget>

namespace game_forms {

class LineupsForm;
class MainWindow;

class PlayersForm : public QWidget {
  public:
    // A window of its own, owned by the main window.
    PlayersForm(MainWindow& main, LineupsForm& lineups);

    // Shows roster row `row` of the side, the form centred on the screen.
    void Open(int side, int row);
    // cmdReturn.
    void Return();

    const PlayerScreen& screen() const { return screen_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Mirror();

    MainWindow& main_;
    LineupsForm& lineups_;
    PlayerScreen screen_;
};

} // namespace game_forms
