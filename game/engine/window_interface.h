#pragma once
// The window as the engine sees it: the operations a window draws (WindowOps), the commands it
// makes usable and the faces of the coin. The engine's side of each operation is window_ops.h.

#include "game/engine/main_panels.h"

#include <string>

// The commands of the game that are made usable or not as the game goes: the window maps each
// to its menu item.
enum class GameCommand {
    SaveGame,
    VisitorsStats,
    HomeStats,
    UpdateStats,
    GameOptions,
    TestSetup,
    Lineups, // the menu of the two lineups
    VisitorsLineup,
    HomeLineup,
    Options // the menu of the game options and the test set-up
};
// The name of a command as tests and messages show it.
const char* GameCommandName(GameCommand command);

// The faces of the coin: before the toss, and after it.
enum class CoinFace { BeforeToss, Tossed };
const char* CoinFaceName(CoinFace face);

// What a window draws. Every operation is pure: a window that leaves one out does not compile.
// The null window of the headless simulator and the benchmarks is a class of its own
// (null_window.h).
class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // The play panels: the engine side of a panel operation has changed the record
    // (main_panels.h), and the window draws it; `operation` says which one changed it.
    virtual void DrawPanels(const MainPanels& panels, PanelOperation operation) = 0;

    virtual void ShowPregamePrompt() = 0;
    virtual void ShowPlayResult(const std::string& displayText) = 0;
    // The scoreboard labels only; the engine side draws LongOneYard before and DrawField after.
    virtual void RefreshScoreboard() = 0;
    virtual void DrawField() = 0;
    virtual void DrawFormation() = 0;

    // Controls the engine sets directly. The odds of a pass and the chart column of a play:
    // the engine hands over the numbers and the window writes them (OddsLabelText,
    // ColumnLabelText), so a game without a window spends nothing on label texts.
    virtual void SetOddsLabels(float comp, float intercept, float sack) = 0;
    virtual void ClearOddsLabels() = 0;
    virtual void SetColumnLabel(float column) = 0;
    virtual void ClearColumnLabel() = 0;
    virtual void SetHurryUpBox(int value) = 0;
    virtual void ShowCoinPicture(CoinFace face) = 0;
    virtual void ShowTeamLogo(int side, const std::string& file) = 0;
    virtual void EnableCommand(GameCommand command, bool enabled) = 0;
    virtual void HidePlayerLabels() = 0;

    // The system beep and the stepped-mode pause (a modal message box).
    virtual void Beep() = 0;
    virtual void Pause(const std::string& text) = 0;
};

// The texts of the odds labels (".###") and of the column label (the single's plain form).
std::string OddsLabelText(float chance);
std::string ColumnLabelText(float column);
