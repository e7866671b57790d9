#pragma once
// The system beep. Tests install a counter in its place, so nothing sounds and each beep counts.

#include <functional>

namespace platform {

void Beep();

// While alive, every Beep() runs the given function instead of sounding.
class ScopedBeepHook {
  public:
    explicit ScopedBeepHook(std::function<void()> hook);
    ~ScopedBeepHook();
    ScopedBeepHook(const ScopedBeepHook&) = delete;
    ScopedBeepHook& operator=(const ScopedBeepHook&) = delete;

  private:
    std::function<void()> previous_;
};

} // namespace platform
