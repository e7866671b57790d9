#pragma once
// frmVUDMain, the window in which a game is played. It draws the engine's window operations
// (the engine side of each, in game/engine/window_ops.cpp, applies the AutoSeason rules, the
// game-state effects and the panels' record first; its PlayPanels draw that record); it holds
// the start-up, the season choice, the menus and the coin click.

#include "game/engine/window_ops.h"
#include "game/window/forms/main_window_services.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct Game;

namespace game_forms {

class BoardLabels;
class GameMenu;
class PlayPanels;

class MainWindow : public QMainWindow, public WindowOps, public MainWindowServices {
  public:
    explicit MainWindow(Game& g, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's client area, where the designed controls stand.
    QWidget* form() const { return form_; }
    Game& game() override { return g_; }
    QWidget& widget() override { return *this; }
    const QWidget& widget() const override { return *this; }
    // What the engine calls (set Game::window to it).
    WindowOps& operations() { return *this; }
    PlayPanels& play() { return *play_; }
    GameMenu& gameMenu() { return *gameMenu_; }

    // Seams besides the forms' (openLineups, updateStatistics). Each is called inside EnterEngine.
    std::function<void()> onOk; // cmdOK: carries out GameState.PendingChoice
    std::function<void()> quit; // ends the program (QApplication::quit by default)

    // The start-up of the program, run by the splash form's OK button.
    void StartUp();
    // Game | Select Season.
    void SelectSeason();
    // Game | Exit, and closing the window: asks, and on Yes ends the program. True when ending.
    bool AskExit();
    bool MayEndGame(const std::string& action) override;

    // Runs an engine entry from a handler. What the engine throws is caught, told in a message
    // box, and play stops (the panels are hidden): no exception crosses the event loop. False
    // when the action failed.
    bool EnterEngine(const std::function<void()>& action) override;

    // The window operations the engine calls; the play panels are drawn by PlayPanels.
    void DrawPanels(const MainPanels& panels, PanelOperation operation) override;
    void ShowPregamePrompt() override;
    void ShowPlayResult(const std::string& displayText) override;
    void RefreshScoreboard() override;
    void DrawField() override;
    void DrawFormation() override;
    void SetOddsLabels(float comp, float intercept, float sack) override;
    void ClearOddsLabels() override;
    void SetColumnLabel(float column) override;
    void ClearColumnLabel() override;
    void SetHurryUpBox(int value) override;
    void ShowCoinPicture(CoinFace face) override;
    void ShowTeamLogo(int side, const std::string& file) override;
    void EnableCommand(GameCommand command, bool enabled) override;
    void EnableMenuItem(const std::string& name, bool enabled);
    void HidePlayerLabels() override;
    void Beep() override;
    void Pause(const std::string& text) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    template <typename T = QWidget> T* Control(const char* name, int index = -1) const;
    // Reads a season through the open-file dialog into a scratch league; on success (and, during
    // a game, a Yes to ending it) the season replaces the previous one.
    bool ChooseSeason(bool atStartUp);
    void EndGameOnScreen();
    void CoinClick();
    void UpdateStatisticsClick();
    void LineupClick(int side);
    void StopPlay(const std::string& why);
    void TellLogFailure();

    Game& g_;
    QWidget* form_ = nullptr;
    bool ending_ = false;
    mutable std::unordered_map<std::string, QWidget*> controls_; // by ControlName
    std::unique_ptr<BoardLabels> board_;
    std::unique_ptr<PlayPanels> play_;
    std::unique_ptr<GameMenu> gameMenu_;
};

} // namespace game_forms
