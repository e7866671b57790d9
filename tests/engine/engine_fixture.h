#pragma once
// What every engine test's game shares: a fresh game on the heap with the recording window, the
// human playing both offences, the first quarter with 100 seconds left. Each area's fixture adds
// its teams, tables and situation on top.

#include "draws.h"
#include "game/engine/game.h"
#include "recording_window.h"

#include <memory>
#include <string>
#include <vector>

namespace engine_fixture {

// Row s stands in offensive slot s and row 12 + s in defensive slot s, in all four formations.
inline void FillLineups(GameTeam& t) {
    for (int f = 1; f <= 4; ++f)
        for (int s = 1; s <= 12; ++s) {
            t.Lineup.at(s, f, Unit::Offense) = s;
            t.Lineup.at(s, f, Unit::Defense) = 12 + s;
        }
}

// Counts the times a text stands in another.
inline int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct GameFixture {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    RecordingWindow window;
    Game& g;

    GameFixture() : g(*game) { Reset(); }

    // A fresh game and an empty window, as at the start of a test.
    void Reset() {
        InitGame(g);
        window = RecordingWindow{};
        g.window = &window;
        g.options.ComputerRole = ComputerRole::HumanBothOffenses;
        g.state.Quarter = 1;
        g.state.QuarterSeconds = 100;
    }

    // Puts the ball on a field coordinate and sets the distance to the goal from it.
    void SetBall(int position) {
        g.state.BallPosition = position;
        g.state.YardsToGoal = g.state.Possession == TeamSide::Visitors ? 110 - position : position;
    }

    // The next draws of the game's generator, in order.
    void Script(const std::vector<float>& draws) {
        for (float r : draws) g.rng.Script({r});
    }

    int Stat(int side, int row, int column) const { return g.side[side].GameStats[row][column]; }
    bool Shows(const std::string& text) const {
        return g.screen.DisplayText.find(text) != std::string::npos;
    }
};

} // namespace engine_fixture
