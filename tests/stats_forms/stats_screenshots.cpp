// Takes the screenshots of the statistics window for the documentation, through the real main
// window and its Statistics menu: the visitors' sheet after a game of the sample season, then,
// after an Auto Season of it, the standings and the passing leaders. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tests/stats_screenshots docs/screenshots
// The sample season is copied to a temporary folder first; data/ is never written.

#include "game/window/forms/main_window.h"
#include "game/window/forms/stats_menu.h"
#include "game/window/forms/stats_window.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form_builder.h"
#include "platform/scripted_dialogs.h"
#include "sample_season_scratch.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QScreen>

#include <iostream>
#include <memory>
#include <unistd.h>

using namespace game_forms;

namespace {

bool Shoot(MainWindow& main, const char* item, const std::string& file, int category = -1) {
    platform::FindAction(&main, item)->trigger();
    StatsWindow* stats = FindStatsWindow(main);
    if (!stats) return false;
    // Without a window manager nothing maximises the window: give it the screen.
    stats->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (category >= 0) platform::FindControl<QRadioButton>(stats, "optCatagory", category)->click();
    QApplication::processEvents();
    const bool saved = stats->grab().save(QString::fromStdString(file));
    std::cout << (saved ? "wrote " : "could not write ") << file << "\n";
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: stats_screenshots FOLDER\n";
        return 2;
    }
    const std::string out = argv[1];
    platform::InstallFontSubstitutions();
    QApplication::setFont(platform::DesignFont("MS Sans Serif", 8.25));
    platform::ScriptedDialogs dialogs([](const std::string& what) { std::cerr << what << "\n"; });
    platform::ScopedDialogs scope(dialogs);

    const auto folder = std::filesystem::temp_directory_path() /
                        ("vud_stats_screenshots_" + std::to_string(getpid()));
    auto game = std::make_unique<Game>();
    InitGame(*game);
    MainWindow main(*game);
    game->window = &main.operations();
    std::string error;
    bool ok = stats_forms::CopySampleSeason(folder, *game, &error) &&
              stats_forms::PlaySampleGame(*game, 1, 2, 7, &error);
    ok = ok && Shoot(main, "VisStats", out + "/game-sheet.png");
    if (ok) {
        const AutoSeasonResult run =
            RunAutoSeason(*game, (folder / "sample.as").string(), (folder / "Game.dat").string());
        ok = run.ok;
        error = run.message;
    }
    ok = ok && Shoot(main, "mnuStandings", out + "/standings.png") &&
         Shoot(main, "mnuLeaders", out + "/leaders.png", 1);
    game->window = &NullWindow();
    std::filesystem::remove_all(folder);
    if (!ok) std::cerr << "failed: " << error << "\n";
    return ok ? 0 : 1;
}
