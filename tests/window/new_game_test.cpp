#include "game/engine/ball.h"
#include "game/engine/coin_toss.h"
#include "window_game_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"
#include "game/engine/setup.h"
#include "test_files.h"

#include <gtest/gtest.h>

using namespace window_fixture;

namespace {

struct NewGameTest : ::testing::Test {
    WindowGame w;
    Game& g = w.g;
    void SetUp() override { w.ReadSeason(); }
};

} // namespace

TEST_F(NewGameTest, DefaultsAndTheTeamLists) {
    g.options.ComputerRole = 2;
    g.options.KickoffYardLine = 45;
    g.state.Score[TeamSide::Home] = 9;
    g.tally[TeamSide::Visitors].Penalties = 4;
    g.state.PendingChoice = PendingChoice::AcceptOrDecline; // left by an unfinished game
    g.injury.InjuryWaiting = 1;
    const NewGameFormView form = StartNewGame(g);
    EXPECT_TRUE(form.teamListsEnabled);
    ASSERT_EQ(form.teams.size(), 9u);
    EXPECT_EQ(form.teams[0], "Quillmoor");
    EXPECT_EQ(g.screen.GameOptionsMode, 0);
    EXPECT_EQ(g.options.ComputerRole, 4);
    EXPECT_EQ(g.options.InjuryMode, 2);
    EXPECT_EQ(g.options.KickoffYardLine, 35);
    EXPECT_EQ(g.options.OvertimeRule, 2);
    EXPECT_EQ(g.options.QuotaEnforced[TeamSide::Visitors], 1);
    EXPECT_EQ(g.options.QuotaEnforced[TeamSide::Home], 1);
    EXPECT_EQ(g.options.SoundOn, 1);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.Quarter, 0);
    EXPECT_EQ(g.state.Score[TeamSide::Home], 0);
    EXPECT_EQ(g.tally[TeamSide::Visitors].Penalties, 0);
    EXPECT_EQ(g.team[TeamSide::Home].Color1, 15);
    EXPECT_EQ(g.team[TeamSide::Home].Color2, 0);
    // Nothing of the last game is carried out in this one, and it is not added to the season
    // before it has ended.
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
    EXPECT_EQ(g.injury.InjuryWaiting, 0);
    EXPECT_TRUE(w.recording.Called("EnableCommand(UpdateStats,0)"));

    const NewGameFormView options = OpenGameOptions(g);
    EXPECT_FALSE(options.teamListsEnabled);
    EXPECT_EQ(g.screen.GameOptionsMode, 1);
}

TEST_F(NewGameTest, OptionButtonsStoreTheirValues) {
    ChooseComputerRole(g, 5);
    EXPECT_EQ(g.options.ComputerRole, 4);
    EXPECT_EQ(g.options.SteppedMode, 1);
    ChooseComputerRole(g, 4); // the quick button leaves stepped mode on
    EXPECT_EQ(g.options.SteppedMode, 1);
    ChooseComputerRole(g, 2);
    EXPECT_EQ(g.options.ComputerRole, 2);
    ChooseKickoffYardLine(g, 1);
    EXPECT_EQ(g.options.KickoffYardLine, 45);
    ChooseKickoffYardLine(g, 0);
    EXPECT_EQ(g.options.KickoffYardLine, 35);
    ChooseInjuryMode(g, 1);
    ChooseOvertimeRule(g, 1);
    ChooseQuotaRule(g, TeamSide::Home, 0);
    ChooseSavePlayByPlay(g, 1);
    ChoosePlayByPlayFile(g, "pla");
    EXPECT_EQ(g.options.InjuryMode, 1);
    EXPECT_EQ(g.options.OvertimeRule, 1);
    EXPECT_EQ(g.options.QuotaEnforced[TeamSide::Home], 0);
    EXPECT_EQ(g.options.QuotaEnforced[TeamSide::Visitors], 0);
    EXPECT_EQ(g.options.SavePlayByPlay, 1);
    EXPECT_EQ(g.options.PlayByPlayFile, "pla");
    ChooseLogo(g, TeamSide::Home, "/tmp/other.gif");
    ChooseLogo(g, 3, "/tmp/nobody.gif"); // no side: nothing changes
    EXPECT_EQ(g.team[TeamSide::Home].LogoFile, "/tmp/other.gif");
    EXPECT_EQ(g.team[TeamSide::Visitors].LogoFile, "");
}

// Done needs a team chosen on both sides; then it prepares the coin toss.
TEST_F(NewGameTest, DoneWithBothTeamsShowsTheCoin) {
    StartNewGame(g);
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Visitors, 2));
    EXPECT_EQ(g.team[TeamSide::Visitors].TeamIndex, 3);
    EXPECT_EQ(g.team[TeamSide::Visitors].Name, "Ostrevik");
    const DoneResult first = PressDone(g);
    EXPECT_EQ(first.outcome, DoneOutcome::StayOpen);
    EXPECT_EQ(first.message, "");
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Home, 2)); // the same team on both sides
    w.recording.Clear();
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
    for (const char* call : {"ShowCoinPicture(BeforeToss)", "EnableCommand(GameOptions,1)",
                             "EnableCommand(SaveGame,1)", "EnableCommand(TestSetup,1)",
                             "RefreshScoreboard", "ShowPregamePrompt"})
        EXPECT_TRUE(w.recording.Called(call)) << call;
    EXPECT_EQ(g.screen.DisplayText,
              "Change lineups using the Lineups menu or click on the coin to start the game");
}

// After a finished game New Game zeroes the players: Done waits until both teams have been
// read again, so that no game is played (or saved) with zeroed rosters.
TEST_F(NewGameTest, DoneAfterAFinishedGameWaitsForTheTeamsToBeReadAgain) {
    w.NewGame(0, 1, 4, 5);
    CoinToss(g); // the computer plays the whole game
    ASSERT_EQ(g.state.GameOverState, GameOverState::GameOver);
    // The visitors' team file, as a copy that a save would overwrite.
    TempDir tmp("vud_new_game_zeroed");
    const std::string file = tmp.file("visitors.tm", Slurp(g.league.Teams[1].TeamFile));
    g.league.Teams[1].TeamFile = file;
    StartNewGame(g);
    EXPECT_EQ(g.state.GameOverState, GameOverState::Playing);
    EXPECT_EQ(g.team[TeamSide::Visitors].TeamIndex, 1);
    EXPECT_FALSE(g.team[TeamSide::Visitors].Loaded);
    // The zeroed roster is never saved over its team file.
    const std::string saved = Slurp(file);
    g.screen.LineupTeam = TeamSide::Visitors;
    EXPECT_FALSE(SaveTeamFile(g));
    EXPECT_EQ(Slurp(file), saved);
    DoneResult done = PressDone(g);
    EXPECT_EQ(done.outcome, DoneOutcome::StayOpen);
    EXPECT_EQ(done.message, "Choose the visiting team again: its team file is not loaded.");
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Visitors, 0));
    done = PressDone(g);
    EXPECT_EQ(done.message, "Choose the home team again: its team file is not loaded.");
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Home, 1));
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
    EXPECT_GT(g.team[TeamSide::Home].Players[1].num(PF::Rating1), 0.0f);

    // An unfinished game keeps its teams: Done starts with them.
    StartNewGame(g);
    EXPECT_TRUE(g.team[TeamSide::Home].Loaded);
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
}

TEST_F(NewGameTest, ATeamFileThatDoesNotReadMustBeChosenAgain) {
    TempDir tmp("vud_new_game_bad_team");
    g.league.Teams[4].TeamFile = tmp.file("short.tm", " 40\r\nAlden\r\n");
    StartNewGame(g);
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Visitors, 0));
    std::string error;
    EXPECT_FALSE(ChooseTeam(g, TeamSide::Home, 3, &error));
    EXPECT_NE(error.find("short.tm"), std::string::npos) << error;
    const DoneResult done = PressDone(g);
    EXPECT_EQ(done.outcome, DoneOutcome::StayOpen);
    EXPECT_NE(done.message, "");
    EXPECT_TRUE(ChooseTeam(g, TeamSide::Home, 4));
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
}

TEST_F(NewGameTest, DoneRefusesASideWithAnEmptyPlaceAndNamesIt) {
    TempDir tmp("vud_new_game_empty_place");
    const std::string original = g.league.Teams[4].TeamFile;
    auto team = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile(original, *team, &error)) << error;
    // The team cut to its first 29 players by hand, its lineups left as they were.
    team->NumPlayers = 29;
    const std::string places = EmptyNeededPlacesText(*team);
    ASSERT_NE(places, "");
    g.league.Teams[4].TeamFile = tmp.file("cut.tm", FormatTeamFile(*team));
    StartNewGame(g);
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Visitors, 0));
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Home, 3, &error)) << error; // it reads
    const DoneResult done = PressDone(g);
    EXPECT_EQ(done.outcome, DoneOutcome::StayOpen);
    // Every place the cut emptied is named at once.
    EXPECT_EQ(done.message, g.league.Teams[4].City + " cannot play: " + places +
                                "\nFill them in the league manager.");
    EXPECT_FALSE(w.recording.Called("ShowCoinPicture(BeforeToss)"));
    // The whole team again: the game can start.
    g.league.Teams[4].TeamFile = original;
    ASSERT_TRUE(ChooseTeam(g, TeamSide::Home, 3));
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
}

// Game Options hands a game to the computer only while it is under way: before the coin toss
// the coin starts it, after the end there is nothing to play.
TEST_F(NewGameTest, GameOptionsBeforeTheTossOnlyReturns) {
    w.NewGame(0, 1, 1, 9);
    w.recording.Clear();
    OpenGameOptions(g);
    ChooseComputerRole(g, 4);
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::Returned);
    EXPECT_EQ(g.state.Quarter, 0);
    EXPECT_TRUE(w.recording.calls.empty());
    CoinToss(g);
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver);
    OpenGameOptions(g);
    ChooseComputerRole(g, 1);
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::Returned);
}

// Game Options giving the human the side that has the ball: its offence panel comes back in
// place of the defence panel, so the game can go on.
TEST_F(NewGameTest, GameOptionsPanelsFollowTheNewRoles) {
    w.NewGame(0, 1, 1, 9);
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 200;
    g.state.Possession = TeamSide::Visitors;
    g.state.BallPosition = 40;
    ComputeYardsToGoal(g);
    g.state.PendingChoice = PendingChoice::None;
    ApplyPanelRule(g);
    ASSERT_TRUE(w.panels.defenseVisible);
    OpenGameOptions(g);
    ChooseComputerRole(g, 2);
    EXPECT_EQ(PressDone(g).outcome, DoneOutcome::Returned);
    EXPECT_FALSE(w.panels.defenseVisible);
    EXPECT_TRUE(HumanMayCallPlay(g));
    EXPECT_TRUE(w.panels.playTypeButtonsEnabled);
}

// New Game over a game that did not end: nothing of it goes into the new game, whether the
// new game keeps its teams (Done without choosing) or plays two others. At the coin toss every
// figure is 0: scores, statistics, counters, injuries, the scoring log, the open decision.
TEST_F(NewGameTest, AGameThatDidNotEndLeavesNothingInTheNext) {
    struct Case {
        const char* name;
        int visitors, home; // list positions; -1 keeps the teams loaded
    };
    const Case cases[] = {{"two other teams", 4, 6}, {"the same teams", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowGame game;
        game.ReadSeason();
        Game& old = game.g;
        game.NewGame(0, 1, 2, 71);
        Clicker person(game, 71);
        for (int i = 0; i < 400 && old.state.ScoringPlays < 2 && person.Step(); ++i) {
        }
        ASSERT_EQ(old.state.GameOverState, GameOverState::Playing);
        // An injury of the old game on a row both teams use.
        old.side[TeamSide::Visitors].GamesInjured[5] = 2;
        old.side[TeamSide::Home].GamesInjured[5] = 1;
        const GameFigures before = FiguresOf(old);
        ASSERT_GT(before.stats, 0);
        ASSERT_GT(before.scoringPlays, 0);

        StartNewGame(old);
        if (c.visitors >= 0) {
            ASSERT_TRUE(ChooseTeam(old, TeamSide::Visitors, c.visitors));
            ASSERT_TRUE(ChooseTeam(old, TeamSide::Home, c.home));
        }
        ChooseComputerRole(old, 2);
        ASSERT_EQ(PressDone(old).outcome, DoneOutcome::ReadyForCoinToss);
        CoinToss(old);
        ASSERT_EQ(game.recording.atToss.size(), 2u);
        EXPECT_EQ(game.recording.atToss[1], GameFigures{}) << game.recording.atToss[1];
        // The new game is played from there by the person, to its end.
        person.PlayOut();
        EXPECT_EQ(old.state.GameOverState, GameOverState::GameOver);
        for (int side : {TeamSide::Visitors, TeamSide::Home})
            EXPECT_EQ(LoggedPoints(old, side), old.state.Score[side]);
    }
}

// Shotgun is what the human set for one game: New Game after a game played in shotgun, ended or
// not, starts without it, with the same teams chosen again or kept.
TEST_F(NewGameTest, ANewGameStartsWithoutTheShotgunOfTheLast) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after a game that ended" : "over a game under way");
        WindowGame game;
        game.ReadSeason();
        Game& old = game.g;
        game.NewGame(0, 1, 2, 31); // the human plays the visitors
        Clicker person(game, 31);
        for (int i = 0; i < 2000 && old.side[TeamSide::Visitors].Shotgun == 0 && person.Step(); ++i)
            if (HumanMayCallPlay(old)) ClickShotgun(old, 1);
        ASSERT_EQ(old.side[TeamSide::Visitors].Shotgun, 1);
        for (int i = 0; i < 60 && person.Step(); ++i) {
        }
        if (ended) person.PlayOut();
        ASSERT_EQ(old.state.GameOverState == GameOverState::GameOver, ended);
        ASSERT_EQ(old.side[TeamSide::Visitors].Shotgun, 1);

        StartNewGame(old);
        if (ended) { // the finished game's teams are chosen again
            ASSERT_TRUE(ChooseTeam(old, TeamSide::Visitors, 0));
            ASSERT_TRUE(ChooseTeam(old, TeamSide::Home, 1));
        }
        ChooseComputerRole(old, 2);
        ASSERT_EQ(PressDone(old).outcome, DoneOutcome::ReadyForCoinToss);
        CoinToss(old);
        ASSERT_EQ(game.recording.atToss.size(), 2u);
        EXPECT_EQ(game.recording.atToss[1], GameFigures{}) << game.recording.atToss[1];
        EXPECT_EQ(old.side[TeamSide::Visitors].Shotgun, 0);
    }
}
