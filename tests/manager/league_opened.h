#pragma once
// A league opened by the manager in the working folder, as Load League (new format) opens it,
// and which of its team files hold a player.

#include "common/league_file.h"
#include "common/team_file.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// The manager with its tables read and the league at path loaded; repairs gets what the load
// finished or left of a stopped change.
inline std::unique_ptr<Manager> Opened(const std::string& path, LeagueScreen& s,
                                       std::string* repairs = nullptr) {
    auto m = NewManager();
    std::string error, told;
    EXPECT_TRUE(LoadManagerTables(m->Tables, &error, "Manager.dat")) << error;
    EXPECT_TRUE(ClickLoadNew(*m, s, path, &error, &told)) << error;
    if (repairs) *repairs = told;
    return m;
}

inline std::unique_ptr<Team> TeamIn(const std::string& file) {
    auto team = std::make_unique<Team>();
    std::string error;
    EXPECT_TRUE(ReadTeamFile(file, *team, &error)) << error;
    return team;
}

inline bool Holds(const std::string& teamFile, const std::string& id) {
    const auto team = TeamIn(teamFile);
    for (int p = 1; p <= team->NumPlayers; ++p)
        if (team->Players[p].text(PT::PlayerId) == id) return true;
    return false;
}

// How many teams of the league hold each player ID.
inline std::map<std::string, int> TeamsHoldingIn(const std::string& leagueFile) {
    League league;
    std::string error;
    EXPECT_TRUE(ReadLeagueFile(leagueFile, league, &error)) << error;
    std::map<std::string, int> holding;
    for (int t = 1; t <= league.NumTeams; ++t) {
        const auto team = TeamIn(league.Teams[t].TeamFile);
        for (int p = 1; p <= team->NumPlayers; ++p) ++holding[team->Players[p].text(PT::PlayerId)];
    }
    return holding;
}
