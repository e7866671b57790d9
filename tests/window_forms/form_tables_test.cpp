// The design tables of the game's forms are sound: every control inside its form and its
// container, no name given twice, every index in its range.

#include "game/window/forms/game_lineups_form_table.h"
#include "game/window/forms/game_players_form_table.h"
#include "game/window/forms/main_window_table.h"
#include "game/window/forms/new_game_form_table.h"
#include "game/window/forms/splash_form.h"
#include "game/window/forms/stats_window_table.h"
#include "game/window/forms/test_form.h"
#include "platform/form_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game_forms;

// Each design table is checked against the width and height paired with it here; CheckFormTable
// returns a list of messages, and the test passes a form only when that list is empty.
TEST(GameFormTables, AreSound) {
    struct Form {
        const char* name;
        const std::vector<platform::ControlSpec>& table;
        int width, height;
    };
    // The main window pairs its check width with its design height, and the stats window uses its
    // check width and check height; every other form uses its plain width and height.
    const Form forms[] = {
        {"frmVUDMain", MainWindowControls(), MainWindowCheckWidth, MainWindowDesignHeight},
        {"frmVUDSplash", SplashControls(), SplashWidth, SplashHeight},
        {"frmNewGame", NewGameFormControls(), NewGameFormWidth, NewGameFormHeight},
        {"frmVUDTest", TestFormControls(), TestFormWidth, TestFormHeight},
        {"frmLineups", LineupsFormControls(), LineupsFormWidth, LineupsFormHeight},
        {"frmPlayers", PlayersFormControls(), PlayersFormWidth, PlayersFormHeight},
        {"frmGameStats", StatsWindowControls(), StatsWindowCheckWidth, StatsWindowCheckHeight},
    };
    // Streaming the form's name onto a failure ties each printed list of problems to its table.
    for (const Form& f : forms)
        EXPECT_EQ(platform::CheckFormTable(f.table, f.width, f.height), std::vector<std::string>{})
            << f.name;
}
