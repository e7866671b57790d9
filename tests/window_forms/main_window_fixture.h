/*
 * Builds a Game, runs InitGame on it and sets a MainWindow over it, whose operations become the
 * game's window so engine calls reach the form; the window itself is never shown. Boxes and file
 * dialogs go through the dialogs member, whose answers tests queue before each call, and quit only
 * bumps a counter. A lookup by control or menu-item name records a failure naming what was
 * missing.
 */
#pragma once
// A main window over a fresh game, not shown, with scripted dialogs and a counted quit.

#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/window/forms/main_window.h"
#include "platform/form_builder.h"
#include "qt_test_support.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using game_forms::MainWindow;

class MainWindowHarness {
  public:
    MainWindowHarness() : game(std::make_unique<Game>()) {
        InitGame(*game);
        window = std::make_unique<MainWindow>(*game);
        game->window = &window->operations();
        window->quit = [this] { ++quits; };
    }
    // Members die in reverse order, so the window goes before the game; pointing the game back at
    // NullWindow keeps it from holding the destroyed window's operations.
    ~MainWindowHarness() { game->window = &NullWindow(); }

    Game& g() { return *game; }
    QWidget* control(const char* name, int index = platform::NoIndex) {
        QWidget* w = platform::FindControl(window->form(), name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w;
    }
    // A child's own flag: the window itself is never shown in these tests.
    bool shown(const char* name, int index = platform::NoIndex) {
        return !control(name, index)->isHidden();
    }
    bool enabled(const char* name, int index = platform::NoIndex) {
        return control(name, index)->isEnabled();
    }
    QAction* item(const char* name) {
        QAction* a = platform::FindAction(window.get(), name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    std::string resultText() {
        return static_cast<QLabel*>(control("lblPlayResult"))->text().toStdString();
    }

    TestDialogs dialogs;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
    int quits = 0;
};

class MainWindowTest : public ::testing::Test, public MainWindowHarness {};
