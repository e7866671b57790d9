// Whole games played through the main window's controls: New Game, the coin, the panels, the
// player labels, the play buttons and every posted decision through optOffense and cmdOK.
#include "game/window/forms/game_lineups_form.h"
#include "game/window/forms/test_form.h"
#include "game_window_fixture.h"

#include <QLineEdit>

using namespace game_forms;

using namespace game_window;
using window_fixture::LoggedPoints;

namespace {

struct Outcome {
    int visitors = 0, home = 0, scoringPlays = 0, oks = 0, plays = 0, lineups = 0;
    bool operator==(const Outcome&) const = default;
};

void ExpectScoreIsTheLog(const Game& g) {
    if (g.state.ScoringPlays >= ScoringLogRows) return;
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], LoggedPoints(g, TeamSide::Visitors));
    EXPECT_EQ(g.state.Score[TeamSide::Home], LoggedPoints(g, TeamSide::Home));
}

// What the window shows once a game has ended.
void ExpectGameOverOnScreen(GameWindow& w) {
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(w.shown("lblVisButton", i));
        EXPECT_FALSE(w.shown("lblHomeButton", i));
    }
    EXPECT_TRUE(w.item("mnuUpdateStats")->isEnabled());
    EXPECT_EQ(w.text("VPtsLabel"), std::to_string(w.g().state.Score[TeamSide::Visitors]));
    EXPECT_EQ(w.text("HPtsLabel"), std::to_string(w.g().state.Score[TeamSide::Home]));
}

Outcome PlayWholeGame(int roleButton, std::uint64_t seed, bool lineupForm,
                      float injuryChance = 0.03f) {
    GameWindow w;
    w.ReadSeason();
    w.g().options.InjuryChance = injuryChance;
    int lineupsOpened = 0;
    // Either a counting stand-in for the lineup form, or none at all.
    if (lineupForm)
        w.window->openLineups = [&] { ++lineupsOpened; };
    else
        w.window->openLineups = nullptr;
    w.NewGame(0, 1, roleButton, seed);
    EXPECT_TRUE(w.shown("Image1"));
    EXPECT_EQ(w.text("lblVisitorName"), w.g().team[TeamSide::Visitors].Name);
    WindowPlayer person(w, static_cast<std::uint32_t>(seed) * 7 + 3);
    person.PlayOut();
    const Game& g = w.g();
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver) << "seed " << seed;
    ExpectScoreIsTheLog(g);
    ExpectGameOverOnScreen(w);
    EXPECT_EQ(person.lineups, lineupsOpened);
    EXPECT_GT(person.oks, 0);
    EXPECT_GT(person.plays, 10);
    return {g.state.Score[TeamSide::Visitors],
            g.state.Score[TeamSide::Home],
            g.state.ScoringPlays,
            person.oks,
            person.plays,
            person.lineups};
}

} // namespace

// The human calls the visitors' offence and defends against the computer's home offence, the
// injured player's lineup opened through the main window's seam; the same seed replays the
// same game.
TEST(PlayInTheWindow, AWholeGameWithAHumanOffenseIsReplayable) {
    const Outcome first = PlayWholeGame(2, 20261216, true);
    if (testing::Test::HasFailure()) return;
    EXPECT_EQ(PlayWholeGame(2, 20261216, true), first);
    EXPECT_GT(first.visitors + first.home, 0);
}

// The home side and both offences for the human, injuries frequent: the injured side's lineup
// opens and the game goes on when it is left; with no lineup form the injury's OK goes on with
// the game at once.
TEST(PlayInTheWindow, OtherHumanRolesPlayToTheEnd) {
    for (int role : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "role " << role);
        const bool lineupForm = role == 1;
        const Outcome o =
            PlayWholeGame(role, 7000 + static_cast<std::uint64_t>(role), lineupForm, 1.0f);
        if (testing::Test::HasFailure()) return;
        if (lineupForm) {
            EXPECT_GT(o.lineups, 0);
        }
    }
}

// Game Options, "Computer plays both teams (quick)" and Done in the middle of a game: the
// computer answers what is open and plays the game out inside Done.
TEST(PlayInTheWindow, TheComputerTakesOverFromGameOptions) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(2, 3, 1, 4711);
    WindowPlayer person(w, 5);
    Game& g = w.g();
    for (int i = 0; i < 20000 && g.state.Quarter < 2; ++i) ASSERT_TRUE(person.Step());
    // Stop with a decision of the human's open when one comes soon.
    for (int i = 0; i < 200 && !w.usable("fraOptions"); ++i) ASSERT_TRUE(person.Step());
    const PendingChoice open = g.state.PendingChoice;

    w.item("mnuGameOptions")->trigger();
    ASSERT_FALSE(w.newGameForm()->isHidden());
    EXPECT_FALSE(w.formControl("comVisitor")->isEnabled());
    EXPECT_FALSE(w.formControl("comHome")->isEnabled());
    w.formControl<QRadioButton>("optComputerRole", 4)->click();
    w.formControl<QPushButton>("PlayGameButton")->click();

    EXPECT_TRUE(w.newGameForm()->isHidden());
    EXPECT_FALSE(w.window->isHidden());
    EXPECT_EQ(g.options.ComputerRole, ComputerRole::ComputerBoth);
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver) << "open choice " << open;
    ExpectScoreIsTheLog(g);
    ExpectGameOverOnScreen(w);
    // Game Options after the end only returns.
    w.item("mnuGameOptions")->trigger();
    w.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_TRUE(w.newGameForm()->isHidden());
}

namespace {
// Answers every message box with OK and counts them: the stepped mode's pauses.
class PauseAnswers : public platform::Dialogs {
  public:
    int pauses = 0;
    platform::Answer MessageBox(const std::string& text, const std::string& caption,
                                platform::MessageButtons, platform::MessageIcon) override {
        EXPECT_EQ(caption, "Computer playing both teams") << text;
        EXPECT_TRUE(owner() && owner()->window()->objectName() == "frmVUDMain") << text;
        ++pauses;
        return platform::Answer::Ok;
    }
    std::size_t ChoiceBox(const std::string& text, const std::string&,
                          const std::vector<std::string>& buttons) override {
        ADD_FAILURE() << "a box of buttons: " << text;
        return buttons.empty() ? 0 : buttons.size() - 1;
    }
    std::string Prompt(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE() << "a prompt";
        return "";
    }
    std::optional<std::string> OpenFile(const platform::OpenFileRequest&) override {
        ADD_FAILURE() << "a file dialog";
        return std::nullopt;
    }
    bool PrintDialog(QPrinter&) override {
        ADD_FAILURE() << "a print dialog";
        return false;
    }
};
} // namespace

// "Computer plays both teams (stepped)" from New Game: the coin plays the whole game, pausing
// in a message box after every snap.
TEST(PlayInTheWindow, TheSteppedComputerGamePausesAfterEverySnap) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(4, 5, 5, 99);
    EXPECT_EQ(w.g().options.SteppedMode, 1);
    PauseAnswers answers;
    platform::ScopedDialogs scope(answers);
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    EXPECT_GT(answers.pauses, 100);
    ExpectScoreIsTheLog(w.g());
}

// Whole games in which the person also does, now and then, what a user does between snaps:
// Save Game and Open Game, a lineup form opened and left, the test form opened and left, a
// click on the logo; the injured side's lineup is left through the real form's Exit. Every
// role's game goes on to its end.
TEST(PlayInTheWindow, GamesGoOnThroughTheOtherFormsAndASavedGame) {
    for (int role : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "role " << role);
        GameWindow w;
        w.ReadSeason();
        w.g().options.InjuryChance = 0.3f;
        w.NewGame(role, role + 3, role, 40 + static_cast<std::uint64_t>(role));
        WindowPlayer person(w, 13u * static_cast<std::uint32_t>(role));
        auto* lineups = w.window->findChild<LineupsForm*>("frmLineups");
        auto* test = w.window->findChild<TestForm*>("frmVUDTest");
        ASSERT_NE(lineups, nullptr);
        ASSERT_NE(test, nullptr);
        std::mt19937 aside(static_cast<std::uint32_t>(role));
        const Game& g = w.g();
        for (int step = 0; step < 20000 && g.state.GameOverState != GameOverState::GameOver;
             ++step) {
            if (w.window->isHidden()) {
                ASSERT_FALSE(lineups->isHidden()) << "no window to go on with";
                platform::FindControl<QPushButton>(lineups, "cmdExit")->click();
                QApplication::processEvents();
                ASSERT_FALSE(w.window->isHidden()) << "the lineup form cannot be left";
                continue;
            }
            if (g.state.Quarter > 0) {
                switch (aside() % 40) {
                case 0:
                    w.item("mnuSaveGame")->trigger();
                    // The game under way is the file's now: Open Game loses nothing, asks
                    // nothing.
                    w.item("mnuOpenGame")->trigger();
                    break;
                case 1:
                    w.item(aside() % 2 ? "VisLineup" : "HomeLineup")->trigger();
                    QApplication::processEvents();
                    continue;
                case 2:
                    w.item("mnuTest")->trigger();
                    platform::FindControl<QPushButton>(test, "ExitTestButton")->click();
                    break;
                case 3:
                    ClickWidget(w.control("Image1"));
                    break;
                }
                QApplication::processEvents();
            }
            ASSERT_TRUE(person.Step());
        }
        EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver);
        ExpectScoreIsTheLog(g);
        EXPECT_EQ(w.dialogs.shown().size(), 1u) << w.dialogs.shown().back().text;
    }
}

// After the end of the game a click on the logo redraws the scoreboard and nothing more: no
// play panel and no player label comes back that could not be used.
TEST(PlayInTheWindow, TheLogoAfterTheGameShowsNoPanel) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 77);
    WindowPlayer person(w, 77);
    person.PlayOut();
    const Game& g = w.g();
    ASSERT_EQ(g.state.GameOverState, GameOverState::GameOver);
    const int quarter = g.state.Quarter, seconds = g.state.QuarterSeconds;
    ClickWidget(w.control("Image1"));
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions", "cmdDefense"})
        EXPECT_FALSE(w.shown(panel)) << panel;
    ExpectGameOverOnScreen(w);
    EXPECT_EQ(g.state.Quarter, quarter);
    EXPECT_EQ(g.state.QuarterSeconds, seconds);
}

// The test form left open while another season ends the game: its Team box can no longer
// bring back a play panel, so no play runs with the reset teams.
TEST(PlayInTheWindow, TheTestFormCannotRestartAGameAnotherSeasonEnded) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 5);
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 5);
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(person.Step());
    w.item("mnuTest")->trigger();
    auto* test = w.window->findChild<TestForm*>("frmVUDTest");
    ASSERT_NE(test, nullptr);
    w.dialogs.ChooseFile(w.folder.path("sample.vud"));
    w.dialogs.AnswerMessage(platform::Answer::Yes);
    w.window->SelectSeason();
    ASSERT_FALSE(w.g().team[TeamSide::Visitors].Loaded);
    platform::FindControl<QLineEdit>(test, "txtChangeQuarter")->setText("2");
    for (const char* team : {"1", "2"}) {
        platform::FindControl<QLineEdit>(test, "txtChangeTeam")->setText(team);
        for (const char* panel : {"fraOffense1", "fraDefense1", "cmdDefense"})
            EXPECT_FALSE(w.shown(panel)) << panel << " after Team " << team;
    }
    platform::FindControl<QPushButton>(test, "ExitTestButton")->click();
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
}

// A play-by-play file that cannot be written: the first snap turns saving off and the window
// tells why once, over the main window; the game goes on.
TEST(PlayInTheWindow, APlayByPlayFileThatCannotBeWrittenIsToldOnce) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(2, 3, 1, 31);
    Game& g = w.g();
    g.options.SavePlayByPlay = 1;
    g.options.PlayByPlayFile = "/dev/full";
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    WindowPlayer person(w, 9);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(person.Step());
    ASSERT_EQ(w.dialogs.shown().size(), 2u); // the season, then the failure
    const auto& told = w.dialogs.shown()[1];
    EXPECT_NE(told.text.find("\"/dev/full\" cannot be written: No space left on device"),
              std::string::npos)
        << told.text;
    EXPECT_NE(told.text.find("Saving the play-by-play is turned off."), std::string::npos);
    EXPECT_EQ(told.owner, "frmVUDMain");
    EXPECT_EQ(g.options.SavePlayByPlay, 0);
    EXPECT_TRUE(g.logFailure.empty());
}
