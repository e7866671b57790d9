/*
 * Keeps a record of the main window's panels in step with the window operations: which are shown
 * and enabled, the columns they stand at, and the option captions. Each panel call first updates
 * the MainPanels record, then passes the same call on to next_, then has view_ (when there is one)
 * draw the record. The view therefore draws the state the call leaves behind. Calls that change no
 * panel are only passed on, with no redraw.
 */
#include "game/window/core/panels.h"

namespace {
// Columns (character cells) the panels are put at.
constexpr int OffensePanelColumn = 30;
// The offence panel moves left to this column whenever the options frame is shown, and when an
// OK-only frame stands beside it. This leaves room for the frame at OptionsBesideOffense.
constexpr int OffensePanelBesideOptions = 18;
constexpr int OptionsBesideOffense = 65;
// These columns are used for a frame with no offence panel in sight: OptionsAlone for a frame with
// options, OkOnlyColumn for OK alone.
constexpr int OptionsAlone = 40;
constexpr int OkOnlyColumn = 32;
} // namespace

// Clears both flags of every run button; HidePassButtons does the same for the pass buttons.
void MainPanels::HideRunButtons() {
    for (auto& b : runButtons) b.visible = b.enabled = false;
}
void MainPanels::HidePassButtons() {
    for (auto& b : passButtons) b.visible = b.enabled = false;
}

// Without a view the record is still kept and every call still forwarded. shown names the panel
// the call just brought up.
void PanelTracker::Draw(PanelShown shown) {
    if (view_) view_->DrawPanels(panels, shown);
}

void PanelTracker::ShowPregamePrompt() {
    next_->ShowPregamePrompt();
}
void PanelTracker::DisablePlayButtons() {
    panels.playTypeButtonsEnabled = false;
    next_->DisablePlayButtons();
    Draw();
}
void PanelTracker::EnablePlayButtons() {
    panels.playTypeButtonsEnabled = true;
    next_->EnablePlayButtons();
    Draw();
}
void PanelTracker::ShowOffensePanel() {
    panels.offenseVisible = panels.offenseEnabled = true;
    panels.offenseColumn = OffensePanelColumn;
    next_->ShowOffensePanel();
    Draw(PanelShown::Offense);
}
void PanelTracker::DisableOffensePanel() {
    panels.offenseEnabled = false;
    next_->DisableOffensePanel();
    Draw();
}
void PanelTracker::ShowOptionsFrame() {
    // This is read before anything changes, because whether the offence panel was already visible
    // picks the frame's column. With the offence panel shown the frame goes to column 65,
    // otherwise to 40; the offence column becomes 18 either way.
    const bool offenseShown = panels.offenseVisible;
    panels.optionsVisible = panels.optionsEnabled = true;
    panels.offenseColumn = OffensePanelBesideOptions;
    panels.optionsColumn = offenseShown ? OptionsBesideOffense : OptionsAlone;
    // A new frame starts with no option chosen and OK greyed, until an option is clicked.
    panels.selectedOption = 0;
    panels.okEnabled = false;
    // A decision is answered in the frame: no play is called beside it (the kick choice, the
    // human's own call, gives the buttons back, so that another play type withdraws it).
    panels.playTypeButtonsEnabled = false;
    next_->ShowOptionsFrame();
    Draw(PanelShown::Options);
}
void PanelTracker::ShowDefensePanel() {
    panels.defenseVisible = true;
    next_->ShowDefensePanel();
    Draw(PanelShown::Defense);
}
// Only visibility changes here. ShowOffensePanel sets both flags again on the next show.
void PanelTracker::HideOffensePanel() {
    panels.offenseVisible = false;
    next_->HideOffensePanel();
    Draw();
}
void PanelTracker::HideDefensePanel() {
    panels.defenseVisible = false;
    next_->HideDefensePanel();
    Draw();
}
void PanelTracker::ShowPlayResult(const std::string& displayText) {
    next_->ShowPlayResult(displayText);
}
void PanelTracker::ShowOkOnly() {
    // An OK-only acknowledgement offers no option: all three buttons are hidden and OK is enabled
    // at once, with no click needed.
    for (int i = 1; i <= 3; ++i) panels.optionVisible[i] = false;
    if (panels.offenseVisible) {
        // The offence panel left in sight (the computer's kickoff after it ran the human's
        // pass or fumble back for a touchdown) offers nothing: it stands greyed, the frame
        // beside it rather than over it.
        panels.offenseEnabled = false;
        panels.offenseColumn = OffensePanelBesideOptions;
        panels.optionsColumn = OptionsBesideOffense;
    } else {
        panels.optionsColumn = OkOnlyColumn;
    }
    panels.okEnabled = true;
    next_->ShowOkOnly();
    Draw();
}
void PanelTracker::RefreshScoreboard() {
    next_->RefreshScoreboard();
}
void PanelTracker::DrawField() {
    next_->DrawField();
}
void PanelTracker::DrawFormation() {
    next_->DrawFormation();
}
// An index outside 1..3 is not recorded, but it is still passed on and redrawn.
void PanelTracker::SetOptionCaption(int index, const std::string& caption) {
    if (index >= 1 && index <= 3) panels.optionCaption[index] = caption;
    next_->SetOptionCaption(index, caption);
    Draw();
}
void PanelTracker::SetOptionVisible(int index, bool visible) {
    if (index >= 1 && index <= 3) panels.optionVisible[index] = visible;
    next_->SetOptionVisible(index, visible);
    Draw();
}
void PanelTracker::HideOptionsFrame() {
    panels.optionsVisible = false;
    next_->HideOptionsFrame();
    Draw();
}
void PanelTracker::DisableOptionsFrame() {
    panels.optionsEnabled = false;
    next_->DisableOptionsFrame();
    Draw();
}
void PanelTracker::EnableOkButton() {
    panels.okEnabled = true;
    next_->EnableOkButton();
    Draw();
}
// The odds, column label, hurry-up box, coin, logos and commands belong to no panel, so these
// calls are forwarded with no redraw.
void PanelTracker::SetOddsLabels(float comp, float intercept, float sack) {
    next_->SetOddsLabels(comp, intercept, sack);
}
void PanelTracker::ClearOddsLabels() {
    next_->ClearOddsLabels();
}
void PanelTracker::SetColumnLabel(float column) {
    next_->SetColumnLabel(column);
}
void PanelTracker::ClearColumnLabel() {
    next_->ClearColumnLabel();
}
void PanelTracker::SetHurryUpBox(int value) {
    next_->SetHurryUpBox(value);
}
void PanelTracker::ShowCoinPicture(CoinFace face) {
    next_->ShowCoinPicture(face);
}
void PanelTracker::ShowTeamLogo(int side, const std::string& file) {
    next_->ShowTeamLogo(side, file);
}
void PanelTracker::EnableCommand(GameCommand command, bool enabled) {
    next_->EnableCommand(command, enabled);
}
void PanelTracker::HidePlayerLabels() {
    next_->HidePlayerLabels();
}
void PanelTracker::Beep() {
    next_->Beep();
}
void PanelTracker::Pause(const std::string& text) {
    next_->Pause(text);
}
