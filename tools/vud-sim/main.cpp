// vud-sim: plays games of a season computer against computer, without a window, checks every
// game and prints the league's per-team, per-game averages.

#include "tools/vud-sim/simulation.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

namespace {

const char* const Usage = "usage: vud-sim [--dir DIR] [--season FILE] [--games N] [--seed S] "
                          "[--pbp FILE] [--quiet]\n";

// Accepts only plain digits, so a sign, a space or an empty value is refused; std::stoull throws
// for a value above the 64-bit range, and that throw becomes false.
bool ParseNumber(const std::string& text, std::uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        value = std::stoull(text);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir = ".", season, pbp;
    std::uint64_t games = 1;
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last falls through to the unknown-or-incomplete
        // error instead of reading past argv.
        const bool hasValue = i + 1 < argc;
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--dir" && hasValue) {
            dir = argv[++i];
        } else if (arg == "--season" && hasValue) {
            season = argv[++i];
        } else if (arg == "--pbp" && hasValue) {
            pbp = argv[++i];
        } else if (arg == "--games" && hasValue) {
            if (!ParseNumber(argv[++i], games) || games < 1 || games > 100000000) {
                std::cerr << "vud-sim: --games needs a whole number from 1 on\n" << Usage;
                return 2;
            }
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], seed)) {
                std::cerr << "vud-sim: --seed needs a whole number\n" << Usage;
                return 2;
            }
        } else {
            std::cerr << "vud-sim: unknown or incomplete argument " << arg << '\n' << Usage;
            return 2;
        }
    }

    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    std::string error, folders;
    const bool loaded = simulator.Load(dir, season, &error, &folders);
    // Said also when a team file then fails to read: it tells where the file was looked for.
    if (!folders.empty()) std::cerr << "vud-sim: " << folders << '\n';
    if (!loaded) {
        std::cerr << "vud-sim: " << error << '\n';
        return 1;
    }
    if (!pbp.empty()) simulator.SavePlayByPlay(pbp);

    const auto start = std::chrono::steady_clock::now();
    // Each game k gets its own seed, GameSeed(seed, k), so the printed seed and game number are
    // enough to replay a failing game alone.
    for (int k = 1; k <= static_cast<int>(games); ++k) {
        const sim::GameOutcome game = simulator.Play(k, seed);
        // A game that was refused before it started has played false and prints no score, but its
        // problem is still set, so the run stops below.
        if (!quiet && game.played) {
            std::cout << g->league.Teams[game.visitors].City << ' ' << game.visitorsScore << ", "
                      << g->league.Teams[game.home].City << ' ' << game.homeScore << '\n';
        }
        // The first problem stops the run with status 1, and the totals are not printed.
        if (!game.problem.empty()) {
            std::cerr << "vud-sim: seed " << seed << ", game " << k << ": " << game.problem << '\n';
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A log failure is reported, but the run still prints its averages and returns 0.
    if (!g->logFailure.empty()) std::cerr << "vud-sim: " << g->logFailure << '\n';
    std::cout << "seed " << seed << '\n';
    simulator.totals.Print(std::cout, seconds);
    return 0;
}
