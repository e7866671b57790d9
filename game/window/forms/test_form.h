#pragma once
// frmVUDTest, the test and setup form of Options | Test / Setup: boxes that overwrite the game
// situation and a few tuning values at once. It mirrors the test boxes of
// game/window/core/test_setup.h: opening it shows the values and stores nothing; a change of a
// box stores the value or refuses it (keeping the old one). Exit (and the close box) redraws the
// scoreboard and the diagram.

#include "game/window/core/test_setup.h"
#include "platform/form_builder.h"

#include <QWidget>

#include <vector>

namespace game_forms {

class MainWindowServices;

inline constexpr int TestFormWidth = 7080;
inline constexpr int TestFormHeight = 3195;

const std::vector<platform::ControlSpec>& TestFormControls();
// The box of each TestBox, as its design name.
const char* TestBoxName(TestBox box);

class TestForm : public QWidget {
  public:
    // A window of its own, owned by the main window.
    explicit TestForm(MainWindowServices& main);

    // mnuTest: shows the form centred on the screen (the main window stays) with the values.
    void Open();
    // ExitTestButton.
    void Exit();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    MainWindowServices& main_;
};

// Creates the test form for the main window and connects Options | Test / Setup.
TestForm& AttachTestForm(MainWindowServices& main);

} // namespace game_forms
