#pragma once
// A window for tests: records every operation the engine calls, in order, as text, and keeps
// what those calls leave shown besides the play panels (the coin, the commands made usable).
// What the play panels show is the game's own record, Game::panels, which tests read.

#include "game/engine/window_ops.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

class RecordingWindow : public WindowOps {
  public:
    std::vector<std::string> calls;
    std::vector<std::string> pauses;
    std::string lastDisplay;

    struct Shown {
        std::optional<CoinFace> coin;
        std::set<GameCommand> enabled;
    } shown;

    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    int TimesCalled(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    // Forgets the calls; what they left shown stays, as on a window.
    void Clear() {
        calls.clear();
        pauses.clear();
    }

    // A panel operation is recorded by its name.
    void DrawPanels(const MainPanels&, PanelOperation operation) override {
        calls.push_back(PanelOperationName(operation));
    }
    void ShowPregamePrompt() override { calls.push_back("ShowPregamePrompt"); }
    void ShowPlayResult(const std::string& text) override {
        calls.push_back("ShowPlayResult");
        lastDisplay = text;
    }
    void RefreshScoreboard() override { calls.push_back("RefreshScoreboard"); }
    void DrawField() override { calls.push_back("DrawField"); }
    void DrawFormation() override { calls.push_back("DrawFormation"); }
    // The odds and column labels are recorded as the texts they show.
    void SetOddsLabels(float c, float i, float s) override {
        calls.push_back("SetOddsLabels(" + OddsLabelText(c) + "," + OddsLabelText(i) + "," +
                        OddsLabelText(s) + ")");
    }
    void ClearOddsLabels() override { calls.push_back("SetOddsLabels(,,)"); }
    void SetColumnLabel(float c) override {
        calls.push_back("SetColumnLabel(" + ColumnLabelText(c) + ")");
    }
    void ClearColumnLabel() override { calls.push_back("SetColumnLabel()"); }
    void SetHurryUpBox(int v) override {
        calls.push_back("SetHurryUpBox(" + std::to_string(v) + ")");
    }
    void ShowCoinPicture(CoinFace f) override {
        calls.push_back(std::string("ShowCoinPicture(") + CoinFaceName(f) + ")");
        shown.coin = f;
    }
    void ShowTeamLogo(int side, const std::string& f) override {
        calls.push_back("ShowTeamLogo(" + std::to_string(side) + "," + f + ")");
    }
    void EnableCommand(GameCommand c, bool e) override {
        calls.push_back(std::string("EnableCommand(") + GameCommandName(c) + "," + (e ? "1" : "0") +
                        ")");
        if (e)
            shown.enabled.insert(c);
        else
            shown.enabled.erase(c);
    }
    void HidePlayerLabels() override { calls.push_back("HidePlayerLabels"); }
    void Beep() override { calls.push_back("Beep"); }
    void Pause(const std::string& text) override {
        calls.push_back("Pause");
        pauses.push_back(text);
    }
};
