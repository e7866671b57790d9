/*
 * Checks each side's game statistics sheet word for word against stored pages. SheetOf routes the
 * game's statistics output into a fresh TextGrid, draws one side's sheet and returns the grid's
 * text.
 */
#include "game/stats/game_sheet.h"

#include "game_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

std::string SheetOf(Game& g, int side) {
    TextGrid grid;
    g.screen.StatsOutput = &grid;
    ShowGameStatsSheet(g, side);
    return grid.Page();
}

} // namespace

TEST(GameSheet, GoldenVisitorsAndHomeSheets) {
    auto g = SampleSheetGame();
    EXPECT_EQ(SheetOf(*g, TeamSide::Visitors), Slurp(FixturePath("stats", "visitors_sheet.txt")));
    EXPECT_EQ(SheetOf(*g, TeamSide::Home), Slurp(FixturePath("stats", "home_sheet.txt")));
}

// A player with no figures, and an injury level but no games to miss, must give exactly the stored
// empty sheet.
TEST(GameSheet, APlayerWithNoFigureIsListedNowhere) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    AddPlayer(g->team[TeamSide::Visitors], "Idle");
    g->team[TeamSide::Visitors].Players[1].num(PF::InjuryLevel) = 3; // but no games to miss
    EXPECT_EQ(SheetOf(*g, TeamSide::Visitors),
              Slurp(FixturePath("stats", "empty_visitors_sheet.txt")));
}
