#include "game/engine/coin_toss.h"
#include "game/engine/game.h"
#include "recording_window.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CoinTossTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
        g->team[TeamSide::Visitors].Name = "Halifax";
        g->team[TeamSide::Home].Name = "Regina";
        g->options.KickoffYardLine = 35;
        g->options.ComputerRole = ComputerRole::ComputerHome;
        g->state.YardsToGo = 10;
        g->state.Down = 1;
        g->screen.DisplayText = "left over from the prompt";
    }

    std::string Log() const {
        std::ifstream in(g->options.PlayByPlayFile, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(CoinTossTest, ADrawOfExactlyOneHalfGoesToTheVisitors) {
    struct Case {
        float r;
        int winner;
    };
    const Case cases[] = {{0.0f, TeamSide::Visitors},
                          {0.5f, TeamSide::Visitors},
                          {0.50000006f, TeamSide::Home},
                          {0.999f, TeamSide::Home}};
    for (const Case& c : cases) {
        g->options.ComputerRole = ComputerRole::HumanBothOffenses; // the winner keeps the ball
        g->rng.Script({c.r, 0.0f});
        CoinToss(*g);
        EXPECT_EQ(g->state.Possession, c.winner) << c.r;
    }
}

TEST_F(CoinTossTest, ComputerWinnerElectsToKickOff) {
    g->rng.Script({0.9f, 0.49f}); // the home team (the computer's) wins and kicks
    CoinToss(*g);
    EXPECT_EQ(g->state.Possession, TeamSide::Home);
    EXPECT_EQ(g->screen.DisplayText, "Regina won the toss.  They elect to kickoff.\r\n"
                                     "Click on the OK button below to continue.");
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::ComputerKicksOff);
    EXPECT_EQ(g->state.BallPosition, 75);
    EXPECT_EQ(g->state.SecondHalfKicker, TeamSide::Visitors);
    EXPECT_TRUE(window.Called("ShowOptionsFrame"));
    EXPECT_TRUE(window.Called("ShowOkOnly"));
    EXPECT_TRUE(g->panels.OfferedOptions().empty());
    EXPECT_EQ(window.calls.front(), "ShowCoinPicture(Tossed)");
}

TEST_F(CoinTossTest, ComputerWinnerElectsToReceive) {
    g->rng.Script({0.9f, 0.5f});
    CoinToss(*g);
    // The human's side has the ball on its own kickoff line; OK alone starts the kickoff.
    EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g->state.BallPosition, 35);
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::ComputerReceives);
    EXPECT_EQ(g->state.SecondHalfKicker, TeamSide::Home);
    EXPECT_EQ(g->screen.DisplayText, "Regina won the toss.  They elect to receive.\r\n"
                                     "Click on the OK button below to continue.");
    EXPECT_TRUE(window.Called("ShowOkOnly"));
}

TEST_F(CoinTossTest, HumanWinnerIsOfferedThreeOptions) {
    for (int role : {ComputerRole::ComputerHome, ComputerRole::HumanBothOffenses}) {
        window.Clear();
        g->options.ComputerRole = role;
        g->rng.Script({0.2f, 0.1f}); // the visitors win; the second draw decides nothing
        CoinToss(*g);
        EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
        EXPECT_EQ(g->state.PendingChoice, PendingChoice::KickoffChoice);
        EXPECT_EQ(g->screen.DisplayText, "Halifax won the toss.  Kick or Receive?\r\n"
                                         "Make your choice below and click on the OK button.");
        EXPECT_TRUE(window.Called("ShowOptionsFrame"));
        EXPECT_EQ(g->panels.OfferedOptions(),
                  (std::vector<std::string>{"Kickoff", "Onside KO", "Receive"}));
        EXPECT_FALSE(window.Called("ShowOkOnly"));
        EXPECT_EQ(g->state.SecondHalfKicker, TeamSide::Home);
        EXPECT_EQ(g->state.BallPosition, 35);
    }
}

// With the computer on both sides the toss hands over to the whole-game loop, so the choice
// it posts is checked for one computer side here; IsComputerSide makes both sides alike.
TEST_F(CoinTossTest, AComputerSideIsNeverOfferedTheKickoffOptions) {
    g->options.ComputerRole = ComputerRole::ComputerVisitors;
    g->rng.Script({0.2f, 0.3f});
    CoinToss(*g);
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::ComputerKicksOff);
    EXPECT_TRUE(g->panels.OfferedOptions().empty());
}

TEST_F(CoinTossTest, PreparesTheOpeningKickoff) {
    g->state.Quarter = 0;
    g->state.QuarterSeconds = 0;
    g->state.ScoringPlays = 12;
    g->call.PlayCode = 7;
    g->options.KickoffYardLine = 45;
    g->rng.Script({0.1f, 0.0f});
    g->options.ComputerRole = ComputerRole::ComputerVisitors;
    CoinToss(*g);
    EXPECT_EQ(g->state.BallPosition, 45);
    EXPECT_EQ(g->state.Quarter, 1);
    EXPECT_EQ(g->state.QuarterSeconds, 0);
    EXPECT_EQ(g->state.ScoringPlays, 0);
    EXPECT_EQ(g->call.PlayCode, 0);
    EXPECT_EQ(g->call.KickType, KickType::Kickoff);
    EXPECT_EQ(g->side[TeamSide::Visitors].Coverage, Coverage::Zone);
    EXPECT_EQ(g->side[TeamSide::Home].Coverage, Coverage::Zone);
    for (const char* item : {"EnableCommand(SaveGame,1)", "EnableCommand(VisitorsStats,1)",
                             "EnableCommand(HomeStats,1)"})
        EXPECT_TRUE(window.Called(item)) << item;
    EXPECT_GE(window.TimesCalled("RefreshScoreboard"), 2);
    EXPECT_EQ(g->rng.ScriptedLeft(), 0u);
}

TEST_F(CoinTossTest, TheLogHoldsTheTossLineAloneThenTheWholeAnnouncement) {
    g->options.SavePlayByPlay = 1;
    TempDir tmp("vud_coin_toss_log");
    g->options.PlayByPlayFile = tmp.path("play.sav");
    g->rng.Script({0.9f, 0.1f});
    CoinToss(*g);
    EXPECT_EQ(Log(), "Regina won the toss.  \r\n"
                     "Regina won the toss.  They elect to kickoff.\r\n"
                     "Click on the OK button below to continue.\r\n");
}

TEST_F(CoinTossTest, NothingIsLoggedWhenSavingIsOff) {
    g->options.SavePlayByPlay = 0;
    TempDir tmp("vud_coin_toss_nolog");
    g->options.PlayByPlayFile = tmp.path("play.sav");
    g->rng.Script({0.9f, 0.1f});
    CoinToss(*g);
    EXPECT_EQ(std::fopen(g->options.PlayByPlayFile.c_str(), "rb"), nullptr);
}

// What the toss leaves shown: the tossed coin, the announcement, the options frame, the game's
// commands usable, and a scoreboard refreshed after the ball was placed for the kickoff.
void ExpectShownAfterToss(const RecordingWindow& window, const Game& g) {
    EXPECT_EQ(window.calls.front(), "ShowCoinPicture(Tossed)"); // the coin first
    EXPECT_EQ(window.shown.coin, CoinFace::Tossed);
    EXPECT_EQ(window.lastDisplay, g.screen.DisplayText);
    EXPECT_TRUE(g.panels.optionsVisible);
    EXPECT_EQ(window.shown.enabled,
              (std::set<GameCommand>{GameCommand::SaveGame, GameCommand::VisitorsStats,
                                     GameCommand::HomeStats}));
    // The last refresh comes after the opening kickoff's set-up.
    const auto last = std::find(window.calls.rbegin(), window.calls.rend(), "RefreshScoreboard");
    const auto enabled =
        std::find(window.calls.rbegin(), window.calls.rend(), "EnableCommand(HomeStats,1)");
    EXPECT_LT(last, enabled);
}

TEST_F(CoinTossTest, ShownWhenTheComputerReceives) {
    g->state.BallPosition = 55;
    g->rng.Script({0.9f, 0.7f}); // the home team (the computer's) wins and receives
    CoinToss(*g);
    ExpectShownAfterToss(window, *g);
    EXPECT_TRUE(g->panels.OkUsable()); // OK alone
    EXPECT_TRUE(g->panels.OfferedOptions().empty());
    EXPECT_TRUE(window.Called("DrawFormation")); // the ball went to the visitors
}

TEST_F(CoinTossTest, ShownWhenTheHumanWins) {
    g->rng.Script({0.5f, 0.7f}); // the visitors (the human's) win
    CoinToss(*g);
    ExpectShownAfterToss(window, *g);
    EXPECT_FALSE(g->panels.okEnabled); // until an option is chosen
    EXPECT_EQ(g->panels.OfferedOptions(),
              (std::vector<std::string>{"Kickoff", "Onside KO", "Receive"}));
}

// With one yard to go every scoreboard refresh of the toss draws the short-yardage flag, after
// the toss and the elect: four draws in all, the last one deciding the flag.
TEST_F(CoinTossTest, DrawsTheTossTheElectThenEachRefresh) {
    g->options.ComputerRole = ComputerRole::HumanBothOffenses;
    g->state.YardsToGo = 1;
    g->rng.Script({0.2f, 0.9f, 0.1f, 0.8f});
    CoinToss(*g);
    EXPECT_EQ(g->rng.Draws(), 4u);
    EXPECT_EQ(g->rng.ScriptedLeft(), 0u);
    EXPECT_EQ(g->state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g->state.LongOneYard, 1);
}

} // namespace
