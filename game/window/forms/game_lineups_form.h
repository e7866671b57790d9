#pragma once
// frmLineups, the lineup form of the side in ScreenState.LineupTeam, opened from the Lineups
// menu and for an injured player. It mirrors a LineupFormView: every press, drop and click goes
// to the model (game/window/core/lineup_editing.h), and the form then shows the model again.
// Dragging is Qt's: a roster button pressed with CTRL alone starts a drag whose data names its
// row and caption; a drop on a place or another roster button is handed to DropOn.

#include "game/window/core/lineup_form_view.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QMimeData;

namespace game_forms {

class MainWindowServices;
class PlayersForm;

class LineupsForm : public QWidget {
  public:
    // A window of its own, owned by the main window.
    explicit LineupsForm(MainWindowServices& main);
    ~LineupsForm() override;

    // Shows the form centred on the screen with the side of ScreenState.LineupTeam (the caller
    // has hidden the main window).
    void Open();
    // cmdExit and the close box: back to the main window unless too many imports are dressed.
    void Exit();
    // cmdSaveNew.
    void SaveTeam();
    // Shows the side again from the game (after the player form).
    void Redisplay();

    // A press on roster button index with the keys held (the mouse button is not looked at).
    void PressRosterButton(int index, Qt::KeyboardModifiers keys);
    // A drop of drag data on a control of the form: what the drop handler calls. False when the
    // control takes no drop or the data is not a roster button's.
    bool DropOn(QObject* target, const QMimeData& data);

    // Starts the drag of a roster row; the drag itself cannot run without a display, so tests
    // put their own here.
    std::function<void(int row)> startDrag;

    const LineupFormView& screen() const { return screen_; }
    PlayersForm& playersForm() { return *players_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Mirror();
    void Drag(int row);

    MainWindowServices& main_;
    LineupFormView screen_;
    PlayersForm* players_ = nullptr; // owned by the main window
    // The colour each roster button was last given (a style sheet costs time to apply).
    std::array<std::optional<int>, RosterButtons + 1> colorShown_{};
    std::array<bool, RosterButtons + 1> colored_{};
};

// The drag data of a roster button: its row and caption.
QMimeData* RosterDragData(int row, const std::string& caption);

// Creates the lineup form for the main window and plugs it into the window's openLineups.
LineupsForm& AttachLineupsForm(MainWindowServices& main);

} // namespace game_forms
