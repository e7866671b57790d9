/*
 * Carries out the engine side of each window operation. A panel operation first applies its
 * transition to the record in g.panels and then has the window draw that record with the same
 * operation; the other operations pass the screen text, figures or beeps straight to g.window.
 * While ScreenState.AutoSeason is 1, showing a panel, offering the convert choice and drawing the
 * field or formation do nothing, but hides, disables and enables still change the record.
 */
#include "game/engine/window_ops.h"

#include "game/engine/game.h"

namespace {
// Every panel operation: its transition of the record, then the window draws the record.
void Change(Game& g, PanelOperation operation) {
    // Apply must come first: the window draws the record as it stands, so drawing before it would
    // show the previous state.
    g.panels.Apply(operation);
    g.window->DrawPanels(g.panels, operation);
}
} // namespace

void ShowPregamePrompt(Game& g) {
    // The prompt goes into both Message and DisplayText, so the ShowPlayResult call at the end
    // shows it in the result area.
    g.screen.Message =
        "Change lineups using the Lineups menu or click on the coin to start the game";
    g.screen.DisplayText = g.screen.Message;
    g.window->ShowPregamePrompt();
    ShowPlayResult(g);
}

void DisablePlayButtons(Game& g) {
    Change(g, PanelOperation::DisablePlayButtons);
}
void EnablePlayButtons(Game& g) {
    Change(g, PanelOperation::EnablePlayButtons);
}

void ShowOffensePanel(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    Change(g, PanelOperation::ShowOffensePanel);
}

void ShowOptionsFrame(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    Change(g, PanelOperation::ShowOptionsFrame);
}

void ShowDefensePanel(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    Change(g, PanelOperation::ShowDefensePanel);
}

void HideOffensePanel(Game& g) {
    Change(g, PanelOperation::HideOffensePanel);
}
void HideDefensePanel(Game& g) {
    Change(g, PanelOperation::HideDefensePanel);
}

void OfferConvertChoice(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    // The play buttons and the offence panel are made unusable before the options frame shows, so
    // only the posted choice can be answered.
    DisablePlayButtons(g);
    Change(g, PanelOperation::DisableOffensePanel);
    ShowOptionsFrame(g);
    PostChoice(g, PendingChoice::ConvertChoice);
}

void ShowPlayResult(Game& g) {
    g.window->ShowPlayResult(g.screen.DisplayText);
}
void ClearPlayFigures(Game& g) {
    g.window->ClearOddsLabels();
    g.window->ClearColumnLabel();
}
void ShowOkOnly(Game& g) {
    Change(g, PanelOperation::ShowOkOnly);
}
void HideOptionsFrame(Game& g) {
    Change(g, PanelOperation::HideOptionsFrame);
}
void DisableOptionsFrame(Game& g) {
    Change(g, PanelOperation::DisableOptionsFrame);
}
void EnableOkButton(Game& g) {
    Change(g, PanelOperation::EnableOkButton);
}

void DrawField(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    g.window->DrawField();
}

void DrawFormation(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    g.window->DrawFormation();
}

void PostChoice(Game& g, PendingChoice pendingChoice) {
    PostChoice(g, pendingChoice, SituationOf(g.state));
}
void PostChoice(Game& g, PendingChoice pendingChoice, const ChoiceSituation& situation) {
    // Offering options carries its captions, so it goes through OfferOptions and not Change; the
    // pending choice is set only once the window has drawn them.
    g.panels.OfferOptions(OfferedCaptions(pendingChoice, situation));
    g.window->DrawPanels(g.panels, PanelOperation::OfferOptions);
    g.state.PendingChoice = pendingChoice;
}

void Beep(Game& g, int times) {
    if (g.options.SoundOn != 1) return;
    for (int i = 0; i < times; ++i) g.window->Beep();
}
