#pragma once
// The window as the engine sees it: the operations a window draws (WindowOps), the commands it
// makes usable and the faces of the coin. WindowOps itself draws nothing: it is the null window
// of the headless simulator and benchmarks; the recording window of the tests and the real main
// window derive from it. The engine's side of each operation is window_ops.h.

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

class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // The panel operations of the main window.
    virtual void ShowPregamePrompt() {}
    virtual void DisablePlayButtons() {}
    virtual void EnablePlayButtons() {}
    virtual void ShowOffensePanel() {}
    virtual void DisableOffensePanel() {} // fraOffense1 stays visible but unusable
    virtual void ShowOptionsFrame() {}
    virtual void ShowDefensePanel() {}
    virtual void HideOffensePanel() {}
    virtual void HideDefensePanel() {}
    virtual void ShowPlayResult(const std::string& /*displayText*/) {}
    virtual void ShowOkOnly() {}
    // The scoreboard labels only; the engine side draws LongOneYard before and DrawField after.
    virtual void RefreshScoreboard() {}
    virtual void DrawField() {}
    virtual void DrawFormation() {}

    // Controls the engine sets directly.
    virtual void SetOptionCaption(int /*index 1..3*/, const std::string& /*caption*/) {}
    virtual void SetOptionVisible(int /*index 1..3*/, bool /*visible*/) {}
    virtual void HideOptionsFrame() {}
    virtual void DisableOptionsFrame() {}
    virtual void EnableOkButton() {}
    // The odds of a pass and the chart column of a play. The engine hands over the numbers and
    // the window writes them (OddsLabelText, ColumnLabelText), so a game without a window
    // spends nothing on label texts.
    virtual void SetOddsLabels(float /*comp*/, float /*intercept*/, float /*sack*/) {}
    virtual void ClearOddsLabels() {}
    virtual void SetColumnLabel(float /*column*/) {}
    virtual void ClearColumnLabel() {}
    virtual void SetHurryUpBox(int /*value*/) {}
    virtual void ShowCoinPicture(CoinFace /*face*/) {}
    virtual void ShowTeamLogo(int /*side*/, const std::string& /*file*/) {}
    virtual void EnableCommand(GameCommand /*command*/, bool /*enabled*/) {}
    virtual void HidePlayerLabels() {}

    // The system beep and the stepped-mode pause (a modal message box).
    virtual void Beep() {}
    virtual void Pause(const std::string& /*text*/) {}
};

// The texts of the odds labels (".###") and of the column label (the single's plain form).
std::string OddsLabelText(float chance);
std::string ColumnLabelText(float column);

// The window every game starts with: draws nothing.
WindowOps& NullWindow();
