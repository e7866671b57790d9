/*
 * Opens the statistics window's views from a table. Each StatsOpener picks a StatsViewSetup, and
 * OpenStatsView applies it: it may clear the window, may make the window the output, draws the
 * view's page if it has one, and records the view. The team list, season page and leader category
 * handlers always clear the window and make it the output before drawing. Only choosing a team
 * loads a season file, so season pages drawn afterwards show whatever Game.season then holds.
 */
#include "game/stats/stats_views.h"

#include "game/stats/game_sheet.h"
#include "game/stats/game_summary.h"
#include "game/stats/leaders.h"
#include "game/stats/print_jobs.h"
#include "game/stats/season_file.h"
#include "game/stats/season_pages.h"
#include "game/stats/season_summary.h"
#include "game/stats/standings.h"

#include <algorithm>

namespace {

// The team list and season page buttons, which the view table shows or hides together.
const std::vector<const char*> TeamControls = {"comTeamList", "cmdOffense", "cmdDefense",
                                               "cmdKicking", "cmdSummary"};

// a is taken by value, so the shared lists are extended in a copy and never changed.
std::vector<const char*> Join(std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ViewSetup indexes this array by the opener's integer value, so the entries must follow the order
// of StatsOpener's values.
const StatsViewSetup Views[] = {
    // TeamCumulative
    {"mnuCummStats",
     false,
     Join(TeamControls, {"cmdPrint", "cmdExit"}),
     {"fraLeaders"},
     ButtonPlace{67, 0},
     ButtonPlace{80, 0},
     true,
     true,
     true,
     false,
     StatsPage::None,
     StatsView::TeamCumulative},
    // Standings
    {"mnuStandings",
     false,
     {"cmdPrint", "cmdExit"},
     Join(TeamControls, {"fraLeaders"}),
     ButtonPlace{75, 32},
     ButtonPlace{88, 32},
     true,
     true,
     false,
     false,
     StatsPage::Standings,
     StatsView::Standings},
    // Leaders: the window is cleared and no category shows chosen, as no page is drawn yet; a
    // category button makes the window the output when clicked.
    {"mnuLeaders",
     false,
     {"fraLeaders", "cmdPrint", "cmdExit"},
     TeamControls,
     ButtonPlace{75, 32},
     ButtonPlace{88, 32},
     true,
     false,
     false,
     true,
     StatsPage::None,
     StatsView::Leaders},
    // VisitorStats
    {"VisStats",
     false,
     {"cmdExit"},
     Join(TeamControls, {"cmdPrint", "fraLeaders"}),
     std::nullopt,
     ButtonPlace{88, 32},
     true,
     true,
     false,
     false,
     StatsPage::VisitorSheet,
     std::nullopt},
    // HomeStats: Exit at the foot of the sheet, as for the visitors, whatever view was open
    // before (at the top it would stand over the sheet's first lines).
    {"HomeStats",
     false,
     {"cmdExit"},
     Join(TeamControls, {"cmdPrint", "fraLeaders"}),
     std::nullopt,
     ButtonPlace{88, 32},
     true,
     true,
     false,
     false,
     StatsPage::HomeSheet,
     std::nullopt},
    // GameSummary: Exit stays where the previous view left it. Every season control is hidden,
    // Kicking too: it would draw a season page over the game's summary.
    {"mnuSummary",
     true,
     {},
     Join(TeamControls, {"cmdPrint", "fraLeaders"}),
     std::nullopt,
     std::nullopt,
     true,
     true,
     false,
     false,
     StatsPage::GameSummary,
     std::nullopt},
};

// The window is cleared before output is pointed at it, so a page never draws over the previous
// one.
void ToWindow(Game& g, StatsSurface& window) {
    window.Clear();
    g.screen.StatsOutput = &window;
}

} // namespace

// There is no range check: opener must be one of the six values the table holds.
const StatsViewSetup& ViewSetup(StatsOpener opener) {
    return Views[static_cast<int>(opener)];
}

// Item k of the list is team k + 1, which ChooseStatsTeam relies on. The count is clamped to
// 0..MaxGameTeams.
std::vector<std::string> TeamListItems(const League& league) {
    std::vector<std::string> items;
    const int teams = std::clamp(league.NumTeams, 0, MaxGameTeams);
    for (int t = 1; t <= teams; ++t) items.push_back(league.Teams[t].City);
    return items;
}

bool OpenStatsView(Game& g, StatsOpener opener, StatsSurface& window, std::string* error) {
    const StatsViewSetup& view = ViewSetup(opener);
    // The error is cleared first, so a message from an earlier view is not left behind.
    if (error) error->clear();
    // A view that clears the window without making it the output draws wherever StatsOutput
    // already points.
    if (view.clearWindow) window.Clear();
    if (view.outputToWindow) g.screen.StatsOutput = &window;
    bool read = true;
    // Only the standings read files here, so only they can make the result false. The other pages
    // return true.
    switch (view.page) {
    case StatsPage::Standings:
        read = ShowStandings(g, error);
        break;
    case StatsPage::VisitorSheet:
        ShowVisitorGameStats(g);
        break;
    case StatsPage::HomeSheet:
        ShowHomeGameStats(g);
        break;
    case StatsPage::GameSummary:
        ShowGameSummary(g);
        break;
    case StatsPage::None:
        break;
    }
    // Views without a statsView leave ScreenState.StatsView as it was.
    if (view.statsView) g.screen.StatsView = *view.statsView;
    return read;
}

bool ChooseStatsTeam(Game& g, int item, StatsSurface& window, std::string* error) {
    // List items count from 0 and team numbers from 1.
    g.screen.StatsTeam = item + 1;
    // When loading fails, the window keeps its contents and output, while StatsTeam already holds
    // the new team.
    if (!LoadTeamStatFile(g, error)) return false;
    ToWindow(g, window);
    ShowSeasonOffense(g);
    return true;
}

// No file is read here, so Game.season must already hold the chosen team's season.
void ShowTeamSeasonPage(Game& g, TeamSeasonPage page, StatsSurface& window) {
    ToWindow(g, window);
    switch (page) {
    case TeamSeasonPage::Offense:
        ShowSeasonOffense(g);
        break;
    case TeamSeasonPage::Defense:
        ShowSeasonDefense(g);
        break;
    case TeamSeasonPage::Kicking:
        ShowSeasonKicking(g);
        break;
    case TeamSeasonPage::Summary:
        ShowTeamSeasonSummary(g);
        break;
    }
}

bool ChooseLeaderCategory(Game& g, int category, StatsSurface& window, std::string* error) {
    ToWindow(g, window);
    // The category is recorded before drawing. The result is false exactly when ShowLeaders
    // reports a message, which is copied to error.
    g.screen.LeaderCategory = category;
    std::string why;
    ShowLeaders(g, category, &why);
    if (error) *error = why;
    return why.empty();
}
