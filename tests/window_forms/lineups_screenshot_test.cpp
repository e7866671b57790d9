// The picture of the lineup form in docs/screenshots/: taken when VUD_LINEUP_SCREENSHOT names
// the file to write (run under xvfb-run with the X11 platform), skipped otherwise; the player
// form's picture too when VUD_PLAYER_SCREENSHOT names a file.
#include "main_window_fixture.h"

#include "common/league_file.h"
#include "game/engine/setup.h"
#include "game/window/forms/game_lineups_form.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>

using namespace game_forms;

TEST_F(MainWindowTest, LineupFormScreenshot) {
    const char* file = std::getenv("VUD_LINEUP_SCREENSHOT");
    if (!file) GTEST_SKIP() << "VUD_LINEUP_SCREENSHOT names no file";
    const std::filesystem::path data(VUD_DATA);
    std::string error;
    ASSERT_TRUE(LoadGameTables(g(), &error, (data / "Game.dat").string())) << error;
    ASSERT_TRUE(ReadLeagueFile((data / "sample.vud").string(), g().league, &error)) << error;
    for (int row = 1; row <= g().league.NumTeams; ++row)
        g().league.Teams[row].TeamFile = (data / g().league.Teams[row].TeamFile).string();
    g().team[TeamSide::Visitors].TeamIndex = 1;
    g().team[TeamSide::Home].TeamIndex = 2;
    ASSERT_TRUE(LoadVisitorTeam(g(), &error)) << error;
    ASSERT_TRUE(LoadHomeTeam(g(), &error)) << error;
    // The second quarter, one starter hurt.
    g().state.Quarter = 2;
    g().state.QuarterSeconds = 240;
    GameTeam& team = g().team[TeamSide::Visitors];
    g().side[TeamSide::Visitors].GamesInjured[team.Lineup.at(3, team.OffFormation, Unit::Offense)] =
        2;
    window->show();
    item("VisLineup")->trigger();
    auto* form = window->findChild<LineupsForm*>("frmLineups");
    ASSERT_TRUE(form && form->isVisible());
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    ASSERT_TRUE(form->grab().save(file, "PNG"));
    // The player form of the first roster button, when a file is named for it too.
    if (const char* players = std::getenv("VUD_PLAYER_SCREENSHOT")) {
        form->PressRosterButton(1, Qt::NoModifier);
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        ASSERT_TRUE(window->findChild<QWidget*>("frmPlayers")->grab().save(players, "PNG"));
    }
}
