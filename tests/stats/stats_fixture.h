#pragma once
// A game whose league has the given statistics files, one team per file, named Team1, Team2...

#include "game/engine/game.h"

#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<Game> GameWithStatFiles(const std::vector<std::string>& statFiles) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    g->league.NumTeams = static_cast<int>(statFiles.size());
    g->league.NumDivisions = 1;
    g->league.DivisionName[1] = "League";
    g->league.TeamsInDivision[1] = g->league.NumTeams;
    for (int t = 1; t <= g->league.NumTeams; ++t) {
        g->league.Teams[t].City = "Team" + std::to_string(t);
        g->league.Teams[t].StatFile = statFiles[t - 1];
    }
    return g;
}
