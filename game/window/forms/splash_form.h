#pragma once
// frmVUDSplash, the form the game program starts on. Its OK button runs the start-up of the
// main window.

#include "platform/form_builder.h"

#include <QWidget>

#include <vector>

namespace game_forms {

class MainWindow;

class SplashForm : public QWidget {
  public:
    explicit SplashForm(MainWindow& main);

    // The OK button: hides the splash (it stays until the program ends) and starts up.
    void Ok();

  protected:
    // The splash has no control box; should the desktop close it anyway, that is its OK.
    void closeEvent(QCloseEvent* event) override;

  private:
    MainWindow& main_;
};

// The splash form's controls.
const std::vector<platform::ControlSpec>& SplashControls();
inline constexpr int SplashWidth = 7380;
inline constexpr int SplashHeight = 4245;

} // namespace game_forms
