/*
 * Stands in for the real window in tests. Each WindowOps override appends its name, with any
 * arguments written into the text, to calls. Most overrides also update shown to what a user would
 * now see. A test can check either the order of the calls or the Shown state they leave. Clear
 * lets a test look at one step's calls while the shown state carries over from earlier steps.
 */
#pragma once
// A window for tests: records every operation the engine calls, in order, as text, and keeps
// what those calls leave shown, so that a test can check what the user sees.

#include "game/engine/window_ops.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

class RecordingWindow : public WindowOps {
  public:
    std::vector<std::string> calls;
    // Holds the text of each Pause in order, so the nth entry belongs to the nth "Pause" in calls.
    std::vector<std::string> pauses;
    // Holds only the text of the latest ShowPlayResult, because each call overwrites the one
    // before.
    std::string lastDisplay;

    // What the calls leave shown.
    struct Shown {
        bool optionsFrame = false;
        bool okOnly = false;                        // the frame shows OK alone
        // Index 0 is unused, so the buttons are indexed 1..3, the same way the engine numbers
        // them.
        std::array<std::string, 4> optionCaption{}; // option buttons 1..3
        std::array<bool, 4> optionVisible{};
        bool playButtonsEnabled = false;
        bool offensePanel = false;
        bool offensePanelEnabled = false;
        bool defensePanel = false;
        std::optional<CoinFace> coin;
        // Holds the commands now enabled. Enabling one twice, or disabling one that was never
        // enabled, leaves the set unchanged.
        std::set<GameCommand> enabled;

        // The captions of the option buttons shown, in order.
        std::vector<std::string> OfferedOptions() const {
            std::vector<std::string> offered;
            for (int i = 1; i <= 3; ++i)
                if (optionVisible[i]) offered.push_back(optionCaption[i]);
            return offered;
        }
    } shown;

    // Matches the whole recorded text, so a call with arguments must be named exactly as recorded,
    // e.g. "SetOptionVisible(2,1)".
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

    void ShowPregamePrompt() override { calls.push_back("ShowPregamePrompt"); }
    void DisablePlayButtons() override {
        calls.push_back("DisablePlayButtons");
        shown.playButtonsEnabled = false;
    }
    void EnablePlayButtons() override {
        calls.push_back("EnablePlayButtons");
        shown.playButtonsEnabled = true;
    }
    void ShowOffensePanel() override {
        calls.push_back("ShowOffensePanel");
        // Showing the panel also enables it. DisableOffensePanel keeps the panel shown but
        // disabled, and HideOffensePanel leaves the enabled flag as it was.
        shown.offensePanel = shown.offensePanelEnabled = true;
    }
    void DisableOffensePanel() override {
        calls.push_back("DisableOffensePanel");
        shown.offensePanelEnabled = false;
    }
    void ShowOptionsFrame() override {
        calls.push_back("ShowOptionsFrame");
        shown.optionsFrame = true;
        // Reopening the frame turns off OK-only mode but keeps whatever visibility each option
        // button already had.
        shown.okOnly = false;
    }
    void ShowDefensePanel() override {
        calls.push_back("ShowDefensePanel");
        shown.defensePanel = true;
    }
    void HideOffensePanel() override {
        calls.push_back("HideOffensePanel");
        shown.offensePanel = false;
    }
    void HideDefensePanel() override {
        calls.push_back("HideDefensePanel");
        shown.defensePanel = false;
    }
    void ShowPlayResult(const std::string& text) override {
        calls.push_back("ShowPlayResult");
        lastDisplay = text;
    }
    void ShowOkOnly() override {
        calls.push_back("ShowOkOnly");
        shown.okOnly = true;
        // OK-only hides all three option buttons, so OfferedOptions stays empty until
        // SetOptionVisible shows one again.
        shown.optionVisible.fill(false);
    }
    void RefreshScoreboard() override { calls.push_back("RefreshScoreboard"); }
    void DrawField() override { calls.push_back("DrawField"); }
    void DrawFormation() override { calls.push_back("DrawFormation"); }
    void SetOptionCaption(int i, const std::string& c) override {
        calls.push_back("SetOptionCaption(" + std::to_string(i) + "," + c + ")");
        // An index outside 1..3 is still recorded in calls but changes nothing shown.
        if (i >= 1 && i <= 3) shown.optionCaption[i] = c;
    }
    void SetOptionVisible(int i, bool v) override {
        calls.push_back("SetOptionVisible(" + std::to_string(i) + "," + (v ? "1" : "0") + ")");
        if (i >= 1 && i <= 3) shown.optionVisible[i] = v;
    }
    void HideOptionsFrame() override {
        calls.push_back("HideOptionsFrame");
        shown.optionsFrame = false;
    }
    void DisableOptionsFrame() override { calls.push_back("DisableOptionsFrame"); }
    void EnableOkButton() override { calls.push_back("EnableOkButton"); }
    // The odds and column labels are recorded as the texts they show.
    void SetOddsLabels(float c, float i, float s) override {
        calls.push_back("SetOddsLabels(" + OddsLabelText(c) + "," + OddsLabelText(i) + "," +
                        OddsLabelText(s) + ")");
    }
    // Clearing is recorded as the set call with three empty texts, so a test sees one kind of
    // entry for both setting and clearing.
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
