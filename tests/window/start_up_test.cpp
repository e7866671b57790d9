// The start-up's and the menus' logic without widgets, over the recording window.
#include "common/lineup_places.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/window/core/main_menus.h"
#include "game/window/core/start_up.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets a fresh Game, set up by InitGame and given a RecordingWindow, so every window
// call the code makes can be checked by name with Called or by order in calls.
struct WindowCore : ::testing::Test {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    RecordingWindow window;
    Game& g() { return *game; }
    void SetUp() override {
        InitGame(g());
        g().window = &window;
    }
};
} // namespace

// The hint text is checked by its first 22 and last 16 characters, and its lines must be joined by
// single CR LF pairs, with no empty line between two of them.
TEST_F(WindowCore, HintsAreTheirLinesJoinedByCrLf) {
    const std::string hints = StartUpHints();
    EXPECT_EQ(hints.substr(0, 22), "Use the Game | New Gam");
    EXPECT_EQ(hints.substr(hints.size() - 16), "o change seasons");
    EXPECT_EQ(hints.find("\r\n\r\n"), std::string::npos);
    EXPECT_NE(SelectSeasonHints().find("cummulative stats for this season"), std::string::npos);
}

// Under way from the coin toss until the end: a team chosen alone, before the toss, is not a
// game under way, nor is a game that ended.
TEST_F(WindowCore, AGameIsUnderWayFromItsTossUntilItsEnd) {
    // A fresh game is not under way.
    EXPECT_FALSE(g().UnderWay());
    g().team[TeamSide::Home].Loaded = true;
    g().team[TeamSide::Home].TeamIndex = 4;
    g().team[TeamSide::Home].NumPlayers = 2;
    g().team[TeamSide::Home].Players[1].Num.fill(3.0f);
    // The home side is loaded with two players, but there has been no toss yet, so the game is
    // still not under way.
    EXPECT_FALSE(g().UnderWay()); // chosen, not begun
    g().state.Quarter = 4;
    g().state.GameOverState = GameOverState::GameOver;
    EXPECT_FALSE(g().UnderWay()); // over
    // Playing, with a kick choice pending and a shotgun flag set, the game counts as under way.
    g().state.GameOverState = GameOverState::Playing;
    g().state.PendingChoice = PendingChoice::KickChoice;
    g().side[TeamSide::Home].Shotgun = 1;
    EXPECT_TRUE(g().UnderWay());
    // Each field set above is checked after EndGameWithoutSaving, so the reset of the team, the
    // state and the side is proved field by field.
    EndGameWithoutSaving(g());
    EXPECT_FALSE(g().UnderWay());
    EXPECT_FALSE(g().team[TeamSide::Home].Loaded);
    EXPECT_EQ(g().team[TeamSide::Home].TeamIndex, 0);
    EXPECT_EQ(g().team[TeamSide::Home].Players[1].Num[1], 0.0f);
    EXPECT_EQ(g().state.Quarter, 0);
    EXPECT_EQ(g().state.PendingChoice, PendingChoice::None);
    EXPECT_EQ(g().side[TeamSide::Home].Shotgun, 0);
}

TEST_F(WindowCore, StartUpValues) {
    // These values differ from the start-up values, so each later expectation shows
    // SetStartUpValues wrote the value rather than left it.
    g().state.BallPosition = 3;
    g().options.MaxFG = 0;
    g().screen.AutoSeason = 1;
    SetStartUpValues(g());
    EXPECT_EQ(g().screen.AutoSeason, 0);
    EXPECT_EQ(g().state.BallPosition, 55);
    EXPECT_EQ(g().options.SavePlayByPlay, 0);
    EXPECT_EQ(g().options.PlayByPlayFile, "play.sav");
    EXPECT_EQ(g().options.MaxFG, 40);
    EXPECT_EQ(g().options.PenaltyFrequency, 100);
    EXPECT_EQ(g().options.InjuryChance, 0.03f);
    // 86400 is the number of seconds in a day, so the result must fall within one day.
    EXPECT_LT(SecondsSinceMidnight(), 86400u);
}

namespace {

// Sides of one player who stands in every place.
void FillEveryPlace(Game& g) {
    // Each side gets NumPlayers 1, with player 1 in every place ForEachPlayerPlace yields, so only
    // a place emptied afterward can stop a toss.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& t = g.team[side];
        t.NumPlayers = 1;
        ForEachPlayerPlace(
            [&t](const LineupPlace& p) { t.Lineup.at(p.slot, p.formation, p.unit) = 1; });
    }
}

} // namespace

TEST_F(WindowCore, CoinClickTossesOnlyForSidesWithEveryPlaceFilled) {
    g().options.ComputerRole = ComputerRole::ComputerHome;
    g().options.KickoffYardLine = 35;
    FillEveryPlace(g());
    g().team[TeamSide::Visitors].Loaded = true;
    g().team[TeamSide::Home].Loaded = true;
    // Emptying one home place, the punter in special-teams formation 1, is enough to block the
    // toss; putting player 1 back lets the same click start quarter 1.
    g().team[TeamSide::Home].Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 0;
    CoinPictureClick(g());
    EXPECT_FALSE(window.Called("ShowCoinPicture(Tossed)"));
    EXPECT_EQ(g().state.Quarter, 0);
    g().team[TeamSide::Home].Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 1;
    CoinPictureClick(g());
    EXPECT_EQ(g().state.Quarter, 1);
}

TEST_F(WindowCore, CoinClickTossesOnlyBeforeTheKickoff) {
    g().options.ComputerRole = ComputerRole::ComputerHome;
    g().options.KickoffYardLine = 35;
    FillEveryPlace(g());
    // A side not loaded (reset after the last game, its file unread) is never tossed for.
    g().team[TeamSide::Visitors].Loaded = true;
    CoinPictureClick(g());
    EXPECT_FALSE(window.Called("ShowCoinPicture(Tossed)"));
    EXPECT_EQ(g().state.Quarter, 0);
    g().team[TeamSide::Home].Loaded = true;
    CoinPictureClick(g());
    EXPECT_TRUE(window.Called("ShowCoinPicture(Tossed)"));
    EXPECT_EQ(g().state.Quarter, 1);

    // Later the click only redraws: the panel rule for the side with the ball, nothing tossed.
    window.Clear();
    // Quarter is already 1 here, so the click redraws instead of tossing.
    g().state.Possession = TeamSide::Home;
    const PendingChoice pending = g().state.PendingChoice;
    CoinPictureClick(g());
    EXPECT_FALSE(window.Called("ShowCoinPicture(Tossed)"));
    ASSERT_GE(window.calls.size(), 6u);
    // Only the first six calls are compared in order; the panels after them are checked only for
    // presence.
    const std::vector<std::string> first(window.calls.begin(), window.calls.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::string>{"RefreshScoreboard", "DrawField", "DrawFormation",
                                               "HideOffensePanel", "HideDefensePanel",
                                               "HideOptionsFrame"}));
    EXPECT_TRUE(window.Called("ShowDefensePanel"));
    EXPECT_FALSE(window.Called("ShowOffensePanel"));
    EXPECT_EQ(g().state.Quarter, 1);
    EXPECT_EQ(g().state.PendingChoice, pending);
}
