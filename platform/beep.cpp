/*
 * Beep runs the function a ScopedBeepHook installed, if any, and otherwise sounds the system beep;
 * hooks nest, and each one restores the hook before it.
 */
#include "platform/beep.h"

#include <QApplication>

namespace platform {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Beep() {
    if (Hook()) {
        Hook()();
        return;
    }
    QApplication::beep();
}

ScopedBeepHook::ScopedBeepHook(std::function<void()> hook) : previous_(std::move(Hook())) {
    Hook() = std::move(hook);
}
ScopedBeepHook::~ScopedBeepHook() {
    Hook() = std::move(previous_);
}

} // namespace platform
