// The sample season played headless by the engine, then every page drawn from it: the sheets
// and summary of each game, the standings, all leader pages and every team's season pages.

#include "game/stats/game_summary.h"
#include "game/stats/leaders.h"
#include "game/stats/print_jobs.h"
#include "game/stats/season_file.h"
#include "game/stats/season_update.h"
#include "game/stats/standings.h"
#include "game/stats/stats_views.h"
#include "test_files.h"
#include "tools/vud-sim/simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

bool HasText(const TextGrid& grid, int page, const std::string& text) {
    return grid.Page(page).find(text) != std::string::npos;
}

} // namespace

TEST(SampleSeason, EveryPageDrawsFromAPlayedSeason) {
    TempDir dir("vud-stats-sample-season");
    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    std::string error;
    ASSERT_TRUE(simulator.Load(VUD_DATA, "", &error)) << error;
    const int teams = g->league.NumTeams;
    for (int t = 1; t <= teams; ++t) {
        auto& file = g->league.Teams[t].StatFile;
        const std::string copy = dir.path(std::filesystem::path(file).filename().string());
        std::filesystem::copy_file(std::string(VUD_DATA) + "/" + file, copy);
        file = copy;
    }

    int games = 0;
    simulator.afterGame = [&](const Game& played) {
        // Each game added to both teams' season files as the game adds it.
        auto copy = std::make_unique<Game>(played);
        const SeasonUpdateResult update = UpdateSeasonStatistics(*copy);
        EXPECT_TRUE(update.ok) << update.error;
        ++games;
        if (games > 3) return;
        // The sheets and the summary of the first games, printed as the menu prints them.
        RecordingOutput printer;
        PrintGameStatsJob(*copy, printer);
        EXPECT_EQ(printer.PageCount(), 3);
        EXPECT_TRUE(HasText(printer, 0, "Passing        ATT COMP PCTG YDS TD INT"));
        EXPECT_TRUE(HasText(printer, 1, "FUMBLE RETURNS NO YDS LONG TD AVG"));
        EXPECT_TRUE(HasText(printer, 2, "Time of Posession"));
        EXPECT_EQ(printer.Line(1).substr(0, 3), "No.");
        // Every logged score has its line, numbered in order.
        const int plays = std::min(played.state.ScoringPlays, ScoringLogRows);
        if (plays > 0) {
            EXPECT_EQ(printer.Line(plays + 1).substr(0, 4),
                      " " + std::to_string(plays) + (plays < 10 ? "  " : " "));
        }
    };
    for (int k = 1; k <= 2 * teams; ++k) {
        const auto outcome = simulator.Play(k, 2026);
        ASSERT_EQ(outcome.problem, "") << "game " << k;
    }
    std::vector<SeasonStats> seasons(teams + 1);
    for (int t = 1; t <= teams; ++t)
        ASSERT_TRUE(ReadSeasonStatsFile(g->league.Teams[t].StatFile, seasons[t], &error)) << error;

    // Standings: every game counted once for each side.
    RecordingOutput window;
    g->screen.StatsOutput = &window;
    ASSERT_TRUE(ShowStandings(*g, &error)) << error;
    long long decisions = 0;
    for (int t = 1; t <= teams; ++t)
        decisions += seasons[t].Totals[SeasonTotal::Wins] + seasons[t].Totals[SeasonTotal::Losses] +
                     seasons[t].Totals[SeasonTotal::Ties];
    EXPECT_EQ(decisions, 2 * games);
    EXPECT_TRUE(HasText(window, 0, g->league.DivisionName[1].substr(0, 15)));

    // All 15 leader pages: each lists someone.
    RecordingOutput printer;
    ASSERT_TRUE(PrintLeadersJob(*g, printer, &error)) << error;
    ASSERT_EQ(printer.PageCount(), LeaderCategoryCount);
    for (int page = 0; page < LeaderCategoryCount; ++page) {
        bool listsATeam = false;
        for (int t = 1; t <= teams; ++t)
            listsATeam =
                listsATeam ||
                printer.Page(page).find(g->league.Teams[t].City.substr(0, 3)) != std::string::npos;
        EXPECT_TRUE(listsATeam) << page;
    }
    EXPECT_EQ(g->screen.StatsTeam, teams + 1);

    // Every team's season pages through the window's team list, and the season summary.
    for (int item = 0; item < teams; ++item) {
        RecordingOutput teamWindow;
        ASSERT_TRUE(ChooseStatsTeam(*g, item, teamWindow, &error)) << error;
        EXPECT_TRUE(HasText(teamWindow, 0, "RECEIVING"));
        ShowTeamSeasonPage(*g, TeamSeasonPage::Summary, teamWindow);
        EXPECT_TRUE(HasText(teamWindow, 0, "Possession Time"));
        RecordingOutput pages;
        g->screen.StatsView = StatsView::TeamCumulative;
        EXPECT_TRUE(PrintStatsView(*g, pages, &error));
        EXPECT_EQ(pages.PageCount(), 3);
    }
}
