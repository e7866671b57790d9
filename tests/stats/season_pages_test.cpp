#include "game/stats/season_pages.h"

#include "game/stats/season_file.h"
#include "game/stats/season_summary.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

std::string PageOf(Game& g, void (*page)(Game&)) {
    TextGrid grid;
    g.screen.StatsOutput = &grid;
    page(g);
    return grid.Page();
}

} // namespace

// The pages keep their known quirks: passing yards of the summary from the receivers, the TD
// and ST values left of their headings, touchdown passes and interceptions as bare digits.
TEST(SeasonPages, GoldenPagesOfOneTeam) {
    auto g = GameWithStatFiles({FixturePath("stats", "season_team.sts")});
    g->screen.StatsTeam = 1;
    ASSERT_TRUE(LoadTeamStatFile(*g));
    const SeasonStats before = g->season;
    struct Case {
        void (*page)(Game&);
        const char* golden;
    } cases[] = {
        {ShowSeasonOffense, "season_offense.txt"},
        {ShowSeasonDefense, "season_defense.txt"},
        {ShowSeasonKicking, "season_kicking.txt"},
        {ShowTeamSeasonSummary, "team_season_summary.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageOf(*g, c.page), Slurp(FixturePath("stats", c.golden))) << c.golden;
    EXPECT_EQ(g->season.Stats, before.Stats);
    EXPECT_EQ(g->screen.StatsTeam, 1);
}

TEST(SeasonPages, NothingLoadedGivesHeadingsAndZeros) {
    auto g = GameWithStatFiles({});
    const std::string offense = PageOf(*g, ShowSeasonOffense);
    EXPECT_EQ(offense.substr(offense.find("RUSHING")), "RUSHING        NO YDS AVG LONG TD\n");
    const std::string summary = PageOf(*g, ShowTeamSeasonSummary);
    EXPECT_NE(summary.find("Possession Time      0 :00   0 :00\n"), std::string::npos);
    EXPECT_NE(summary.find("Kickoffs             0\n"), std::string::npos);
}

// Season sums that the 16-bit fields of old could not hold are shown whole.
TEST(SeasonPages, SummarySumsNeverWrap) {
    auto g = GameWithStatFiles({});
    g->season.NumPlayers = 3;
    for (int p = 1; p <= 3; ++p) {
        g->season.Stats[p][SC::RushingYards] = 20000;
        g->season.Stats[p][SC::ReceivingYards] = 2000000000;
    }
    g->season.Totals[SeasonTotal::FirstDownsRushing] = 32767;
    g->season.Totals[SeasonTotal::FirstDownsPassing] = 32767;
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    ShowTeamSeasonSummary(*g);
    EXPECT_EQ(grid.Line(9).substr(20, 8), " 65534  ");
    EXPECT_EQ(grid.Line(10).substr(20, 8), " 60000  ");
    EXPECT_EQ(grid.Line(11).substr(20), " 6000000000");
    EXPECT_EQ(grid.Line(12).substr(20), " 6000060000");
}
