// Auto Season over the sample schedule: the 81 games of data/sample.as with both teams' team
// files read and both season statistics files updated after every game, as the game runs it.

#include "common/league_file.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_AutoSeason(benchmark::State& state) {
    // A copy of the sample season, whose season files the runs fill.
    const fs::path dir = fs::temp_directory_path() / "vud_auto_season_bench";
    fs::remove_all(dir);
    fs::create_directories(dir / "zero");
    for (const auto& entry : fs::directory_iterator(VUD_DATA)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), dir / entry.path().filename());
        if (entry.path().extension() == ".sts")
            fs::copy_file(entry.path(), dir / "zero" / entry.path().filename());
    }
    auto g = std::make_unique<Game>();
    InitGame(*g);
    std::string error;
    if (!ReadLeagueFile((dir / "sample.vud").string(), g->league, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int row = 1; row <= g->league.NumTeams; ++row) {
        LeagueTeam& t = g->league.Teams[row];
        t.TeamFile = (dir / t.TeamFile).string();
        t.StatFile = (dir / t.StatFile).string();
    }
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(dir / "zero"))
            fs::copy_file(entry.path(), dir / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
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
    fs::remove_all(dir);
}
BENCHMARK(BM_AutoSeason)->Unit(benchmark::kMillisecond);

} // namespace
