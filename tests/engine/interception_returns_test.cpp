/*
 * Checks ReturnInterception after a scripted interception. Defender row 13 of the side now holding
 * the ball gets a return column and a longest, and the single draw is 0.5. Each case then reads
 * back the return yards, the new spot, the score, the log row, the stats and the screen text. A
 * second test puts the ball behind the interceptor's own goal line and expects first and ten on
 * his 25, with no draw taken.
 */
#include "game/engine/interception_returns.h"

#include "passing_fixture.h"

#include <gtest/gtest.h>

using passing_fixture::Fixture;

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

struct InterceptionCase {
    const char* name;
    int side; // the intercepting side, now with the ball
    int ball; // spot of the interception
    int returnColumn;
    float returnLong;
    int returnYards;
    int newBall;
    bool touchdown;
};

TEST(ReturnInterception, ReturnsAndTouchdowns) {
    // A return is capped one yard past the goal it heads for: home at 20 may go 21, to -1, and
    // visitors at 100 may go 11, to 111. Reaching 110 exactly, as in the last case, falls short of
    // a score.
    const InterceptionCase cases[] = {
        {"home at 20, capped to a score", H, 20, 35, 30, 21, -1, true},
        {"visitors at 100, capped to a score", V, 100, 40, 40, 11, 111, true},
        {"visitors at 95", V, 95, 20, 20, 10, 105, false},
        {"home at 60", H, 60, 25, 99, 15, 45, false},
        {"capped by his longest", V, 50, 40, 12.4f, 12, 62, false},
        {"no negative return", V, 50, 5, 99, 0, 50, false},
        {"home, no negative return", H, 50, 2, 99, 0, 50, false},
        // Exactly to the goal line: not a score, and play goes on from the 1.
        {"to the goal line", V, 100, 20, 99, 10, 109, false},
    };
    for (const InterceptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.result.PassOutcome = PassOutcome::Intercepted;
        g.result.CoveringDefender = 13;
        g.result.TouchdownFlag = 0;
        g.offense().Players[13].num(PF::InterceptionReturnColumn) =
            static_cast<float>(c.returnColumn);
        g.offense().Players[13].num(PF::InterceptionReturnLong) = c.returnLong;
        g.rng.Script({0.5f});
        ReturnInterception(g);
        EXPECT_EQ(g.result.ReturnYards, c.returnYards);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        EXPECT_EQ(g.state.Possession, c.side);
        std::string text = "...returns the ball " + std::to_string(c.returnYards) + " yards";
        if (c.touchdown) {
            text += "...he runs it back for a touchdown!";
            EXPECT_EQ(g.result.TouchdownFlag, 1);
            EXPECT_EQ(g.state.Score[c.side], 6);
            EXPECT_EQ(f.Log(1, 1), "10");
            EXPECT_EQ(f.Log(1, 2), g.team[c.side].Name);
            EXPECT_EQ(f.Log(1, 5), std::to_string(c.returnYards));
            EXPECT_EQ(f.Log(1, 6), c.side == V ? "Vis13" : "Home13");
            EXPECT_EQ(f.Stat(c.side, 13, SC::InterceptionReturnTouchdowns), 1);
            EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
        } else {
            // Visitors head for 110 and home for 0, so yards to goal is 110 - spot for visitors
            // and the spot itself for home. Home at 60 returning 15 stands at 45, with 45 to go.
            const int toGoal = c.side == V ? 110 - c.newBall : c.newBall;
            EXPECT_EQ(g.state.YardsToGoal, toGoal);
            // Inside the 10 the distance is one more than the yards to goal: visitors at 95
            // returning 10 reach 105, 5 from goal and 6 to go.
            EXPECT_EQ(g.state.YardsToGo, toGoal < 10 ? toGoal + 1 : 10);
            EXPECT_EQ(g.state.ScoringPlays, 0);
        }
        EXPECT_EQ(g.screen.DisplayText, text);
    }
}

TEST(ReturnInterception, InTheEndZoneFirstAndTenOnTheOwn25) {
    for (int side : {V, H}) {
        Fixture f;
        Game& g = f.g;
        // -3 and 113 lie behind the visitors' and the home side's own goal lines. The ball comes
        // out to the 25, which is 85 for home, so it sits 85 yards from goal either way; no draw
        // is taken and the stale ReturnYards of 17 is cleared.
        f.Possess(side, side == V ? -3 : 113);
        g.state.Down = 1;
        g.result.CoveringDefender = 13;
        g.result.ReturnYards = 17; // from an earlier play
        ReturnInterception(g);
        EXPECT_EQ(g.screen.DisplayText, "...Tackled in the end zone");
        EXPECT_EQ(g.result.ReturnYards, 0);
        EXPECT_EQ(g.state.BallPosition, side == V ? 25 : 85);
        EXPECT_EQ(g.state.YardsToGoal, 85);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        EXPECT_EQ(g.rng.Draws(), 0u);
        EXPECT_TRUE(f.window.Called("HideOptionsFrame"));
    }
}

} // namespace
