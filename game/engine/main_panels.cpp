#include "game/engine/main_panels.h"

namespace {
// Columns (character cells) the panels are put at.
constexpr int OffensePanelColumn = 30;
constexpr int OffensePanelBesideOptions = 18;
constexpr int OptionsBesideOffense = 65;
constexpr int OptionsAlone = 40;
constexpr int OkOnlyColumn = 32;
} // namespace

const char* PanelOperationName(PanelOperation operation) {
    switch (operation) {
    case PanelOperation::EnablePlayButtons:
        return "EnablePlayButtons";
    case PanelOperation::DisablePlayButtons:
        return "DisablePlayButtons";
    case PanelOperation::ShowOffensePanel:
        return "ShowOffensePanel";
    case PanelOperation::DisableOffensePanel:
        return "DisableOffensePanel";
    case PanelOperation::HideOffensePanel:
        return "HideOffensePanel";
    case PanelOperation::ShowDefensePanel:
        return "ShowDefensePanel";
    case PanelOperation::HideDefensePanel:
        return "HideDefensePanel";
    case PanelOperation::ShowOptionsFrame:
        return "ShowOptionsFrame";
    case PanelOperation::OfferOptions:
        return "OfferOptions";
    case PanelOperation::ShowOkOnly:
        return "ShowOkOnly";
    case PanelOperation::EnableOkButton:
        return "EnableOkButton";
    case PanelOperation::DisableOptionsFrame:
        return "DisableOptionsFrame";
    case PanelOperation::HideOptionsFrame:
        return "HideOptionsFrame";
    }
    return "";
}

PanelShown ShownAfresh(PanelOperation operation) {
    switch (operation) {
    case PanelOperation::ShowOffensePanel:
        return PanelShown::Offense;
    case PanelOperation::ShowDefensePanel:
        return PanelShown::Defense;
    case PanelOperation::ShowOptionsFrame:
        return PanelShown::Options;
    default:
        return PanelShown::Nothing;
    }
}

std::vector<std::string> MainPanels::OfferedOptions() const {
    std::vector<std::string> offered;
    for (int i = 1; i <= 3; ++i)
        if (optionVisible[i]) offered.push_back(optionCaption[i]);
    return offered;
}

void MainPanels::HideRunButtons() {
    for (auto& b : runButtons) b.visible = b.enabled = false;
}
void MainPanels::HidePassButtons() {
    for (auto& b : passButtons) b.visible = b.enabled = false;
}

void MainPanels::OfferOptions(const std::array<std::string_view, 3>& captions) {
    for (int i = 1; i <= 3; ++i) {
        const std::string_view caption = captions[i - 1];
        if (!caption.empty()) optionCaption[i] = caption;
        optionVisible[i] = !caption.empty();
    }
}

void MainPanels::Apply(PanelOperation operation) {
    switch (operation) {
    case PanelOperation::EnablePlayButtons:
        playTypeButtonsEnabled = true;
        break;
    case PanelOperation::DisablePlayButtons:
        playTypeButtonsEnabled = false;
        break;
    case PanelOperation::ShowOffensePanel:
        offenseVisible = offenseEnabled = true;
        offenseColumn = OffensePanelColumn;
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
        offenseColumn = OffensePanelBesideOptions;
        optionsColumn = offenseShown ? OptionsBesideOffense : OptionsAlone;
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
            offenseColumn = OffensePanelBesideOptions;
            optionsColumn = OptionsBesideOffense;
        } else {
            optionsColumn = OkOnlyColumn;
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
