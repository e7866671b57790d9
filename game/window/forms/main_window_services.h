#pragma once
// What a form of the game reaches of the main window: the game, the guard every engine entry
// runs in, the window itself (the forms' parent and their dialogs' owner, shown, hidden and
// raised as they come and go, where the menus' items are found) and the seams the forms plug
// into. MainWindow implements it; a form knows the main window only through it, and only
// MainWindow includes the forms it creates.

#include <functional>
#include <string>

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
    // Before an action ends or replaces the game in memory: while that loses something (a game
    // under way, the statistics of an ended game not yet added) the question naming it, No the
    // default. True when the action may go on.
    virtual bool MayEndGame(const std::string& action) = 0;

    // Seams the forms plug into. Each is called inside EnterEngine.
    std::function<void()> openLineups;      // after LineupTeam is set and the window hidden
    std::function<void()> updateStatistics; // the season statistics update of a finished game

  protected:
    ~MainWindowServices() = default;
};

} // namespace game_forms
