// Auto Season in the game window, offscreen: Game | Auto Season over the 81 games of
// data/sample.as with the main window as the program builds it (its scoreboard labels and
// result label follow every play, the logos and the coin every game), both team files read and
// both season statistics files updated after every game.

#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/window/forms/main_window.h"
#include "platform/form_builder.h"
#include "platform/scripted_dialogs.h"
#include "sample_season_copy.h"

#include <QAction>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using namespace game_forms;

namespace {

namespace fs = std::filesystem;

QApplication& Application() {
    static int argc = 1;
    static char name[] = "vud-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

void BM_AutoSeasonInTheWindow(benchmark::State& state) {
    Application();
    const SampleSeasonCopy season("vud_auto_season_window_bench");
    const fs::path& dir = season.dir;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);

    std::string unexpected;
    platform::ScriptedDialogs dialogs([&](const std::string& what) { unexpected = what; });
    platform::ScopedDialogs scope(dialogs);
    auto g = std::make_unique<Game>();
    InitGame(*g);
    auto window = std::make_unique<MainWindow>(*g);
    g->window = &window->operations();
    window->show();
    dialogs.ChooseFile("sample.vud");
    window->SelectSeason();

    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        season.ZeroSeasonFiles();
        g->rng.Seed(++seed);
        dialogs.ChooseFile("sample.as");
        dialogs.AnswerMessage(platform::Answer::Ok);
        const std::size_t shown = dialogs.shown().size();
        state.ResumeTiming();
        platform::FindAction(window.get(), "mnuAutoSeason")->trigger();
        state.PauseTiming();
        const std::string said =
            dialogs.shown().size() > shown ? dialogs.shown().back().text : std::string();
        state.ResumeTiming();
        if (said.find("81 games played") == std::string::npos || !unexpected.empty()) {
            state.SkipWithError(("the run did not end well: " + said + unexpected).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 81);
    g->window = &NullWindow();
    window.reset();
    fs::current_path(previous);
}
BENCHMARK(BM_AutoSeasonInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
