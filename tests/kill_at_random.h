#pragma once
// Killing a child process at a random moment of its work, for the tests that show a write
// survives SIGKILL anywhere: the child repeats its steps for ever and tells each one done, so
// that the kill falls on a step under way rather than on the child's start. The moment is drawn
// over the length of a step as measured in that child, so that a slow or loaded machine spreads
// the kills over the whole step as a fast one does.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

// Tells the parent that one more step is done; the child ends at once if the parent is gone.
class StepTeller {
  public:
    explicit StepTeller(int fd) : fd_(fd) {}
    void operator()() const {
        const char done = 1;
        if (write(fd_, &done, 1) != 1) _exit(4);
    }

  private:
    int fd_;
};

// Forks, runs work in the child (it never returns: it loops, calling the teller after every
// step, and ends with _exit when something fails), times its second step, and kills it at a
// moment of its third drawn from draw. Fails when the child ended by itself.
inline ::testing::AssertionResult
KillAtRandomMoment(std::mt19937& draw, const std::function<void(const StepTeller&)>& work) {
    int told[2];
    if (pipe(told) != 0) return ::testing::AssertionFailure() << "no pipe";
    const pid_t child = fork();
    if (child < 0) return ::testing::AssertionFailure() << "no fork";
    if (child == 0) {
        close(told[0]);
        work(StepTeller(told[1]));
        _exit(5);
    }
    close(told[1]);
    using Clock = std::chrono::steady_clock;
    char done = 0;
    bool stepped = read(told[0], &done, 1) == 1;
    const Clock::time_point start = Clock::now();
    stepped = stepped && read(told[0], &done, 1) == 1;
    if (stepped) {
        const auto step =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::microseconds(
            draw() % static_cast<unsigned>(std::max<long long>(step, 1))));
    }
    ::kill(child, SIGKILL);
    close(told[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "no wait";
    if (!stepped || !WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the child stopped by itself: " << status;
    return ::testing::AssertionSuccess();
}
