#pragma once
// A game for the lineup, player and test forms' models: Game.dat's position labels, the
// fixture league (MaxDressed 40, MaxImports 3) with the 46-player team as the visitors and the
// 50-player team as the home side, and a recording window.

#include "common/league_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/engine/setup.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lineups_fixture {

inline std::string Fixture(const std::string& name) {
    return FixturePath("window/lineups", name);
}

struct LineupsGame {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    RecordingWindow recording;
    MainPanels& panels = g.panels;

    LineupsGame() {
        InitGame(g);
        g.window = &recording;
        std::string error;
        EXPECT_TRUE(LoadGameTables(g, &error, std::string(VUD_DATA) + "/Game.dat")) << error;
        EXPECT_TRUE(ReadLeagueFile(Fixture("lineups.vud"), g.league, &error)) << error;
        for (int row = 1; row <= g.league.NumTeams; ++row)
            g.league.Teams[row].TeamFile = Fixture(g.league.Teams[row].TeamFile);
        g.team[TeamSide::Visitors].TeamIndex = 1;
        g.team[TeamSide::Home].TeamIndex = 2;
        EXPECT_TRUE(LoadVisitorTeam(g, &error)) << error;
        EXPECT_TRUE(LoadHomeTeam(g, &error)) << error;
        g.screen.LineupTeam = TeamSide::Visitors;
    }
    ~LineupsGame() { g.window = &NullWindow(); }

    GameTeam& team(int side) { return g.team[side]; }
    PlayerRecord& player(int side, int row) { return g.team[side].Players[row]; }
    int& gamesInjured(int side, int row) { return g.side[side].GamesInjured[row]; }
    const std::string& lastName(int side, int row) {
        return g.team[side].Players[row].text(PT::LastName);
    }
};

} // namespace lineups_fixture
