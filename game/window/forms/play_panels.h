#pragma once
// The play panels of the main window wired to the play-calling and option models: the offence
// panel (receivers, shotgun, hurry-up, Run / Pass / Kneel / Kick), the player labels, the run
// and pass buttons, the defence panels with their OK, and the "Choose Option" frame with its
// OK. The engine reaches the window through the panel tracker held here, which keeps the
// record of what is shown (MainPanels); the panels draw what the record says after every
// operation, and every click asks the models, which act only on what the record says is shown.

#include "game/window/core/panels.h"
#include "game/window/forms/main_window_services.h"

#include <functional>
#include <memory>

class QObject;
class QWidget;
struct Game;

namespace game_forms {

class PlayPanels : private PanelsView {
  public:
    // main: the main window (its game, its engine guard, its widget hidden for another form, its
    // seam to the lineup form); form: its client area with the designed controls; drawing: the
    // main window's own operations (the field, the formation, ...).
    PlayPanels(MainWindowServices& main, QWidget* form, WindowOps& drawing);
    ~PlayPanels() override;
    PlayPanels(const PlayPanels&) = delete;
    PlayPanels& operator=(const PlayPanels&) = delete;

    // The window operations the engine calls: the tracker in front of the main window.
    WindowOps& operations() { return tracker_; }
    MainPanels& panels() { return tracker_.panels; }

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
    void DrawPanels(const MainPanels& panels, PanelShown shown) override;

    MainWindowServices& main_;
    QWidget& window_;
    QWidget* form_;
    Game& g_;
    WindowOps& drawing_;
    PanelTracker tracker_;
    std::unique_ptr<Controls> controls_;
    QObject* watcher_ = nullptr; // the main window's show and hide
};

} // namespace game_forms
