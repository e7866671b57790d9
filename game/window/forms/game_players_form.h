#pragma once
// frmPlayers, the player form opened by a plain press on a roster button of the lineup form.
// It mirrors a PlayerScreen: showing a player writes nothing, and every change of a box is
// stored at once in his record (game/window/core/player_screen.h). Return (and the close box)
// goes back to the lineup form, which shows the side again.

#include "game/window/core/player_screen.h"

#include <QWidget>

#include <functional>

namespace game_forms {

class MainWindowServices;

class PlayersForm : public QWidget {
  public:
    // A window of its own, owned by the main window.
    PlayersForm(MainWindowServices& main, QWidget& lineups, std::function<void()> redisplayLineups);

    // Shows roster row `row` of the side, the form centred on the screen.
    void Open(int side, int row);
    // cmdReturn.
    void Return();

    const PlayerScreen& screen() const { return screen_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Mirror();

    MainWindowServices& main_;
    QWidget& lineups_;
    std::function<void()> redisplayLineups_;
    PlayerScreen screen_;
};

} // namespace game_forms
