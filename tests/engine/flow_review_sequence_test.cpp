// The order in which the flow procedures reach the window and draw from the generator: a game
// must draw the same numbers and show the same panels whatever window it runs with.

#include "game/engine/flow.h"
#include "game/engine/game.h"
#include "game/engine/recording_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct FlowSequenceTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
        g->team[TeamSide::Visitors].Name = "Halifax";
        g->team[TeamSide::Home].Name = "Regina";
        g->options.KickoffYardLine = 35;
        g->state.YardsToGo = 10;
        g->state.Down = 1;
    }
};

TEST_F(FlowSequenceTest, CoinTossComputerReceives) {
    g->options.ComputerRole = ComputerRole::ComputerHome;
    g->state.BallPosition = 55;
    g->rng.Script({0.9f, 0.7f}); // the home team (the computer's) wins and receives
    CoinToss(*g);
    EXPECT_EQ(window.calls,
              (Calls{"ShowCoinPicture(kivlogo.jpg)", "ShowPlayResult",
                     // the announcement, then the ball goes to the visitors
                     "ShowPlayResult", "DrawFormation", "RefreshScoreboard", "DrawField",
                     "ShowOptionsFrame", "ShowOkOnly",
                     // the opening kickoff's set-up
                     "RefreshScoreboard", "DrawField", "EnableMenuItem(mnuSaveGame,1)",
                     "EnableMenuItem(VisStats,1)", "EnableMenuItem(HomeStats,1)",
                     "RefreshScoreboard", "DrawField"}));
}

TEST_F(FlowSequenceTest, CoinTossHumanWinner) {
    g->options.ComputerRole = ComputerRole::ComputerHome;
    g->rng.Script({0.5f, 0.7f}); // the visitors (the human's) win
    CoinToss(*g);
    EXPECT_EQ(window.calls,
              (Calls{"ShowCoinPicture(kivlogo.jpg)", "ShowPlayResult", "ShowPlayResult",
                     "ShowOptionsFrame", "SetOptionCaption(1,Kickoff)", "SetOptionVisible(1,1)",
                     "SetOptionCaption(2,Onside KO)", "SetOptionVisible(2,1)",
                     "SetOptionCaption(3,Receive)", "SetOptionVisible(3,1)", "RefreshScoreboard",
                     "DrawField", "EnableMenuItem(mnuSaveGame,1)", "EnableMenuItem(VisStats,1)",
                     "EnableMenuItem(HomeStats,1)", "RefreshScoreboard", "DrawField"}));
}

// With one yard to go every scoreboard refresh of the toss draws the short-yardage flag, after
// the toss and the elect: four draws in all, the last one deciding the flag.
TEST_F(FlowSequenceTest, CoinTossDrawsTheTossTheElectThenEachRefresh) {
    g->options.ComputerRole = ComputerRole::HumanBothOffenses;
    g->state.YardsToGo = 1;
    g->rng.Script({0.2f, 0.9f, 0.1f, 0.8f});
    CoinToss(*g);
    EXPECT_EQ(g->rng.Draws(), 4u);
    EXPECT_EQ(g->rng.ScriptedLeft(), 0u);
    EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g->state.LongOneYard, 1);
}

TEST_F(FlowSequenceTest, TurnoverOnDownsPanelOrder) {
    struct Case {
        int role;
        Calls panels; // the calls after the change of possession's own
    };
    const Case cases[] = {
        {ComputerRole::ComputerHome, {"HideOffensePanel", "ShowDefensePanel"}},
        {ComputerRole::ComputerVisitors,
         {"HideDefensePanel", "ShowOffensePanel", "EnablePlayButtons", "HideOptionsFrame"}},
    };
    for (const Case& c : cases) {
        window.Clear();
        g->options.ComputerRole = c.role;
        g->state.Possession = TeamSide::Visitors;
        g->state.BallPosition = 40;
        g->state.Down = 3;
        AdvanceDown(*g);
        Calls expected{"DrawFormation", "RefreshScoreboard", "DrawField"};
        expected.insert(expected.end(), c.panels.begin(), c.panels.end());
        EXPECT_EQ(window.calls, expected) << c.role;
    }
}

TEST_F(FlowSequenceTest, EndGameOrder) {
    g->options.SoundOn = 1;
    g->state.Quarter = 5;
    g->options.OvertimeRule = OvertimeRule::NoOvertime;
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    EXPECT_EQ(window.calls,
              (Calls{"RefreshScoreboard", "DrawField", "Beep", "Beep", "Beep", "ShowPlayResult",
                     "HideOffensePanel", "HideDefensePanel", "HideOptionsFrame",
                     "EnableMenuItem(mnuUpdateStats,1)", "ShowPlayResult", "HidePlayerLabels"}));
}

TEST_F(FlowSequenceTest, HalfOverWithoutSoundDoesNotBeep) {
    g->options.SoundOn = 0;
    g->state.Quarter = 3;
    EXPECT_TRUE(HandleEndOfPeriod(*g));
    EXPECT_EQ(window.calls, (Calls{"ShowPlayResult", "HideOffensePanel", "HideDefensePanel",
                                   "ShowOptionsFrame", "ShowOkOnly"}));
    EXPECT_EQ(g->screen.PendingChoice, 18);
}

} // namespace
