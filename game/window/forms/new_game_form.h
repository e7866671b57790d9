#pragma once
// frmNewGame: the form of Game | New Game (the teams and the options of a new game) and of
// Options | Game Options (the same options for the game under way, the team lists disabled).
// It mirrors the new-game model (game/window/core/new_game.h): every click stores its value at
// once, and Done goes back to the main window.

#include <QWidget>

struct Game;
struct NewGameFormView;

namespace game_forms {

class MainWindowServices;
class PlayPanels;

class NewGameForm : public QWidget {
  public:
    NewGameForm(MainWindowServices& main, PlayPanels& play);

    // mnuNewGame and mnuGameOptions: the form is shown and the main window hidden.
    void OpenForNewGame();
    void OpenForGameOptions();
    // PlayGameButton.
    void Done();

  protected:
    // Closing the form is Done, or goes back to the main window where Done would keep it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Load();
    void Show(const NewGameFormView& view);
    void ShowOptions();
    void BackToMainWindow();
    void TeamChosen(int side, int listIndex);
    void ChangeLogo(int side);

    MainWindowServices& main_;
    PlayPanels& play_;
    Game& g_;
    bool loaded_ = false;
};

} // namespace game_forms
