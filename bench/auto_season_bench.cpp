// Auto Season over the sample schedule: the 81 games of data/sample.as with both teams' team
// files read and both season statistics files updated after every game, as the game runs it.

#include "common/league_file.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "sample_season_copy.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_AutoSeason(benchmark::State& state) {
    const SampleSeasonCopy season("vud_auto_season_bench");
    const fs::path& dir = season.dir;
    auto g = std::make_unique<Game>();
    InitGame(*g);
    std::string error;
    if (!ReadLeagueFile((dir / "sample.vud").string(), g->league, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // As the window runs it: the season's file known, so each game also records the run's
    // progress beside it.
    g->seasonFile = (dir / "sample.vud").string();
    for (int row = 1; row <= g->league.NumTeams; ++row) {
        LeagueTeam& t = g->league.Teams[row];
        t.TeamFile = (dir / t.TeamFile).string();
        t.StatFile = (dir / t.StatFile).string();
    }
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        season.ZeroSeasonFiles();
        g->rng.Seed(++seed);
        state.ResumeTiming();
        const AutoSeasonResult r =
            RunAutoSeason(*g, (dir / "sample.as").string(), (dir / "Game.dat").string());
        if (!r.ok) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.gamesPlayed);
    }
    state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_AutoSeason)->Unit(benchmark::kMillisecond);

} // namespace
