#include "game/engine/window_ops.h"

#include "game/engine/game.h"

void ShowPregamePrompt(Game& g) {
    g.screen.Message =
        "Change lineups using the Lineups menu or click on the coin to start the game";
    g.screen.DisplayText = g.screen.Message;
    g.window->ShowPregamePrompt();
    ShowPlayResult(g);
}

void DisablePlayButtons(Game& g) {
    g.window->DisablePlayButtons();
}
void EnablePlayButtons(Game& g) {
    g.window->EnablePlayButtons();
}

void ShowOffensePanel(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    g.window->ShowOffensePanel();
}

void ShowOptionsFrame(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    g.window->ShowOptionsFrame();
}

void ShowDefensePanel(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    g.window->ShowDefensePanel();
}

void HideOffensePanel(Game& g) {
    g.window->HideOffensePanel();
}
void HideDefensePanel(Game& g) {
    g.window->HideDefensePanel();
}

void OfferConvertChoice(Game& g) {
    if (g.screen.AutoSeason == 1) return;
    DisablePlayButtons(g);
    g.window->DisableOffensePanel();
    ShowOptionsFrame(g);
    PostChoice(g, PendingChoice::ConvertChoice);
}

void ShowPlayResult(Game& g) {
    g.window->ShowPlayResult(g.screen.DisplayText);
}
void ShowOkOnly(Game& g) {
    g.window->ShowOkOnly();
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
    const auto captions = OfferedCaptions(pendingChoice, situation);
    for (int i = 1; i <= 3; ++i) {
        const std::string_view caption = captions[i - 1];
        if (!caption.empty()) g.window->SetOptionCaption(i, std::string(caption));
        g.window->SetOptionVisible(i, !caption.empty());
    }
    g.state.PendingChoice = pendingChoice;
}

void Beep(Game& g, int times) {
    if (g.options.SoundOn != 1) return;
    for (int i = 0; i < times; ++i) g.window->Beep();
}
