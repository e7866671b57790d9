#pragma once
// What the main window's play panels show: the offence panel, the defence panels, the
// "Choose Option" frame and the run and pass buttons. This record is the one place that says
// what is shown and usable: the play-calling controls and the OK button act only on what it
// shows, and the window draws what it says. PanelTracker stands between the engine and the
// window, applies every panel operation to the record, passes the operation on and lets the
// view draw the record.

#include "game/engine/window_ops.h"

#include <array>
#include <string>

struct PlayButtonState {
    bool visible = false;
    bool enabled = false;
    int top = 0; // character cells
    int left = 0;
};

// It starts as the window is designed: the panels hidden (a hidden panel is never usable, enabled
// or not), the play-type buttons disabled, the options shown inside their hidden frame.
struct MainPanels {
    bool offenseVisible = false; // fraOffense1
    bool offenseEnabled = true;
    int offenseColumn = 0;               // character cells; 0 until it is first placed
    bool playTypeButtonsEnabled = false; // cmdOPlay(1..4)
    bool defenseVisible = false;         // fraDefense1..3 and cmdDefense
    bool optionsVisible = false;         // fraOptions
    bool optionsEnabled = true;
    int optionsColumn = 0;                      // character cells; 0 until it is first placed
    bool okEnabled = true;                      // cmdOK
    std::array<std::string, 4> optionCaption{}; // optOffense(1..3); 0 unused
    std::array<bool, 4> optionVisible{false, true, true, true};
    int selectedOption = 0;                        // the option button shown selected, 0 none
    std::array<PlayButtonState, 9> runButtons{};   // RushingPlayButton(1..8); 0 unused
    std::array<PlayButtonState, 14> passButtons{}; // PassPlayButton(0..13)
    // frmVUDMain: the window clears it while another form (the lineup form) hides the main
    // window, and sets it again when the main window comes back.
    bool mainWindowVisible = true;

    // The frame's OK can carry a decision out now.
    bool OkUsable() const { return optionsVisible && optionsEnabled && okEnabled; }
    // The offence panel takes clicks: shown and enabled.
    bool OffenseUsable() const { return mainWindowVisible && offenseVisible && offenseEnabled; }
    void HideRunButtons();
    void HidePassButtons();
};

// What an operation showed afresh: a panel shown again takes its selections from the game
// (the receivers set, the defence's alignment and coverage) and the frame's options start
// unticked.
enum class PanelShown { Nothing, Offense, Defense, Options };

// Draws the record on the window after every panel operation.
class PanelsView {
  public:
    virtual ~PanelsView() = default;
    virtual void DrawPanels(const MainPanels& panels, PanelShown shown) = 0;
};

class PanelTracker : public WindowOps {
  public:
    explicit PanelTracker(WindowOps* next = nullptr) : next_(next ? next : &NullWindow()) {}
    void SetNext(WindowOps* next) { next_ = next ? next : &NullWindow(); }
    void SetView(PanelsView* view) { view_ = view; }

    MainPanels panels;

    void ShowPregamePrompt() override;
    void DisablePlayButtons() override;
    void EnablePlayButtons() override;
    void ShowOffensePanel() override;
    void DisableOffensePanel() override;
    void ShowOptionsFrame() override;
    void ShowDefensePanel() override;
    void HideOffensePanel() override;
    void HideDefensePanel() override;
    void ShowPlayResult(const std::string& displayText) override;
    void ShowOkOnly() override;
    void RefreshScoreboard() override;
    void DrawField() override;
    void DrawFormation() override;
    void SetOptionCaption(int index, const std::string& caption) override;
    void SetOptionVisible(int index, bool visible) override;
    void HideOptionsFrame() override;
    void DisableOptionsFrame() override;
    void EnableOkButton() override;
    void SetOddsLabels(float comp, float intercept, float sack) override;
    void ClearOddsLabels() override;
    void SetColumnLabel(float column) override;
    void ClearColumnLabel() override;
    void SetHurryUpBox(int value) override;
    void ShowCoinPicture(CoinFace face) override;
    void ShowTeamLogo(int side, const std::string& file) override;
    void EnableCommand(GameCommand command, bool enabled) override;
    void HidePlayerLabels() override;
    void Beep() override;
    void Pause(const std::string& text) override;

  private:
    void Draw(PanelShown shown = PanelShown::Nothing);

    WindowOps* next_;
    PanelsView* view_ = nullptr;
};
