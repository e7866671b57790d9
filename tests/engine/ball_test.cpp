#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct BallTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
    }

    // Puts the side on offence at the ball spot, with the distance a first down needs.
    void Place(int side, int ball, int down = 1, int toGo = -1) {
        g->state.Possession = side;
        g->state.BallPosition = ball;
        g->state.Down = down;
        ComputeYardsToGoal(*g);
        if (toGo < 0)
            SetFirstDownDistance(*g);
        else
            g->state.YardsToGo = toGo;
    }
};

TEST_F(BallTest, YardsToGoalAndFirstDownDistanceDependOnTheAttackingSide) {
    struct Case {
        int side, ball, toGoal, toGo;
    };
    const Case cases[] = {
        {TeamSide::Visitors, 35, 75, 10},  {TeamSide::Home, 75, 75, 10},
        {TeamSide::Visitors, 100, 10, 10}, {TeamSide::Visitors, 101, 9, 10},
        {TeamSide::Home, 9, 9, 10},        {TeamSide::Home, 1, 1, 2},
        {TeamSide::Visitors, 105, 5, 6},
    };
    for (const Case& c : cases) {
        Place(c.side, c.ball);
        EXPECT_EQ(g->state.YardsToGoal, c.toGoal) << c.side << " at " << c.ball;
        // Inside the 10 the distance is the goal line plus one.
        const int expected = c.toGoal < 10 ? c.toGoal + 1 : 10;
        EXPECT_EQ(g->state.YardsToGo, expected) << c.side << " at " << c.ball;
    }
}

TEST_F(BallTest, TouchdownAndFirstDownNearTheGoalLine) {
    struct Case {
        const char* what;
        int side, ball, toGo, gain;
        int touchdown, firstDown, ballAfter;
    };
    const Case cases[] = {
        // From the visitors' 105: five yards reach the goal line and stop on the 1.
        {"5 from the 5", TeamSide::Visitors, 105, -1, 5, 0, 0, 109},
        {"6 from the 5", TeamSide::Visitors, 105, -1, 6, 1, 1, 111},
        // Second and 15 from the 5 after a penalty: a touchdown without a first down.
        {"2nd and 15", TeamSide::Visitors, 105, 15, 6, 1, 0, 111},
        // First and 10 from the 10: ten yards make a first down on the 1, not a touchdown.
        {"10 from the 10", TeamSide::Visitors, 100, -1, 10, 0, 1, 109},
        {"home 10 from the 10", TeamSide::Home, 10, -1, 10, 0, 1, 1},
        {"home 11 from the 10", TeamSide::Home, 10, -1, 11, 1, 1, -1},
        // A home loss back to exactly its own goal line leaves the ball on the 1.
        {"home loss to 110", TeamSide::Home, 105, 10, -5, 0, 0, 109},
        {"visitors loss to 0", TeamSide::Visitors, 3, 10, -3, 0, 0, 1},
        // Beyond the own goal line the ball stays for the safety code.
        {"visitors loss beyond 0", TeamSide::Visitors, 3, 10, -4, 0, 0, -1},
        {"short gain", TeamSide::Home, 60, -1, 9, 0, 0, 51},
    };
    for (const Case& c : cases) {
        Place(c.side, c.ball, 2, c.toGo);
        g->result = PlayResult{};
        g->result.Gain = c.gain;
        CheckTouchdownOrFirstDown(*g);
        MoveBallByGain(*g);
        EXPECT_EQ(g->result.TouchdownFlag, c.touchdown) << c.what;
        EXPECT_EQ(g->result.FirstDownFlag, c.firstDown) << c.what;
        EXPECT_EQ(g->state.BallPosition, c.ballAfter) << c.what;
        const int toGoal = c.side == TeamSide::Visitors ? 110 - c.ballAfter : c.ballAfter;
        EXPECT_EQ(g->state.YardsToGoal, toGoal) << c.what;
    }
}

TEST_F(BallTest, TheFlagsAreNeverClearedByTheCheck) {
    Place(TeamSide::Visitors, 50);
    g->result.TouchdownFlag = 1;
    g->result.FirstDownFlag = 1;
    g->result.Gain = 0;
    CheckTouchdownOrFirstDown(*g);
    EXPECT_EQ(g->result.TouchdownFlag, 1);
    EXPECT_EQ(g->result.FirstDownFlag, 1);
}

TEST_F(BallTest, ChangePossessionHandsTheBallOverAtTheSameSpot) {
    Place(TeamSide::Visitors, 103, 3, 8); // the other side gets it on its own 7
    g->side[TeamSide::Visitors].HurryUp = 1;
    g->side[TeamSide::Home].HurryUp = 1;
    ChangePossession(*g);
    EXPECT_EQ(g->state.Possession, TeamSide::Home);
    EXPECT_EQ(g->state.Down, 1);
    EXPECT_EQ(g->state.BallPosition, 103);
    EXPECT_EQ(g->state.YardsToGoal, 103);
    EXPECT_EQ(g->state.YardsToGo, 10);
    // Hurry-up is cleared for both sides: the new offence must ask for it again.
    EXPECT_EQ(g->side[TeamSide::Visitors].HurryUp, 0);
    EXPECT_EQ(g->side[TeamSide::Home].HurryUp, 0);
    EXPECT_TRUE(window.Called("DrawFormation"));
    EXPECT_TRUE(window.Called("RefreshScoreboard"));
    // No panel is switched by the change itself.
    EXPECT_FALSE(window.Called("ShowOffensePanel"));
    EXPECT_FALSE(window.Called("ShowDefensePanel"));
}

TEST_F(BallTest, ChangePossessionGivesGoalToGoInsideTheTen) {
    Place(TeamSide::Home, 104);
    ChangePossession(*g);
    EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g->state.YardsToGoal, 6);
    EXPECT_EQ(g->state.YardsToGo, 7);
}

TEST_F(BallTest, AdvanceDownWithinThreeDownsChangesNothingElse) {
    Place(TeamSide::Visitors, 40, 1);
    AdvanceDown(*g);
    AdvanceDown(*g);
    EXPECT_EQ(g->state.Down, 3);
    EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(BallTest, TurnoverOnDownsSetsThePanelsForTheNewOffense) {
    struct Case {
        int role, expectedPossession;
        bool defensePanel; // the human defends
    };
    const Case cases[] = {
        {ComputerRole::ComputerHome, TeamSide::Home, true},
        {ComputerRole::ComputerVisitors, TeamSide::Home, false},
        {ComputerRole::HumanBothOffenses, TeamSide::Home, false},
        {ComputerRole::ComputerBoth, TeamSide::Home, false},
    };
    for (const Case& c : cases) {
        window.Clear();
        g->options.ComputerRole = c.role;
        Place(TeamSide::Visitors, 40, 3);
        AdvanceDown(*g);
        EXPECT_EQ(g->state.Possession, c.expectedPossession);
        EXPECT_EQ(g->state.Down, 1);
        EXPECT_EQ(g->state.BallPosition, 40);
        EXPECT_EQ(g->state.YardsToGoal, 40);
        EXPECT_EQ(g->state.YardsToGo, 10);
        EXPECT_EQ(window.Called("ShowDefensePanel"), c.defensePanel) << c.role;
        EXPECT_EQ(window.Called("ShowOffensePanel"), !c.defensePanel) << c.role;
        EXPECT_EQ(window.Called("EnablePlayButtons"), !c.defensePanel) << c.role;
        EXPECT_EQ(window.Called("HideOptionsFrame"), !c.defensePanel) << c.role;
    }
}

TEST_F(BallTest, PanelRuleVariants) {
    g->state.Possession = TeamSide::Home;
    g->options.ComputerRole = ComputerRole::ComputerBoth;
    ApplyPanelRule(*g, /*computerBothCounts=*/true, /*hideOptionsForDefence=*/true);
    EXPECT_TRUE(window.Called("ShowDefensePanel"));
    EXPECT_TRUE(window.Called("HideOptionsFrame"));
    EXPECT_FALSE(window.Called("ShowOffensePanel"));

    // In Auto Season nothing is shown, but the hide operations still act.
    window.Clear();
    g->screen.AutoSeason = 1;
    g->options.ComputerRole = ComputerRole::HumanBothOffenses;
    ApplyPanelRule(*g);
    EXPECT_FALSE(window.Called("ShowOffensePanel"));
    EXPECT_TRUE(window.Called("HideDefensePanel"));
    EXPECT_TRUE(window.Called("EnablePlayButtons"));
}

TEST_F(BallTest, TurnoverOnDownsCallOrder) {
    struct Case {
        int role;
        std::vector<std::string> panels; // after the change of possession's own calls
    };
    const Case cases[] = {
        {ComputerRole::ComputerHome, {"HideOffensePanel", "ShowDefensePanel"}},
        {ComputerRole::ComputerVisitors,
         {"HideDefensePanel", "ShowOffensePanel", "EnablePlayButtons", "HideOptionsFrame"}},
    };
    for (const Case& c : cases) {
        window.Clear();
        g->options.ComputerRole = c.role;
        Place(TeamSide::Visitors, 40, 3);
        AdvanceDown(*g);
        std::vector<std::string> expected{"DrawFormation", "RefreshScoreboard", "DrawField"};
        expected.insert(expected.end(), c.panels.begin(), c.panels.end());
        EXPECT_EQ(window.calls, expected) << c.role;
    }
}

} // namespace

TEST(OwnYardLine, CountsFromTheSidesOwnGoalLine) {
    EXPECT_EQ(OwnYardLine(TeamSide::Visitors, 35), 35);
    EXPECT_EQ(OwnYardLine(TeamSide::Home, 35), 75);
    EXPECT_EQ(OwnYardLine(TeamSide::Home, 25), 85);
}
