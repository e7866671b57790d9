#pragma once
// Helpers of the widget tests: scripted dialogs that fail the test on a dialog nobody expected
// (or an answer nobody asked for), and a beep counter.

#include "platform/beep.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Installed for its lifetime: every dialog of the program is answered from its queue.
class TestDialogs : public platform::ScriptedDialogs {
  public:
    TestDialogs()
        : platform::ScriptedDialogs([](const std::string& what) { ADD_FAILURE() << what; }),
          scope_(*this) {}

  private:
    platform::ScopedDialogs scope_;
};

// Counts the beeps while alive.
class BeepCounter {
  public:
    BeepCounter() : hook_([this] { ++count; }) {}
    int count = 0;

  private:
    platform::ScopedBeepHook hook_;
};

// An action run inside the application's event loop with the Qt dialogs themselves: each modal
// dialog that opens is handed to answer (which accepts or rejects it) and its parent noted. A
// request to end the program made on the way is counted and held back, so that the test sees
// whether the program would have ended.
struct QtDialogsRun {
    int dialogs = 0;
    int quits = 0;
    std::vector<QWidget*> parents;
};

inline QtDialogsRun RunWithQtDialogs(const std::function<void()>& action,
                                     const std::function<void(QDialog&)>& answer) {
    class QuitCounter : public QObject {
      public:
        int quits = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == qApp && event->type() == QEvent::Quit) {
                ++quits;
                return true;
            }
            return false;
        }
    };
    QtDialogsRun run;
    platform::QtDialogs qt;
    platform::ScopedDialogs scope(qt);
    QuitCounter counter;
    qApp->installEventFilter(&counter);
    QTimer answering;
    answering.setInterval(5);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        ++run.dialogs;
        run.parents.push_back(dialog->parentWidget());
        if (run.dialogs > 5) {
            ADD_FAILURE() << "the dialog keeps coming back";
            dialog->reject();
            return;
        }
        answer(*dialog);
    });
    answering.start();
    QTimer::singleShot(0, [&] {
        action();
        // Whatever the closing dialogs posted runs before the loop ends.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    qApp->removeEventFilter(&counter);
    run.quits = counter.quits;
    return run;
}
