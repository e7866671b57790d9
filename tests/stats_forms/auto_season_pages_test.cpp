// The sample season after an Auto Season: the standings, the leaders and one team's pages
// drawn through the statistics window without a fault, and each printed to PDF.
#include "game/stats/leaders.h"
#include "game/window/forms/stats_window_table.h"
#include "stats_forms_fixture.h"

#include <QComboBox>

using namespace game_forms;

using namespace stats_forms;

TEST_F(StatsFormsTest, PagesOfAnAutoSeasonDrawAndPrint) {
    ASSERT_TRUE(h.seasonRead);
    const std::filesystem::path season = dir.dir / "season";
    const AutoSeasonResult run =
        RunAutoSeason(h.g(), (season / "sample.as").string(), (season / "Game.dat").string());
    ASSERT_TRUE(run.ok) << run.message;
    ASSERT_GT(run.gamesPlayed, 0);
    const League& league = h.g().league;

    // Standings: every team with its record.
    h.item("mnuStandings")->trigger();
    for (int t = 1; t <= league.NumTeams; ++t) EXPECT_TRUE(h.drew(league.Teams[t].City)) << t;

    // Leaders: every category lists players of the league.
    h.item("mnuLeaders")->trigger();
    for (int i = 0; i < StatsCategoryButtons; ++i) {
        h.click("optCatagory", i);
        EXPECT_EQ(h.g().screen.LeaderCategory, i);
        EXPECT_GT(h.canvas().texts().size(), 20u) << i;
    }

    // One team's pages.
    h.item("mnuCummStats")->trigger();
    auto* list = static_cast<QComboBox*>(h.statsControl("comTeamList"));
    emit list->activated(4);
    EXPECT_EQ(h.g().screen.StatsTeam, 5);
    for (const char* button : {"cmdDefense", "cmdKicking", "cmdSummary", "cmdOffense"}) {
        h.click(button);
        EXPECT_GT(h.canvas().texts().size(), 20u) << button;
    }
    EXPECT_TRUE(h.dialogs.shown().empty()) << h.dialogs.shown()[0].text;

    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // Print in each view: the team's three pages, the standings, the 15 leader pages.
    const struct {
        const char* opener;
        std::size_t pages;
        std::vector<std::string> first, last;
    } jobs[] = {
        {"mnuCummStats", 3, {"Passing", "RECEIVING"}, {"KICKOFFS", "PUNTS"}},
        {"mnuStandings", 1, {league.DivisionName[1], league.Teams[1].City}, {"PTS"}},
        {"mnuLeaders", 15, {"Name", "Team", "PTS"}, {"Name", "Team"}},
    };
    int k = 0;
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.opener);
        h.item(job.opener)->trigger();
        const std::string pdf = dir.path("job" + std::to_string(++k) + ".pdf");
        h.dialogs.ChoosePrintFile(pdf);
        h.click("cmdPrint");
        const auto pages = PdfPages(pdf);
        for (const auto& text : job.first) EXPECT_TRUE(Contains(pages.front(), text)) << text;
        for (const auto& text : job.last) EXPECT_TRUE(Contains(pages.back(), text)) << text;
    }
    EXPECT_EQ(h.dialogs.shown().size(), 3u); // the three print dialogs, no failure
}
