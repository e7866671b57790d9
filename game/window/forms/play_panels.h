#pragma once
// The play panels of the main window wired to the play-calling and option models: the offence
// panel (receivers, shotgun, hurry-up, Run / Pass / Kneel / Kick), the player labels, the run
// and pass buttons, the defence panels with their OK, and the "Choose Option" frame with its
// OK. The panels draw the game's record of what is shown (Game::panels) after every operation
// that changes it, and every click asks the models, which act only on what the record says is
// shown.

#include "game/engine/main_panels.h"
#include "game/window/forms/main_window_services.h"

#include <functional>
#include <memory>

class QObject;
class QWidget;
struct Game;
class WindowOps;

namespace game_forms {

class PlayPanels {
  public:
    // main: the main window (its game, its engine guard, its widget hidden for another form, its
    // seam to the lineup form); form: its client area with the designed controls; drawing: the
    // main window's own operations (the field, the formation, ...).
    PlayPanels(MainWindowServices& main, QWidget* form, WindowOps& drawing);
    ~PlayPanels();
    PlayPanels(const PlayPanels&) = delete;
    PlayPanels& operator=(const PlayPanels&) = delete;

    MainPanels& panels();

    // Draws the record: the panels shown, enabled and at their columns, the play-type buttons,
    // the options' captions and visibility, OK; a panel shown afresh takes the game's settings.
    void DrawPanels(const MainPanels& panels, PanelShown shown);

    // Shows the run and pass buttons as the record has them (places, shown, enabled).
    void SyncPlayButtons();
    // Hides the run and pass buttons, in the record and on the window.
    void HidePlayButtons();
    // Hides what a finished or abandoned game left on the play area (panels, play buttons,
    // player labels) before a new game.
    void ClearForNewGame();
    // The main window makes way for another form, and comes back from it. Coming back offers
    // again the decision the other form hid.
    void LeaveMainWindow();
    void ReturnToMainWindow();
    // Offers the pending decision again when its frame is not shown and usable.
    void OfferIfHidden();
    // cmdOK: carries out the pending decision.
    void OkPressed();

  private:
    struct Controls;
    void Connect();
    // Runs a model action inside the main window's engine guard, then mirrors the buttons.
    void Act(const std::function<void()>& action);
    void OpenInjuredLineup();

    MainWindowServices& main_;
    QWidget& window_;
    QWidget* form_;
    Game& g_;
    WindowOps& drawing_;
    std::unique_ptr<Controls> controls_;
    QObject* watcher_ = nullptr; // the main window's show and hide
};

} // namespace game_forms
