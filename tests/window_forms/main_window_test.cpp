// The start-up on the splash form's OK, the season dialog, Select Season and leaving.
#include "common/league_file.h"
#include "common/lineup_places.h"
#include "game/engine/window_ops.h"
#include "game/window/core/main_menus.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/splash_form.h"
#include "hostile_folders.h"
#include "main_window_fixture.h"
#include "test_files.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

using namespace game_forms;

using platform::Answer;
using platform::DialogKind;
using platform::MessageIcon;

namespace {
const std::string Sample = VUD_DATA "/sample.vud";
const std::string TooManyTeams = VUD_FIXTURES "/window/too_many_teams.vud";

// Menu items and whether each is enabled.
std::map<std::string, bool> MenuStates(MainWindow& w) {
    std::map<std::string, bool> states;
    for (const char* name :
         {"mnuSelectSeason", "mnuNewGame", "mnuOpenGame", "mnuSaveGame", "mnuAutoSeason", "mnuExit",
          "VisLineup", "HomeLineup", "VisStats", "HomeStats", "mnuSummary", "mnuPrint",
          "mnuUpdateStats", "mnuStandings", "mnuLeaders", "mnuCummStats", "mnuGameOptions",
          "mnuTest"})
        states[name] = platform::FindAction(&w, name)->isEnabled();
    return states;
}

// Items usable whether or not a season is read stay true; New, Open, Standings, Leaders and
// cumulative stats follow seasonRead; the items that need a game in play stay false.
std::map<std::string, bool> ExpectedMenus(bool seasonRead) {
    return {{"mnuSelectSeason", true},    {"mnuNewGame", seasonRead},   {"mnuOpenGame", seasonRead},
            {"mnuSaveGame", false},       {"mnuAutoSeason", true},      {"mnuExit", true},
            {"VisLineup", false},         {"HomeLineup", false},        {"VisStats", false},
            {"HomeStats", false},         {"mnuSummary", true},         {"mnuPrint", true},
            {"mnuUpdateStats", false},    {"mnuStandings", seasonRead}, {"mnuLeaders", seasonRead},
            {"mnuCummStats", seasonRead}, {"mnuGameOptions", false},    {"mnuTest", false}};
}
// Chooses the season at start-up or by Select Season and answers OK to the one box that
// follows: that box, or null when not exactly one came.
const platform::ShownDialog* ChooseSeasonAndAnswerABox(MainWindowHarness& h, bool atStartUp,
                                                       const std::string& path) {
    // With 3 dialogs before, success means exactly 5 after: the file dialog, then the box.
    const std::size_t before = h.dialogs.shown().size();
    h.dialogs.ChooseFile(path);
    // Both answers are queued before the call, since the dialogs are shown inside it.
    h.dialogs.AnswerMessage(Answer::Ok);
    if (atStartUp)
        h.window->StartUp();
    else
        h.window->SelectSeason();
    return h.dialogs.shown().size() == before + 2 ? &h.dialogs.shown().back() : nullptr;
}
} // namespace

// The splash's OK runs the start-up: one open-file dialog, then the chosen season is read and the
// window is shown maximised.
TEST_F(MainWindowTest, SplashOkStartsUpWithTheSeasonChosen) {
    const InFolder in(VUD_DATA); // the season in the working folder: nothing to tell
    SplashForm splash(*window);
    splash.show();
    dialogs.ChooseFile(Sample);
    static_cast<QPushButton*>(platform::FindControl(&splash, "OKButton"))->click();

    EXPECT_TRUE(splash.isHidden());
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(window->isMaximized());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogs.shown()[0].filter, "VUD Seasons|*.vud");
    EXPECT_TRUE(dialogs.shown()[0].keepLastName);

    EXPECT_EQ(g().league.NumTeams, 9);
    EXPECT_EQ(MenuStates(*window), ExpectedMenus(true));
    // At start-up the hints go into both the display text and the message; four line breaks make
    // five lines.
    EXPECT_EQ(g().screen.DisplayText, StartUpHints());
    EXPECT_EQ(g().screen.Message, StartUpHints());
    EXPECT_EQ(std::count(g().screen.DisplayText.begin(), g().screen.DisplayText.end(), '\n'), 4);
    EXPECT_NE(g().screen.DisplayText.find("statistics for this eason"), std::string::npos);
    // The label shows the hints with \r\n turned into \n.
    EXPECT_EQ(resultText(),
              QString::fromStdString(StartUpHints()).replace("\r\n", "\n").toStdString());
    // Start-up values; the play panels hidden.
    EXPECT_EQ(g().state.BallPosition, 55);
    EXPECT_EQ(g().options.MaxFG, 40);
    EXPECT_EQ(g().options.PenaltyFrequency, 100);
    EXPECT_EQ(g().options.InjuryChance, 0.03f);
    EXPECT_EQ(g().options.PlayByPlayFile, "play.sav");
    for (const char* name :
         {"fraOffense1", "fraDefense1", "fraDefense2", "fraDefense3", "cmdDefense"})
        EXPECT_FALSE(shown(name)) << name;
    window->hide();
}

// Cancelling the file dialog shows no box and reads nothing, leaving the menus as for no season.
TEST_F(MainWindowTest, CancelledSeasonChangesNothing) {
    const InFolder in(VUD_DATA); // the season in the working folder: nothing to tell
    dialogs.CancelFile();
    window->StartUp();
    EXPECT_EQ(dialogs.shown().size(), 1u); // the dialog alone: no box
    EXPECT_EQ(g().league.NumTeams, 0);
    EXPECT_EQ(g().screen.DisplayText, "");
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(MenuStates(*window), ExpectedMenus(false));

    // Select Season later with a good file shows its own four hints.
    dialogs.ChooseFile(Sample);
    window->SelectSeason();
    EXPECT_EQ(g().league.NumTeams, 9);
    EXPECT_EQ(g().screen.DisplayText, SelectSeasonHints());
    EXPECT_EQ(MenuStates(*window), ExpectedMenus(true));
    window->hide();
}

// A league is set first so the test can see it kept. Both passes run on one fixture: the box at
// start-up has the exclamation icon, the one from Select Season has none, and neither fills the
// display text nor enables New.
TEST_F(MainWindowTest, BadSeasonFileIsToldAndKeepsThePreviousLeague) {
    g().league.LeagueName = "Previous";
    g().league.NumTeams = 1;
    g().league.Teams[1].City = "Old Town";
    for (bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "start-up" : "Select Season");
        const platform::ShownDialog* told =
            ChooseSeasonAndAnswerABox(*this, atStartUp, TooManyTeams);
        ASSERT_NE(told, nullptr);
        const auto& box = *told;
        EXPECT_EQ(box.kind, DialogKind::MessageBox);
        EXPECT_EQ(box.text, "You must select a season.  The season files have a VUD file "
                            "extension (e.g. 2001.VUD)");
        EXPECT_EQ(box.caption, "VIZ Evuzezav uro Durizad");
        EXPECT_EQ(box.icon, atStartUp ? MessageIcon::Exclamation : MessageIcon::None);
        EXPECT_EQ(g().league.LeagueName, "Previous");
        EXPECT_EQ(g().league.NumTeams, 1);
        EXPECT_EQ(g().league.Teams[1].City, "Old Town");
        EXPECT_EQ(g().screen.DisplayText, "");
        EXPECT_FALSE(item("mnuNewGame")->isEnabled());
    }
    window->hide();
}

// The journal the game crashed on at every start, beside the season: at start-up and by Select
// Season the season is read, the journal set aside, and that is told over the window.
TEST_F(MainWindowTest, ASeasonBesideACrashingJournalIsReadAndTheRepairTold) {
    const TempDir dir("vud_crashing_journal");
    std::filesystem::copy_file(Sample, dir.path("sample.vud"));
    const InFolder in(dir.dir);
    for (bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "start-up" : "Select Season");
        // The journal is written again on each pass, since the one before renamed it to .refused.
        const std::string journal = dir.file("vud-files.31999-1.journal", CrashingJournalText());
        const platform::ShownDialog* told =
            ChooseSeasonAndAnswerABox(*this, atStartUp, dir.path("sample.vud"));
        ASSERT_NE(told, nullptr);
        const auto& box = *told;
        EXPECT_NE(
            box.text.find("In the folder \"" + std::filesystem::canonical(dir.dir).string() + "\""),
            std::string::npos)
            << box.text;
        EXPECT_EQ(box.caption, "VIZ Evuzezav uro Durizad");
        EXPECT_EQ(box.owner, "frmVUDMain");
        EXPECT_EQ(g().league.NumTeams, 9);
        EXPECT_EQ(MenuStates(*window), ExpectedMenus(true));
        EXPECT_TRUE(std::filesystem::exists(journal + ".refused"));
        // Removed so the second pass starts without the set-aside file.
        std::filesystem::remove(journal + ".refused");
    }
    window->hide();
}

// A season kept apart from the working folder names its files from the working folder: that is
// told in a box over the window as it is chosen, at start-up and by Select Season, before the
// hints.
TEST_F(MainWindowTest, ASeasonOutsideTheWorkingFolderIsToldAsItIsChosen) {
    // The working folder w3 and the season's folder are siblings, so the league file lies outside
    // the working folder; paths in the text are compared in canonical form.
    const TempDir dir("vud_season_elsewhere");
    std::filesystem::create_directories(dir.dir / "w3");
    std::filesystem::create_directories(dir.dir / "season");
    std::filesystem::copy_file(Sample, dir.dir / "season" / "sample.vud");
    const InFolder in(dir.dir / "w3");
    for (bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "start-up" : "Select Season");
        const platform::ShownDialog* told =
            ChooseSeasonAndAnswerABox(*this, atStartUp, (dir.dir / "season/sample.vud").string());
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->text, "The files this league names are taken from the working folder \"" +
                                  std::filesystem::canonical(dir.dir / "w3").string() +
                                  "\", not from \"" +
                                  std::filesystem::canonical(dir.dir / "season").string() +
                                  "\", where the league file lies.");
        EXPECT_EQ(told->owner, "frmVUDMain");
        EXPECT_EQ(told->icon, MessageIcon::Exclamation);
        EXPECT_EQ(g().league.NumTeams, 9);
        // The box comes before the hints, and the hints are still written: the start-up set or the
        // Select Season set.
        EXPECT_EQ(g().screen.DisplayText, atStartUp ? StartUpHints() : SelectSeasonHints());
    }
    window->hide();
}

// Unlike start-up, Select Season writes its hints only to the display text; three line breaks make
// four lines, and Message keeps its old text.
TEST_F(MainWindowTest, SelectSeasonShowsFourHintsAndKeepsTheMessage) {
    const InFolder in(VUD_DATA); // the season in the working folder: nothing to tell
    g().screen.Message = "the last message";
    g().screen.DisplayText = "what was shown";
    dialogs.ChooseFile(Sample);
    window->SelectSeason();
    EXPECT_EQ(g().screen.DisplayText, SelectSeasonHints());
    EXPECT_EQ(std::count(g().screen.DisplayText.begin(), g().screen.DisplayText.end(), '\n'), 3);
    EXPECT_EQ(g().screen.Message, "the last message");
    EXPECT_EQ(resultText().substr(0, 20), "Use the Game | New m");
}

TEST_F(MainWindowTest, SelectSeasonDuringAGameAsksFirst) {
    const InFolder in(VUD_DATA); // the season in the working folder: nothing to tell
    // Loaded teams in quarter 2 with a score make a game under way.
    auto startGame = [&] {
        g().league.LeagueName = "Running";
        g().league.NumTeams = 2;
        g().team[TeamSide::Visitors].Loaded = true;
        g().team[TeamSide::Visitors].TeamIndex = 2;
        g().team[TeamSide::Home].Loaded = true;
        g().team[TeamSide::Home].TeamIndex = 1;
        g().state.Quarter = 2;
        g().state.Score[TeamSide::Home] = 7;
        ::ShowOffensePanel(g());
    };
    startGame();
    // No: nothing changes.
    dialogs.ChooseFile(Sample);
    dialogs.AnswerMessage(Answer::No);
    window->SelectSeason();
    // The file dialog comes first, then the Yes/No question with No as its default.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(dialogs.shown()[1].caption, "VIZ Evuzezav uro Durizad");
    EXPECT_EQ(g().league.LeagueName, "Running");
    EXPECT_TRUE(g().team[TeamSide::Visitors].Loaded);
    EXPECT_EQ(g().team[TeamSide::Visitors].TeamIndex, 2);
    EXPECT_TRUE(shown("fraOffense1"));

    // Yes: the game ends unwritten, the new season is in.
    dialogs.ChooseFile(Sample);
    dialogs.AnswerMessage(Answer::Yes);
    window->SelectSeason();
    EXPECT_EQ(g().league.NumTeams, 9);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        EXPECT_FALSE(g().team[side].Loaded);
        EXPECT_EQ(g().team[side].TeamIndex, 0);
    }
    EXPECT_EQ(g().state.Score[TeamSide::Home], 0);
    EXPECT_FALSE(shown("fraOffense1"));
    EXPECT_FALSE(item("mnuSaveGame")->isEnabled());
    EXPECT_FALSE(item("VisLineup")->isEnabled());
    EXPECT_EQ(g().screen.DisplayText, SelectSeasonHints());
}

// A game that ended, or one whose teams are chosen but whose coin is not tossed, is no game under
// way: choosing a season asks nothing. It still ends with its season, unwritten.
TEST_F(MainWindowTest, SelectSeasonAfterAGameThatEndedAsksNothing) {
    const InFolder in(VUD_DATA); // the season in the working folder: nothing to tell
    struct Case {
        const char* name;
        int quarter, gameOver;
    };
    // Quarter 4 with the game over, and quarter 0 with teams chosen but still playing.
    const Case cases[] = {{"a game that ended", 4, GameOverState::GameOver},
                          {"a game not begun", 0, GameOverState::Playing}};
    // Counts every dialog shown so far on this fixture; each pass adds only the file dialog.
    std::size_t dialogsShown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            g().team[side].Loaded = true;
            g().team[side].TeamIndex = side;
        }
        g().state.Quarter = c.quarter;
        g().state.GameOverState = c.gameOver;
        g().state.Score[TeamSide::Home] = 7;
        // Enabled by hand, so the check shows Select Season turns them off.
        item("mnuSaveGame")->setEnabled(true);
        item("mnuUpdateStats")->setEnabled(true);
        dialogs.ChooseFile(Sample);
        window->SelectSeason();
        ASSERT_EQ(dialogs.shown().size(), ++dialogsShown); // the file dialog alone
        EXPECT_EQ(g().league.NumTeams, 9);
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            EXPECT_FALSE(g().team[side].Loaded);
            EXPECT_EQ(g().team[side].TeamIndex, 0);
        }
        EXPECT_EQ(g().state.Score[TeamSide::Home], 0);
        EXPECT_EQ(g().state.GameOverState, GameOverState::Playing);
        EXPECT_FALSE(item("mnuSaveGame")->isEnabled());
        EXPECT_FALSE(item("mnuUpdateStats")->isEnabled()); // the old game adds nothing here
    }
}

TEST_F(MainWindowTest, ExitAsksFromTheMenuAndTheTitleBar) {
    // The question is asked both times; only Yes calls quit.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        dialogs.AnswerMessage(answer);
        item("mnuExit")->trigger();
    }
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "Do you really want to exit the program?");
    EXPECT_EQ(dialogs.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(quits, 1);

    MainWindowTest::window->show();
    // A second window with its own quit counter tests the title bar's close, which goes through
    // the same question.
    auto fresh = std::make_unique<MainWindow>(g());
    int freshQuits = 0;
    fresh->quit = [&] { ++freshQuits; };
    fresh->show();
    dialogs.AnswerMessage(Answer::No);
    // On No the close is refused and the window stays shown.
    EXPECT_FALSE(fresh->close()); // the title bar's close asks the same question
    EXPECT_FALSE(fresh->isHidden());
    dialogs.AnswerMessage(Answer::Yes);
    EXPECT_TRUE(fresh->close());
    EXPECT_EQ(freshQuits, 1);
    EXPECT_EQ(dialogs.shown().back().text, "Do you really want to exit the program?");
    window->hide();
}

// With AutoSeason 0 the update runs only after a Yes; with AutoSeason 1 it runs at once, so two
// dialogs are shown in all.
TEST_F(MainWindowTest, UpdateStatisticsAsksUnlessInAutoSeason) {
    int updates = 0;
    window->updateStatistics = [&] { ++updates; };
    dialogs.AnswerMessage(Answer::No);
    item("mnuUpdateStats")->trigger();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(dialogs.shown().back().caption, "Update Statistics");
    EXPECT_EQ(dialogs.shown().back().text, "You are about to add the stats for the current game "
                                           "to the total stats.  Do you wish to continue");
    dialogs.AnswerMessage(Answer::Yes);
    item("mnuUpdateStats")->trigger();
    EXPECT_EQ(updates, 1);
    g().screen.AutoSeason = 1;
    item("mnuUpdateStats")->trigger(); // no question
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(MainWindowTest, LineupsOpenTheirFormOnlyWhenThereIsOne) {
    window->show();
    window->openLineups = nullptr;
    // With no openLineups callback the trigger does nothing at all.
    item("VisLineup")->trigger(); // no lineup form to show: the window stays
    EXPECT_FALSE(window->isHidden());
    int opened = 0;
    window->openLineups = [&] { ++opened; };
    item("HomeLineup")->trigger();
    EXPECT_EQ(opened, 1);
    // Choosing a lineup records the side, calls the callback and hides the window.
    EXPECT_EQ(g().screen.LineupTeam, TeamSide::Home);
    EXPECT_TRUE(window->isHidden());
}

TEST_F(MainWindowTest, AnEngineFailureIsToldAndStopsPlay) {
    ::ShowOffensePanel(g());
    ::EnablePlayButtons(g());
    // An exception thrown from the OK handler is caught by the window, its text told in one box,
    // and play stopped: both panels hidden and the play buttons greyed.
    window->onOk = [] { throw std::out_of_range("TeamSide must be 1 or 2"); };
    control("fraOptions")->show();
    dialogs.AnswerMessage(Answer::Ok);
    static_cast<QPushButton*>(control("cmdOK"))->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("TeamSide must be 1 or 2"), std::string::npos);
    EXPECT_EQ(dialogs.shown()[0].caption, "VIZ Evuzezav uro Durizad");
    EXPECT_FALSE(shown("fraOffense1"));
    EXPECT_FALSE(shown("fraOptions"));
    EXPECT_FALSE(enabled("cmdOPlay", 1));
}

// In quarter 2 a coin click redraws the panels and leaves the quarter and the pending choice as
// they were. The computer plays the home side, which has the ball, so the defence panel shows and
// the options frame goes.
TEST_F(MainWindowTest, CoinClickRedrawsDuringAGameAndNeverRestartsIt) {
    g().state.Quarter = 2;
    g().state.Possession = TeamSide::Home;
    g().options.ComputerRole = ComputerRole::ComputerHome;
    g().state.PendingChoice = PendingChoice::KickChoice;
    g().team[TeamSide::Visitors].DefFormation = 2;
    g().side[TeamSide::Visitors].Coverage = 1;
    control("fraOptions")->show();
    window->ShowPregamePrompt();
    CoinPictureClick(g());
    EXPECT_EQ(g().state.Quarter, 2);
    EXPECT_FALSE(shown("fraOptions"));
    EXPECT_TRUE(shown("fraDefense1"));
    EXPECT_FALSE(shown("fraOffense1"));
    EXPECT_EQ(g().state.PendingChoice, PendingChoice::KickChoice);

    // Now the computer plays the visitors, who defend, so the offence panel shows with usable play
    // buttons.
    g().options.ComputerRole = ComputerRole::ComputerVisitors;
    CoinPictureClick(g());
    EXPECT_TRUE(shown("fraOffense1"));
    EXPECT_TRUE(enabled("cmdOPlay", 2));
    EXPECT_FALSE(shown("fraDefense1"));
}

// Before the kickoff a click on the coin tosses it and starts quarter 1, enables saving and leaves
// a choice pending in the options frame.
TEST_F(MainWindowTest, CoinClickBeforeTheKickoffTossesTheCoin) {
    g().options.ComputerRole = ComputerRole::ComputerHome;
    g().options.KickoffYardLine = 35;
    g().team[TeamSide::Visitors].Loaded = g().team[TeamSide::Home].Loaded = true;
    // Sides of one player who stands in every place: a side with nobody in a place is not played.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& t = g().team[side];
        t.NumPlayers = 1;
        ForEachPlayerPlace(
            [&t](const LineupPlace& p) { t.Lineup.at(p.slot, p.formation, p.unit) = 1; });
    }
    window->ShowPregamePrompt();
    QWidget* coin = control("Image1");
    // Sized so the release at 5,5 falls inside the coin; a release event is sent, not a click.
    coin->resize(40, 40);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), coin->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(coin, &release);
    EXPECT_EQ(g().state.Quarter, 1);
    EXPECT_TRUE(item("mnuSaveGame")->isEnabled());
    EXPECT_TRUE(shown("fraOptions"));
    EXPECT_NE(g().state.PendingChoice, PendingChoice::None);
}

TEST_F(MainWindowTest, ClosingTheSplashDoesWhatItsOkDoes) {
    SplashForm splash(*window);
    splash.show();
    dialogs.CancelFile();
    // With the file dialog cancelled, closing the splash still runs what its OK does: the close is
    // refused, the splash is hidden and the main window shown.
    EXPECT_FALSE(splash.close()); // the splash is hidden by its OK, not destroyed
    EXPECT_TRUE(splash.isHidden());
    EXPECT_FALSE(window->isHidden()); // never no window
    EXPECT_EQ(dialogs.shown().size(), 1u);
    window->hide();
}
