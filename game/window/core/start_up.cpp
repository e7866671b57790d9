/*
 * The start-up and Select Season texts, the menu lists and the checks that decide whether ending
 * or replacing the game in memory loses something. The hint and menu functions return fixed
 * values. WhatEndingLoses picks what is at stake, and EndGameQuestion or ExitQuestionText turn
 * that choice into the question put to the user. TeamsChosen and EndGameWithoutSaving work on the
 * two sides' TeamIndex values, which point into the season's rows.
 */
#include "game/window/core/start_up.h"

#include "common/text_file.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/window/core/main_menus.h"

#include <ctime>

std::string StartUpHints() {
    return LinesSeparatedByCrLf({
        "Use the Game | New Game menu option to start a new game for this season",
        "Use the Game | Open Game menu item to resume a saved game for this season",
        "Use the Game | Auto Season menu item to play an entire season automatically",
        "Use the Statistics menu to view the statistics for this eason",
        "Use the Game | Select Season menu item to change seasons",
    });
}

std::string SelectSeasonHints() {
    return LinesSeparatedByCrLf({
        "Use the Game | New menu option to start a new game for this season",
        "Use the Game | Open menu item to resume a saved game",
        "Use the Game | Auto Season menu item to play an entire season automatically",
        "Use the Statistics menu to view the standings, leaders and cummulative stats for this "
        "season",
    });
}

// Built once on the first call and then returned by reference, so callers can keep the list across
// calls.
const std::vector<std::string>& MenusOffAtStartUp() {
    static const std::vector<std::string> items = {
        "mnuNewGame",   "mnuOpenGame", "mnuSaveGame",   "VisLineup",      "HomeLineup",
        "VisStats",     "HomeStats",   "mnuLeaders",    "mnuUpdateStats", "mnuStandings",
        "mnuCummStats", "mnuTest",     "mnuGameOptions"};
    return items;
}

const std::vector<std::string>& MenusOnWithSeason() {
    static const std::vector<std::string> items = {"mnuNewGame", "mnuOpenGame", "mnuStandings",
                                                   "mnuLeaders", "mnuCummStats"};
    return items;
}

// Example: 1:02:03 local time gives 3600 + 120 + 3 = 3723.
std::uint64_t SecondsSinceMidnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint64_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// A game under way is lost only if the saved-game file does not hold it as it stands. A game over
// with statistics still to add loses those statistics. A game not yet begun, or over with nothing
// to add, loses nothing.
GameAtStake WhatEndingLoses(const Game& g, const std::string& savedGame) {
    if (g.UnderWay())
        return SavedGameHolds(g, savedGame) ? GameAtStake::Nothing : GameAtStake::GameUnderWay;
    if (g.state.GameOverState == GameOverState::GameOver && g.statisticsToAdd)
        return GameAtStake::StatisticsNotAdded;
    return GameAtStake::Nothing;
}

namespace {
// Returns "" for Nothing; both callers return before asking about that case.
std::string WhatIsLost(GameAtStake stake) {
    switch (stake) {
    case GameAtStake::GameUnderWay:
        return "the game under way";
    case GameAtStake::StatisticsNotAdded:
        return "the statistics of the game just ended, not yet added to the season";
    case GameAtStake::Nothing:
        break;
    }
    return {};
}
} // namespace

// Example: action "Open Game" with GameUnderWay gives "Open Game loses the game under way.  Do you
// want to continue?".
std::string EndGameQuestion(const std::string& action, GameAtStake stake) {
    if (stake == GameAtStake::Nothing) return {};
    return action + " loses " + WhatIsLost(stake) + ".  Do you want to continue?";
}

std::string ExitQuestionText(GameAtStake stake) {
    if (stake == GameAtStake::Nothing) return ExitQuestion;
    return "Exiting loses " + WhatIsLost(stake) + ".  " + ExitQuestion;
}

// A side counts as chosen while its TeamIndex is not 0, so one chosen side is enough.
bool TeamsChosen(const Game& g) {
    return g.team[TeamSide::Visitors].TeamIndex != 0 || g.team[TeamSide::Home].TeamIndex != 0;
}

// Clears the game first and then sets both TeamIndex values to 0, so TeamsChosen reports false
// afterwards.
void EndGameWithoutSaving(Game& g) {
    ResetGameData(g);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) g.team[side].TeamIndex = 0;
}
