#pragma once
// A window for tests: records every operation the engine calls, in order, as text.

#include "game/engine/window_ops.h"

#include <algorithm>
#include <string>
#include <vector>

class RecordingWindow : public WindowOps {
  public:
    std::vector<std::string> calls;
    std::vector<std::string> pauses;
    std::string lastDisplay;

    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    int TimesCalled(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    void Clear() {
        calls.clear();
        pauses.clear();
    }

    void ShowPregamePrompt() override { calls.push_back("ShowPregamePrompt"); }
    void DisablePlayButtons() override { calls.push_back("DisablePlayButtons"); }
    void EnablePlayButtons() override { calls.push_back("EnablePlayButtons"); }
    void ShowOffensePanel() override { calls.push_back("ShowOffensePanel"); }
    void DisableOffensePanel() override { calls.push_back("DisableOffensePanel"); }
    void ShowOptionsFrame() override { calls.push_back("ShowOptionsFrame"); }
    void ShowDefensePanel() override { calls.push_back("ShowDefensePanel"); }
    void HideOffensePanel() override { calls.push_back("HideOffensePanel"); }
    void HideDefensePanel() override { calls.push_back("HideDefensePanel"); }
    void ShowPlayResult(const std::string& text) override {
        calls.push_back("ShowPlayResult");
        lastDisplay = text;
    }
    void ShowOkOnly() override { calls.push_back("ShowOkOnly"); }
    void RefreshScoreboard() override { calls.push_back("RefreshScoreboard"); }
    void DrawField() override { calls.push_back("DrawField"); }
    void DrawFormation() override { calls.push_back("DrawFormation"); }
    void SetOptionCaption(int i, const std::string& c) override {
        calls.push_back("SetOptionCaption(" + std::to_string(i) + "," + c + ")");
    }
    void SetOptionVisible(int i, bool v) override {
        calls.push_back("SetOptionVisible(" + std::to_string(i) + "," + (v ? "1" : "0") + ")");
    }
    void HideOptionsFrame() override { calls.push_back("HideOptionsFrame"); }
    void DisableOptionsFrame() override { calls.push_back("DisableOptionsFrame"); }
    void EnableOkButton() override { calls.push_back("EnableOkButton"); }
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
    }
    void ShowTeamLogo(int side, const std::string& f) override {
        calls.push_back("ShowTeamLogo(" + std::to_string(side) + "," + f + ")");
    }
    void EnableCommand(GameCommand c, bool e) override {
        calls.push_back(std::string("EnableCommand(") + GameCommandName(c) + "," + (e ? "1" : "0") +
                        ")");
    }
    void HidePlayerLabels() override { calls.push_back("HidePlayerLabels"); }
    void Beep() override { calls.push_back("Beep"); }
    void Pause(const std::string& text) override {
        calls.push_back("Pause");
        pauses.push_back(text);
    }
};
