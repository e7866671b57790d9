// The sample season played headless by the engine, then every page drawn from it: the sheets
// and summary of each game, the standings, all leader pages and every team's season pages.

#include "common/text_file.h"
#include "game/stats/game_summary.h"
#include "game/stats/leaders.h"
#include "game/stats/print_jobs.h"
#include "game/stats/season_file.h"
#include "game/stats/standings.h"
#include "game/stats/stats_views.h"
#include "test_files.h"
#include "tools/vud-sim/simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Adds a finished game to the teams' seasons in memory, as the season update does to the
// files: the result and points, every player's columns joined by ID (sums, longest values as
// maxima, the spare columns kept).
void AddGame(const Game& g, std::vector<SeasonStats>& seasons) {
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        SeasonStats& s = seasons.at(g.team[side].TeamIndex);
        const int own = g.state.Score[side], other = g.state.Score[OtherSide(side)];
        s.Totals[own > other   ? SeasonTotal::Wins
                 : own < other ? SeasonTotal::Losses
                               : SeasonTotal::Ties] += 1;
        s.Totals[SeasonTotal::PointsFor] += own;
        s.Totals[SeasonTotal::PointsAgainst] += other;
        const GameTeam& team = g.team[side];
        for (int p = 1; p <= s.NumPlayers; ++p)
            for (int r = 1; r <= team.NumPlayers; ++r) {
                if (team.Players[r].text(PT::PlayerId) != s.Names[p][3]) continue;
                for (int c = 1; c <= 64; ++c)
                    s.Stats[p][c] = SC::IsLongestColumn(c)
                                        ? std::max(s.Stats[p][c], team.GameStats[r][c])
                                        : s.Stats[p][c] + team.GameStats[r][c];
                break;
            }
    }
}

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
    std::vector<SeasonStats> seasons(teams + 1);
    for (int t = 1; t <= teams; ++t) {
        auto& file = g->league.Teams[t].StatFile;
        const std::string copy = dir.path(std::filesystem::path(file).filename().string());
        std::filesystem::copy_file(std::string(VUD_DATA) + "/" + file, copy);
        file = copy;
        ASSERT_TRUE(ReadSeasonStatsFile(file, seasons[t], &error)) << error;
    }

    int games = 0;
    simulator.afterGame = [&](const Game& played) {
        AddGame(played, seasons);
        ++games;
        if (games > 3) return;
        // The sheets and the summary of the first games, printed as the menu prints them.
        auto copy = std::make_unique<Game>(played);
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
    for (int t = 1; t <= teams; ++t)
        ASSERT_TRUE(WriteFileSafely(g->league.Teams[t].StatFile,
                                    SeasonStatsText(seasons[t], ReservedLines::Empty), &error))
            << error;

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
