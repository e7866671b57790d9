/*
 * Checks the table that ViewSetup returns for each statistics opener, then the calls that act on
 * it, each drawing into a RecordingOutput. OpenStatsView clears the window and draws the opener's
 * page, or nothing. ChooseStatsTeam loads a team's season file and draws its offense page, and
 * ChooseLeaderCategory ranks the players of the readable teams. Drawn pages are compared with text
 * fixtures read through Slurp. After each call the test checks the game's screen state:
 * StatsOutput, StatsView, StatsTeam and LeaderCategory.
 */
#include "game/stats/stats_views.h"

#include "game/stats/print_jobs.h"
#include "game/stats/season_file.h"
#include "game_fixture.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include "game/stats/leaders.h"

#include <set>

// The six openers: which controls show and hide, where Print and Exit go, what is drawn, and
// whether the main window stays shown.
TEST(StatsViews, SetUpTable) {
    // Each case is one opener's expected setup: its menu item, the controls it shows, and where
    // Print and Exit move to. An empty place means that opener does not move the button, and an
    // empty view means the opener leaves StatsView as it was.
    struct Case {
        StatsOpener opener;
        const char* menu;
        bool mainShown;
        std::set<std::string> shown;
        std::optional<ButtonPlace> print, exit;
        StatsPage page;
        std::optional<int> view;
    } cases[] = {
        {StatsOpener::TeamCumulative,
         "mnuCummStats",
         false,
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "cmdPrint",
          "cmdExit"},
         ButtonPlace{67, 0},
         ButtonPlace{80, 0},
         StatsPage::None,
         StatsView::TeamCumulative},
        {StatsOpener::Standings,
         "mnuStandings",
         false,
         {"cmdPrint", "cmdExit"},
         ButtonPlace{75, 32},
         ButtonPlace{88, 32},
         StatsPage::Standings,
         StatsView::Standings},
        {StatsOpener::Leaders,
         "mnuLeaders",
         false,
         {"fraLeaders", "cmdPrint", "cmdExit"},
         ButtonPlace{75, 32},
         ButtonPlace{88, 32},
         StatsPage::None,
         StatsView::Leaders},
        {StatsOpener::VisitorStats,
         "VisStats",
         false,
         {"cmdExit"},
         {},
         ButtonPlace{88, 32},
         StatsPage::VisitorSheet,
         {}},
        {StatsOpener::HomeStats,
         "HomeStats",
         false,
         {"cmdExit"},
         {},
         ButtonPlace{88, 32},
         StatsPage::HomeSheet,
         {}},
        {StatsOpener::GameSummary, "mnuSummary", true, {}, {}, {}, StatsPage::GameSummary, {}},
    };
    // These are the eight controls a view can name, and each case checks them one by one against
    // the shown and hidden lists.
    const std::set<std::string> all = {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking",
                                       "cmdSummary",  "cmdPrint",   "cmdExit",    "fraLeaders"};
    for (const auto& c : cases) {
        const StatsViewSetup& v = ViewSetup(c.opener);
        EXPECT_STREQ(v.menuItem, c.menu);
        EXPECT_EQ(v.mainWindowShown, c.mainShown) << c.menu;
        const std::set<std::string> shown(v.shown.begin(), v.shown.end());
        const std::set<std::string> hidden(v.hidden.begin(), v.hidden.end());
        EXPECT_EQ(shown, c.shown) << c.menu;
        // Every control but Exit in the summary view is named one way or the other.
        for (const auto& control : all) {
            // The summary's shown list is empty and Exit is not in its hidden list either. Both
            // counts would be zero and fail the check below, so Exit is skipped: it keeps whatever
            // state the window already had.
            if (c.opener == StatsOpener::GameSummary && control == "cmdExit") continue;
            // A set's count is 0 or 1, so this passes only when exactly one list names the
            // control; a control in both lists or in neither fails.
            EXPECT_NE(shown.count(control), hidden.count(control)) << c.menu << control;
        }
        EXPECT_EQ(v.printAt, c.print) << c.menu;
        EXPECT_EQ(v.exitAt, c.exit) << c.menu;
        EXPECT_EQ(v.page, c.page) << c.menu;
        EXPECT_EQ(v.statsView, c.view) << c.menu;
        // Every opener clears the window, only the team season view refills the team list, and
        // only the leaders view clears the category buttons.
        EXPECT_TRUE(v.clearWindow);
        EXPECT_EQ(v.refillTeamList, c.opener == StatsOpener::TeamCumulative);
        EXPECT_EQ(v.clearCategoryButtons, c.opener == StatsOpener::Leaders);
    }
}

TEST(StatsViews, OpenersDrawTheirPageAndSetTheView) {
    auto g = SampleSheetGame();
    // Standings is set first so the check below can show that a sheet opener does not overwrite
    // it.
    g->screen.StatsView = StatsView::Standings;
    RecordingOutput window;
    EXPECT_TRUE(OpenStatsView(*g, StatsOpener::VisitorStats, window));
    // The window is cleared before the sheet is drawn, and the whole sheet shows up as a single
    // text entry in the log.
    EXPECT_EQ(window.Log(), (std::vector<std::string>{"clear", "text"}));
    EXPECT_EQ(window.Page(), Slurp(FixturePath("stats", "visitors_sheet.txt")));
    EXPECT_EQ(g->screen.StatsOutput, &window);
    EXPECT_EQ(g->screen.StatsView, StatsView::Standings); // the sheets leave the view alone

    RecordingOutput cleared;
    EXPECT_TRUE(OpenStatsView(*g, StatsOpener::Leaders, cleared));
    // The leaders view only clears the window; no page is drawn until a category is chosen.
    EXPECT_EQ(cleared.Log(), (std::vector<std::string>{"clear"}));
    EXPECT_EQ(g->screen.StatsView, StatsView::Leaders);
}

// A team whose file cannot be read leaves the window as it was and tells why; a readable one
// is loaded and its offense page drawn.
TEST(StatsViews, ChoosingATeam) {
    TempDir dir("vud-views-team");
    // The first team's file is named in an empty temporary folder, so it cannot be read; the
    // second is a fixture season.
    auto g = GameWithStatFiles({dir.path("missing.sts"), FixturePath("stats", "season_team.sts")});
    EXPECT_EQ(TeamListItems(g->league), (std::vector<std::string>{"Team1", "Team2"}));
    RecordingOutput window;
    window.DrawText(0, 0, "before");
    std::string error;
    // Index 0 is the list position of the first team, the unreadable one, so the call fails and
    // the error names the file.
    EXPECT_FALSE(ChooseStatsTeam(*g, 0, window, &error));
    EXPECT_NE(error.find("missing.sts"), std::string::npos);
    // The log still holds only the earlier text, with no clear, so a failed choice never touches
    // the window.
    EXPECT_EQ(window.Log(), (std::vector<std::string>{"text"}));
    EXPECT_EQ(window.Page(), "before\n");

    EXPECT_TRUE(ChooseStatsTeam(*g, 1, window, &error)) << error;
    // List position 1 becomes StatsTeam 2, because list positions count from 0 and league rows
    // from 1.
    EXPECT_EQ(g->screen.StatsTeam, 2);
    EXPECT_EQ(window.Page(), Slurp(FixturePath("stats", "season_offense.txt")));
    // The summary page is drawn from the season already loaded, without reading the file again.
    ShowTeamSeasonPage(*g, TeamSeasonPage::Summary, window);
    EXPECT_EQ(window.Page(), Slurp(FixturePath("stats", "team_season_summary.txt")));

    // The leaders leave the unreadable team out, tell it, and rank the other.
    EXPECT_FALSE(ChooseLeaderCategory(*g, LeaderCategory::Sacks, window, &error));
    EXPECT_NE(error.find("missing.sts"), std::string::npos);
    // LeaderCategory is stored as 14 (Sacks) even though the call reports the unreadable team.
    EXPECT_EQ(g->screen.LeaderCategory, 14);
    EXPECT_EQ(window.Line(3).substr(30, 15), "Backer         ");
}
