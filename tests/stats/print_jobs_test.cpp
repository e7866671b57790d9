#include "game/stats/print_jobs.h"

#include "game/stats/season_file.h"
#include "game_fixture.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> JobLog(int pages) {
    std::vector<std::string> log = {"text"};
    for (int i = 1; i < pages; ++i) log.insert(log.end(), {"new page", "text"});
    log.push_back("end document");
    return log;
}

} // namespace

// The sheets and summary job: visitors, home, summary, a new page only between two pages and
// the document ended once; the printer stays the output.
TEST(PrintJobs, GameStatsJobPrintsBothSheetsAndTheSummary) {
    auto g = SampleSheetGame();
    FillSampleScoringLog(*g);
    RecordingOutput printer;
    PrintGameStatsJob(*g, printer);
    EXPECT_EQ(printer.Log(), JobLog(3));
    ASSERT_EQ(printer.PageCount(), 3);
    EXPECT_EQ(printer.Page(0), Slurp(FixturePath("stats", "visitors_sheet.txt")));
    EXPECT_EQ(printer.Page(1), Slurp(FixturePath("stats", "home_sheet.txt")));
    EXPECT_EQ(printer.Page(2), Slurp(FixturePath("stats", "game_summary.txt")));
    EXPECT_EQ(g->screen.StatsOutput, &printer);
}

// The Print button prints by the view: the team's three season pages (never the summary), the
// standings; nothing in any other view.
TEST(PrintJobs, PrintButtonByView) {
    auto g = GameWithStatFiles({FixturePath("stats", "season_team.sts")});
    g->screen.StatsTeam = 1;
    ASSERT_TRUE(LoadTeamStatFile(*g));
    struct Case {
        int view;
        std::vector<std::string> log;
        std::vector<const char*> goldens;
    } cases[] = {
        {StatsView::TeamCumulative,
         JobLog(3),
         {"season_offense.txt", "season_defense.txt", "season_kicking.txt"}},
        {StatsView::Standings, JobLog(1), {}},
        {StatsView::None, {}, {}},
        {7, {}, {}},
    };
    for (const auto& c : cases) {
        g->screen.StatsView = c.view;
        EXPECT_EQ(ViewPrints(c.view), !c.log.empty()) << c.view;
        RecordingOutput printer;
        std::string error;
        EXPECT_TRUE(PrintStatsView(*g, printer, &error)) << error;
        EXPECT_EQ(printer.Log(), c.log) << c.view;
        for (std::size_t i = 0; i < c.goldens.size(); ++i)
            EXPECT_EQ(printer.Page(static_cast<int>(i)), Slurp(FixturePath("stats", c.goldens[i])));
    }
}
