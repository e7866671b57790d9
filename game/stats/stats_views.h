#pragma once
// The statistics window's behaviour without its widgets: the six views in which the main
// window opens it (which controls show, where Print and Exit stand, what is drawn) and what its
// controls do. The window mirrors the table and calls these functions with its own surface.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

#include <optional>
#include <string>
#include <vector>

// The main window's Statistics menu items that open the statistics window.
enum class StatsOpener { TeamCumulative, Standings, Leaders, VisitorStats, HomeStats, GameSummary };

// What an opener draws once the window is set up.
enum class StatsPage { None, Standings, VisitorSheet, HomeSheet, GameSummary };

// Where a button of the window goes, in character cells. (Its own name: the game window's
// formation code, linked into the same program, has a CellPlace of another layout.)
struct ButtonPlace {
    int column;
    int line;
    bool operator==(const ButtonPlace&) const = default;
};

struct StatsViewSetup {
    const char* menuItem;            // objectName of the main window's menu item
    bool mainWindowShown;            // the main window stays shown (only the game summary)
    std::vector<const char*> shown;  // controls made visible (objectNames)
    std::vector<const char*> hidden; // controls hidden; a control in neither list keeps its state
    std::optional<ButtonPlace> printAt; // where cmdPrint moves; none: it stays where it was
    std::optional<ButtonPlace> exitAt;  // where cmdExit moves; none: it stays where it was
    bool clearWindow;
    bool outputToWindow;       // ScreenState.StatsOutput becomes the window
    bool refillTeamList;       // comTeamList emptied, then one item per team (TeamListItems)
    bool clearCategoryButtons; // optCatagory(0..14) set to not chosen
    StatsPage page;
    std::optional<int> statsView; // the new ScreenState.StatsView; none: left as it was
    // No opener changes ScreenState.StatsTeam: the sheets draw the side they are called for.
};

const StatsViewSetup& ViewSetup(StatsOpener opener);

// The team list's items: the City of teams 1..NumTeams, in team-number order.
std::vector<std::string> TeamListItems(const League& league);

// The state side of an opener: clears the window and makes it the output as the table says,
// draws the view's page and sets StatsView. The window sets its controls itself. False with
// error when the standings could not read a team's file (the page is still drawn).
bool OpenStatsView(Game& g, StatsOpener opener, StatsSurface& window, std::string* error = nullptr);

// A choice in the team list (item from 0): StatsTeam = item + 1 and that team's file loaded;
// then the window cleared, made the output and the offense page drawn. When the file cannot be
// read the window is neither cleared nor drawn on, and error tells why.
bool ChooseStatsTeam(Game& g, int item, StatsSurface& window, std::string* error = nullptr);

// The Offense, Defense, Kicking and Summary buttons: the loaded team's page, nothing loaded.
enum class TeamSeasonPage { Offense, Defense, Kicking, Summary };
void ShowTeamSeasonPage(Game& g, TeamSeasonPage page, StatsSurface& window);

// A category button (0..14): the window cleared and made the output, LeaderCategory set, the
// category ranked and drawn. False with error when a team's file could not be read.
bool ChooseLeaderCategory(Game& g, int category, StatsSurface& window,
                          std::string* error = nullptr);
