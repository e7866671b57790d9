#pragma once
// The window of a game with none: the headless simulator, the benchmarks and every game until a
// window is set. It draws nothing.

#include "game/engine/window_interface.h"

class NullWindowOps final : public WindowOps {
  public:
    void DrawPanels(const MainPanels&, PanelOperation) override {}
    void ShowPregamePrompt() override {}
    void ShowPlayResult(const std::string&) override {}
    void RefreshScoreboard() override {}
    void DrawField() override {}
    void DrawFormation() override {}
    void SetOddsLabels(float, float, float) override {}
    void ClearOddsLabels() override {}
    void SetColumnLabel(float) override {}
    void ClearColumnLabel() override {}
    void SetHurryUpBox(int) override {}
    void ShowCoinPicture(CoinFace) override {}
    void ShowTeamLogo(int, const std::string&) override {}
    void EnableCommand(GameCommand, bool) override {}
    void HidePlayerLabels() override {}
    void Beep() override {}
    void Pause(const std::string&) override {}
};

// The one null window every game starts with.
WindowOps& NullWindow();
