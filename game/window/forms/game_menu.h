#pragma once
// The items of the main window's Game and Options menus that start, keep and resume games:
// New Game and Game Options (the new-game form), Save Game, Open Game and Auto Season. Each
// handler asks its model and shows what it reports in a message box.

struct Game;

namespace game_forms {

class MainWindowServices;
class NewGameForm;
class PlayPanels;

class GameMenu {
  public:
    GameMenu(MainWindowServices& window, PlayPanels& play);

    void NewGame();
    void GameOptions();
    void SaveGame();
    void OpenGame();
    void AutoSeason();

    // The new-game form, created when first shown.
    NewGameForm& newGameForm();

  private:
    MainWindowServices& window_;
    PlayPanels& play_;
    Game& g_;
    NewGameForm* form_ = nullptr; // a child window of the main window
};

} // namespace game_forms
