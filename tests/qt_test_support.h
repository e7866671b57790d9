#pragma once
// Helpers of the widget tests: scripted dialogs that fail the test on a dialog nobody expected
// (or an answer nobody asked for), and a beep counter.

#include "platform/beep.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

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
