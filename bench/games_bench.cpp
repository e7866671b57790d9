// Whole games of the sample season, computer against computer and without a window: the speed
// of the engine as the simulator and Auto Season use it.

#include "tools/vud-sim/simulation.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SampleSeason {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<sim::Simulator> simulator;
    std::string error;

    SampleSeason() {
        InitGame(*game);
        simulator = std::make_unique<sim::Simulator>(*game);
        if (!simulator->Load(VUD_DATA, "", &error)) simulator.reset();
    }
};

// One whole game per iteration, the round robin of the sample league in turn. Headless, as the
// simulator plays, no message is built; with text every message is, as for a window.
void WholeGame(benchmark::State& state, bool check, bool text = false) {
    SampleSeason season;
    if (!season.simulator) {
        state.SkipWithError(season.error.c_str());
        return;
    }
    season.game->headless = !text;
    int k = 0;
    long snaps = 0;
    for (auto _ : state) {
        const sim::GameOutcome game = season.simulator->Play(++k, 1, check);
        benchmark::DoNotOptimize(game.visitorsScore);
        if (!game.problem.empty()) {
            state.SkipWithError(game.problem.c_str());
            return;
        }
    }
    snaps = season.simulator->totals.rushes + season.simulator->totals.passAttempts;
    state.SetItemsProcessed(state.iterations());
    state.counters["scrimmage_plays_per_game"] =
        static_cast<double>(snaps) / static_cast<double>(state.iterations());
}

void BM_WholeGame(benchmark::State& state) {
    WholeGame(state, false);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

void BM_WholeGameChecked(benchmark::State& state) {
    WholeGame(state, true);
}
BENCHMARK(BM_WholeGameChecked)->Unit(benchmark::kMicrosecond);

void BM_WholeGameWithText(benchmark::State& state) {
    WholeGame(state, false, true);
}
BENCHMARK(BM_WholeGameWithText)->Unit(benchmark::kMicrosecond);

// The season of the sample auto-season file: every game of its schedule, with its options.
void BM_SampleSchedule(benchmark::State& state) {
    SampleSeason season;
    std::vector<std::pair<int, int>> games;
    if (season.simulator && !sim::ReadSchedule(std::string(VUD_DATA) + "/sample.as", games,
                                               season.game->options, &season.error))
        season.simulator.reset();
    if (!season.simulator) {
        state.SkipWithError(season.error.c_str());
        return;
    }
    season.game->options.SavePlayByPlay = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        for (const auto& [visitors, home] : games) {
            const sim::GameOutcome game =
                season.simulator->PlayTeams(visitors, home, ++seed, false);
            benchmark::DoNotOptimize(game.homeScore);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(games.size()));
}
BENCHMARK(BM_SampleSchedule)->Unit(benchmark::kMillisecond);

} // namespace
