/*
 * Each job makes the given surface the pages' output and runs the page functions in order. Pages
 * are separated with NewPage and the job closes with one EndDocument. PrintStatsView picks the job
 * from the current statistics view. The leaders job runs the categories in turn and collects each
 * distinct read failure.
 */
#include "game/stats/print_jobs.h"

#include "game/stats/game_sheet.h"
#include "game/stats/game_summary.h"
#include "game/stats/leaders.h"
#include "game/stats/season_pages.h"
#include "game/stats/standings.h"

void PrintGameStatsJob(Game& g, StatsSurface& printer) {
    g.screen.StatsOutput = &printer;
    ShowVisitorGameStats(g);
    printer.NewPage();
    ShowHomeGameStats(g);
    printer.NewPage();
    ShowGameSummary(g);
    printer.EndDocument();
}

void PrintTeamSeasonJob(Game& g, StatsSurface& printer) {
    g.screen.StatsOutput = &printer;
    ShowSeasonOffense(g);
    printer.NewPage();
    ShowSeasonDefense(g);
    printer.NewPage();
    ShowSeasonKicking(g);
    printer.EndDocument();
}

bool PrintStandingsJob(Game& g, StatsSurface& printer, std::string* error) {
    g.screen.StatsOutput = &printer;
    const bool read = ShowStandings(g, error);
    printer.EndDocument();
    return read;
}

bool PrintLeadersJob(Game& g, StatsSurface& printer, std::string* error) {
    g.screen.StatsOutput = &printer;
    std::string failures;
    // Category 0 draws on the current page, and each later category first starts a fresh one, so
    // the 15 categories fill 15 pages.
    for (int category = 0; category < LeaderCategoryCount; ++category) {
        if (category > 0) printer.NewPage();
        std::string why;
        // Each call ranks afresh and reads every team's file again, so a failing file gives the
        // same message in every category.
        ShowLeaders(g, category, &why);
        // Every category reads every file: tell a failing file once.
        if (!why.empty() && failures.find(why) == std::string::npos)
            failures += (failures.empty() ? "" : "\n") + why;
    }
    printer.EndDocument();
    // The caller's error is always overwritten, even with an empty string after a run with no
    // failure.
    if (error) *error = failures;
    return failures.empty();
}

bool ViewPrints(int statsView) {
    return statsView == StatsView::TeamCumulative || statsView == StatsView::Standings ||
           statsView == StatsView::Leaders;
}

bool PrintStatsView(Game& g, StatsSurface& printer, std::string* error) {
    // Cleared first, so views that read no file, or print nothing, report no stale message.
    if (error) error->clear();
    switch (g.screen.StatsView) {
    case StatsView::TeamCumulative:
        PrintTeamSeasonJob(g, printer);
        return true;
    case StatsView::Standings:
        return PrintStandingsJob(g, printer, error);
    case StatsView::Leaders:
        return PrintLeadersJob(g, printer, error);
    // A view with no job leaves the printer untouched and StatsOutput unchanged, and still reports
    // success.
    default:
        return true;
    }
}
