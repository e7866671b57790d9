/*
 * Gives each panel operation the name tests and messages print, and says which operations show a
 * panel afresh. It also holds the MainPanels members too long to inline: listing the offered
 * option captions, hiding the run and pass buttons, and setting the three option buttons from a
 * decision's captions. The option arrays are read and written only at 1..3, matching
 * optOffense(1..3), so slot 0 is never touched here.
 */
#include "game/engine/main_panels.h"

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
    // A value outside the listed enumerators falls out of the switch and is named by the empty
    // string.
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
    // Every other operation, OfferOptions and ShowOkOnly included, shows nothing anew, so no
    // selection is taken afresh.
    default:
        return PanelShown::Nothing;
    }
}

std::vector<std::string> MainPanels::OfferedOptions() const {
    std::vector<std::string> offered;
    // Buttons 1..3 in order; a hidden button's kept caption is left out.
    for (int i = 1; i <= 3; ++i)
        if (optionVisible[i]) offered.push_back(optionCaption[i]);
    return offered;
}

void MainPanels::HideRunButtons() {
    // Both flags go false together, so a hidden button is never left enabled; its top and left
    // stay as they were.
    for (auto& b : runButtons) b.visible = b.enabled = false;
}
void MainPanels::HidePassButtons() {
    for (auto& b : passButtons) b.visible = b.enabled = false;
}

void MainPanels::OfferOptions(const std::array<std::string_view, 3>& captions) {
    for (int i = 1; i <= 3; ++i) {
        const std::string_view caption = captions[i - 1];
        // An empty caption hides its button but keeps the caption already there, so OfferedOptions
        // must test visibility first. E.g. captions {"Punt", "", "Kick"} show buttons 1 and 3, and
        // button 2 keeps its old caption.
        if (!caption.empty()) optionCaption[i] = caption;
        optionVisible[i] = !caption.empty();
    }
}
