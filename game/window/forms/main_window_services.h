#pragma once
// What a form of the game reaches of the main window: the game, the guard every engine entry
// runs in, the window itself (the forms' parent and their dialogs' owner, shown, hidden and
// raised as they come and go, where the menus' items are found) and the seams the forms plug
// into. MainWindow implements it; a form knows the main window only through it, and only
// MainWindow includes the forms it creates.

#include <functional>

class QWidget;
struct Game;

namespace game_forms {

class MainWindowServices {
  public:
    virtual Game& game() = 0;
    // Runs an engine entry from a handler: what the engine throws is told in a message box and
    // play stops. False when the action failed.
    virtual bool EnterEngine(const std::function<void()>& action) = 0;
    virtual QWidget& widget() = 0;
    virtual const QWidget& widget() const = 0;

    // Seams the forms plug into. Each is called inside EnterEngine.
    std::function<void()> openLineups;      // after LineupTeam is set and the window hidden
    std::function<void()> updateStatistics; // the season statistics update of a finished game

  protected:
    ~MainWindowServices() = default;
};

} // namespace game_forms
