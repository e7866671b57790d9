#pragma once
// A small game for the penalty and injury tests: two teams of 30 players named in the league,
// the penalty table, position labels and the recording window. The visitors have the ball on
// their own 40, 2nd and 10, and the situation is saved as the snap.

#include "engine_fixture.h"
#include "game/engine/setup.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <memory>
#include <string>

namespace penalty_fixture {

inline void FillTeam(GameTeam& t, int leagueRow, const std::string& last) {
    t.TeamIndex = leagueRow;
    t.NumPlayers = 30;
    t.Loaded = true;
    for (int row = 1; row <= 30; ++row) {
        PlayerRecord& p = t.Players[row];
        p.text(PT::FirstName) = "F" + std::to_string(row);
        p.text(PT::LastName) = last + std::to_string(row);
        p.text(PT::PlayerId) = last + "-" + std::to_string(row);
        p.text(PT::Position1) = "XX";
    }
    engine_fixture::FillLineups(t);
    t.OffFormation = OffenseSet::ThreeReceivers;
    t.DefFormation = Alignment::Def435;
    t.PenaltyAverage = 10;
}

// The penalty table as the game tables' loader builds it, from a throw-away Game.dat whose
// 1967 items are all 1.
inline const GameTables& LoadedTables() {
    static const GameTables tables = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("penalty_fixture_" + std::to_string(getpid()) + ".dat");
        {
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < 1967; ++i) out << "1\r\n";
        }
        auto g = std::make_unique<Game>();
        InitGame(*g);
        std::string error;
        LoadGameTables(*g, &error, path.string());
        std::filesystem::remove(path);
        return g->tables;
    }();
    return tables;
}

struct Fixture : engine_fixture::GameFixture {
    Fixture() {
        g.league.NumTeams = 2;
        g.league.Teams[1].City = "Vancouver";
        g.league.Teams[2].City = "Halifax";
        FillTeam(g.team[TeamSide::Visitors], 1, "Vis");
        FillTeam(g.team[TeamSide::Home], 2, "Home");
        g.team[TeamSide::Visitors].Name = "Vancouver";
        g.team[TeamSide::Home].Name = "Halifax";
        g.tables.PenaltyTable = LoadedTables().PenaltyTable;
        for (int f = 1; f <= 4; ++f)
            for (int s = 1; s <= 12; ++s) {
                g.tables.PositionLabel[s][f][Unit::Offense] = "O" + std::to_string(s);
                g.tables.PositionLabel[s][f][Unit::Defense] = "D" + std::to_string(s);
            }
        Snap(TeamSide::Visitors, 2, 10, 40);
    }

    // Puts the side on offence at a spot with down and distance, and saves that as the snap.
    void Snap(int side, int down, int toGo, int ball) {
        GameState& s = g.state;
        s.Possession = side;
        s.Down = down;
        s.YardsToGo = toGo;
        SetBall(ball);
        g.snap.Possession = side;
        g.snap.Down = down;
        g.snap.YardsToGo = toGo;
        g.snap.BallPosition = ball;
        g.snap.YardsToGoal = s.YardsToGoal;
    }

    // The penalty as a handler would have left it before enforcement.
    void Penalty(int kind, int yards, int penalized, int onOffense) {
        g.penalty.PenaltyOnPlay = 1;
        g.penalty.PenaltyKind = kind;
        g.penalty.PenaltyYardage = yards;
        g.penalty.PenalizedTeam = penalized;
        g.penalty.PenaltyOnOffense = onOffense;
    }
};

} // namespace penalty_fixture
