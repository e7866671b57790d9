#pragma once
// What the main window's play panels show: the offence panel, the defence panels, the
// "Choose Option" frame and the run and pass buttons. The game holds this record
// (Game::panels), and it is the one place that says what is shown and usable: the engine's
// panel operations (window_ops.h) change it here, each by its one transition (Apply), and then
// ask the window to draw it; the play-calling controls and the OK button act only on what it
// shows.

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct PlayButtonState {
    bool visible = false;
    bool enabled = false;
    int top = 0; // character cells
    int left = 0;
};

// The operations that change the record, named as the window's operations are.
enum class PanelOperation {
    EnablePlayButtons,
    DisablePlayButtons,
    ShowOffensePanel,
    DisableOffensePanel, // fraOffense1 stays visible but unusable
    HideOffensePanel,
    ShowDefensePanel,
    HideDefensePanel,
    ShowOptionsFrame,
    OfferOptions, // the captions and visibility of optOffense(1..3)
    ShowOkOnly,
    EnableOkButton,
    DisableOptionsFrame,
    HideOptionsFrame,
};
// The name of an operation as tests and messages show it.
const char* PanelOperationName(PanelOperation operation);

// The columns (character cells) the panels are put at.
namespace PanelColumn {
inline constexpr int Offense = 30, OffenseBesideOptions = 18, OptionsBesideOffense = 65,
                     OptionsAlone = 40, OkOnly = 32;
}

// What an operation showed afresh: a panel shown again takes its selections from the game
// (the receivers set, the defence's alignment and coverage) and the frame's options start
// unticked.
enum class PanelShown { Nothing, Offense, Defense, Options };
PanelShown ShownAfresh(PanelOperation operation);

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
    // The captions of the option buttons shown, in order.
    std::vector<std::string> OfferedOptions() const;
    void HideRunButtons();
    void HidePassButtons();

    // What an operation leaves shown. OfferOptions takes its captions from OfferOptions below.
    void Apply(PanelOperation operation);
    // The options a decision offers: a button for each caption given, the others hidden (they
    // keep the caption they had).
    void OfferOptions(const std::array<std::string_view, 3>& captions);
};

// Inline: the engine applies an operation at every play, with or without a window.
inline void MainPanels::Apply(PanelOperation operation) {
    switch (operation) {
    case PanelOperation::EnablePlayButtons:
        playTypeButtonsEnabled = true;
        break;
    case PanelOperation::DisablePlayButtons:
        playTypeButtonsEnabled = false;
        break;
    case PanelOperation::ShowOffensePanel:
        offenseVisible = offenseEnabled = true;
        offenseColumn = PanelColumn::Offense;
        break;
    case PanelOperation::DisableOffensePanel:
        offenseEnabled = false;
        break;
    case PanelOperation::HideOffensePanel:
        offenseVisible = false;
        break;
    case PanelOperation::ShowDefensePanel:
        defenseVisible = true;
        break;
    case PanelOperation::HideDefensePanel:
        defenseVisible = false;
        break;
    case PanelOperation::ShowOptionsFrame: {
        const bool offenseShown = offenseVisible;
        optionsVisible = optionsEnabled = true;
        offenseColumn = PanelColumn::OffenseBesideOptions;
        optionsColumn =
            offenseShown ? PanelColumn::OptionsBesideOffense : PanelColumn::OptionsAlone;
        selectedOption = 0;
        okEnabled = false;
        // A decision is answered in the frame: no play is called beside it (the kick choice, the
        // human's own call, gives the buttons back, so that another play type withdraws it).
        playTypeButtonsEnabled = false;
        break;
    }
    case PanelOperation::OfferOptions:
        break; // the captions come with it (OfferOptions)
    case PanelOperation::ShowOkOnly:
        for (int i = 1; i <= 3; ++i) optionVisible[i] = false;
        if (offenseVisible) {
            // The offence panel left in sight (the computer's kickoff after it ran the human's
            // pass or fumble back for a touchdown) offers nothing: it stands greyed, the frame
            // beside it rather than over it.
            offenseEnabled = false;
            offenseColumn = PanelColumn::OffenseBesideOptions;
            optionsColumn = PanelColumn::OptionsBesideOffense;
        } else {
            optionsColumn = PanelColumn::OkOnly;
        }
        okEnabled = true;
        break;
    case PanelOperation::EnableOkButton:
        okEnabled = true;
        break;
    case PanelOperation::DisableOptionsFrame:
        optionsEnabled = false;
        break;
    case PanelOperation::HideOptionsFrame:
        optionsVisible = false;
        break;
    }
}
