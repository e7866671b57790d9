// frmNewGame: its design, the values its controls store, Done, Game Options and the logos.
#include "game/window/forms/new_game_form_table.h"
#include "game_window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace game_forms;

using namespace game_window;
using platform::Answer;
using platform::DialogKind;

TEST(NewGameFormDesign, ShowsTheDesignedChoices) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    QWidget* form = w.newGameForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "VUD Riradevi Simulator");
    EXPECT_TRUE(w.window->isHidden());
    const struct {
        const char* name;
        int index;
        const char* caption;
    } captions[] = {{"optComputerRole", 1, "Computer plays Visitors, Human plays Home"},
                    {"optComputerRole", 2, "Computer plays home, Human plays Visitors"},
                    {"optComputerRole", 3, "Human controls offense for both teams"},
                    {"optComputerRole", 4, "Computer plays both teams (quick)"},
                    {"optComputerRole", 5, "Computer plays both teams (stepped)"},
                    {"Injury", 0, "No Injuries"},
                    {"Injury", 1, "Injuries Reported"},
                    {"Injury", 2, "Injuries Enforced"},
                    {"KOYdLine", 0, "KO from 35"},
                    {"KOYdLine", 1, "KO from 45"},
                    {"optOvertime", 1, "No Overtime"},
                    {"optOvertime", 2, "Play Overtime"},
                    {"chkVQuotaRule", platform::NoIndex, "Visitors"},
                    {"chkHQuotaRule", platform::NoIndex, "Home"},
                    {"chkSound", platform::NoIndex, "Sound"},
                    {"chkSavePlay", platform::NoIndex, "Save Play by Play"},
                    {"PlayGameButton", platform::NoIndex, "&Done"},
                    {"cmdChangeVisLogo", platform::NoIndex, "Change Logo"}};
    for (const auto& c : captions)
        EXPECT_EQ(w.formControl<QAbstractButton>(c.name, c.index)->text().toStdString(), c.caption)
            << c.name << "(" << c.index << ")";
    // Selected when the form is first created.
    for (auto [name, index] : {std::pair{"optComputerRole", 4}, std::pair{"Injury", 2},
                               std::pair{"KOYdLine", 0}, std::pair{"optOvertime", 2}})
        EXPECT_TRUE(w.formControl<QRadioButton>(name, index)->isChecked()) << name;
    for (const char* box : {"chkVQuotaRule", "chkHQuotaRule", "chkSound"})
        EXPECT_TRUE(w.formControl<QCheckBox>(box)->isChecked()) << box;
    EXPECT_FALSE(w.formControl<QCheckBox>("chkSavePlay")->isChecked());
    EXPECT_EQ(w.formControl<QLineEdit>("txtSavePlay")->text(), "play.sav");
    // Both lists hold the season's cities, none chosen.
    for (const char* name : {"comVisitor", "comHome"}) {
        auto* list = w.formControl<QComboBox>(name);
        ASSERT_EQ(list->count(), 9) << name;
        EXPECT_EQ(list->itemText(0).toStdString(), w.g().league.Teams[1].City);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_TRUE(list->isEnabled());
    }
}

// Each control stores its value the moment it is clicked.
TEST(NewGameForm, ControlsStoreTheirValues) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    const GameOptions& o = w.g().options;
    const struct {
        const char* name;
        int index;
        std::function<int()> stored;
        int expected;
    } cases[] = {
        {"optComputerRole", 1, [&] { return o.ComputerRole; }, 1},
        {"optComputerRole", 5, [&] { return o.ComputerRole * 10 + o.SteppedMode; }, 41},
        {"optComputerRole", 4, [&] { return o.ComputerRole * 10 + o.SteppedMode; }, 41},
        {"optComputerRole", 3, [&] { return o.ComputerRole; }, 3},
        {"Injury", 0, [&] { return o.InjuryMode; }, 0},
        {"Injury", 1, [&] { return o.InjuryMode; }, 1},
        {"KOYdLine", 1, [&] { return o.KickoffYardLine; }, 45},
        {"KOYdLine", 0, [&] { return o.KickoffYardLine; }, 35},
        {"optOvertime", 1, [&] { return o.OvertimeRule; }, 1},
        {"chkVQuotaRule", platform::NoIndex, [&] { return o.QuotaEnforced[TeamSide::Visitors]; },
         0},
        {"chkHQuotaRule", platform::NoIndex, [&] { return o.QuotaEnforced[TeamSide::Home]; }, 0},
        {"chkSound", platform::NoIndex, [&] { return o.SoundOn; }, 0},
        {"chkSavePlay", platform::NoIndex, [&] { return o.SavePlayByPlay; }, 1},
    };
    for (const auto& c : cases) {
        w.formControl<QAbstractButton>(c.name, c.index)->click();
        EXPECT_EQ(c.stored(), c.expected) << c.name << "(" << c.index << ")";
    }
    auto* file = w.formControl<QLineEdit>("txtSavePlay");
    file->setText("pl");
    emit file->textEdited("pl"); // a keystroke: the partly typed name is stored too
    EXPECT_EQ(o.PlayByPlayFile, "pl");
}

// Done waits for both teams; then the main window shows the coin, the names and the logos.
TEST(NewGameForm, DoneNeedsBothTeams) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    auto* visitors = w.formControl<QComboBox>("comVisitor");
    visitors->setCurrentIndex(2);
    emit visitors->activated(2);
    EXPECT_FALSE(w.formControl<QLabel>("imgVis")->pixmap().isNull());
    w.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_FALSE(w.newGameForm()->isHidden()); // silently
    EXPECT_TRUE(w.window->isHidden());
    EXPECT_EQ(w.dialogs.shown().size(), 1u);

    auto* home = w.formControl<QComboBox>("comHome");
    home->setCurrentIndex(2); // the same team on both sides
    emit home->activated(2);
    w.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_TRUE(w.newGameForm()->isHidden());
    EXPECT_FALSE(w.window->isHidden());
    EXPECT_TRUE(w.shown("Image1"));
    EXPECT_TRUE(w.shown("VisImage"));
    EXPECT_TRUE(w.shown("HomeImage"));
    const std::string city = w.g().league.Teams[3].City;
    EXPECT_EQ(w.g().team[TeamSide::Visitors].TeamIndex, 3);
    EXPECT_EQ(w.text("lblHomeName"), w.g().team[TeamSide::Home].Name);
    EXPECT_EQ(w.text("lblVisitorName"), w.g().team[TeamSide::Visitors].Name);
    EXPECT_NE(w.text("lblPlayResult").find("click on the coin to start the game"),
              std::string::npos);
    for (const char* item : {"mnuTest", "mnuGameOptions", "mnuSaveGame", "VisStats", "HomeStats",
                             "VisLineup", "HomeLineup"})
        EXPECT_TRUE(w.item(item)->isEnabled()) << item;
    EXPECT_FALSE(w.item("mnuUpdateStats")->isEnabled());
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
}

// A team file that does not read is told; the side must be chosen again before Done starts.
TEST(NewGameForm, ATeamFileThatDoesNotReadIsTold) {
    GameWindow w;
    w.ReadSeason();
    w.folder.file(w.g().league.Teams[2].TeamFile, "3\r\nnot a team\r\n");
    w.item("mnuNewGame")->trigger();
    w.dialogs.AnswerMessage(Answer::Ok);
    for (auto [name, index] : {std::pair{"comVisitor", 1}, std::pair{"comHome", 0}}) {
        auto* list = w.formControl<QComboBox>(name);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    ASSERT_EQ(w.dialogs.shown().size(), 2u);
    EXPECT_NE(w.dialogs.shown()[1].text.find(w.g().league.Teams[2].TeamFile), std::string::npos)
        << w.dialogs.shown()[1].text;
    EXPECT_TRUE(w.formControl<QLabel>("imgVis")->pixmap().isNull());
    w.dialogs.AnswerMessage(Answer::Ok);
    w.formControl<QPushButton>("PlayGameButton")->click();
    ASSERT_EQ(w.dialogs.shown().size(), 3u);
    EXPECT_NE(w.dialogs.shown()[2].text.find("Choose the visiting team again"), std::string::npos);
    EXPECT_FALSE(w.newGameForm()->isHidden());
}

// Game Options: the lists disabled, the controls as they were left; Done returns to the game.
TEST(NewGameForm, GameOptionsKeepsTheGame) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 1, 3);
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 1);
    for (int i = 0; i < 500 && w.g().state.Quarter < 2; ++i) ASSERT_TRUE(person.Step());
    const GameState before = w.g().state;
    w.item("mnuGameOptions")->trigger();
    EXPECT_TRUE(w.window->isHidden());
    EXPECT_FALSE(w.formControl("comHome")->isEnabled());
    EXPECT_TRUE(w.formControl<QRadioButton>("optComputerRole", 1)->isChecked());
    w.formControl<QRadioButton>("KOYdLine", 1)->click();
    w.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_FALSE(w.window->isHidden());
    EXPECT_EQ(w.g().options.KickoffYardLine, 45);
    EXPECT_EQ(w.g().state.Score[TeamSide::Visitors], before.Score[TeamSide::Visitors]);
    EXPECT_EQ(w.g().state.Score[TeamSide::Home], before.Score[TeamSide::Home]);
    EXPECT_EQ(w.g().state.QuarterSeconds, before.QuarterSeconds);
    // The game goes on from the window.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(person.Step());
}

// Change Logo: a cancel changes nothing; a picture is shown and used; a file that is no
// picture is stored but leaves the box as it was.
TEST(NewGameForm, ChangeLogo) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    auto* box = w.formControl<QLabel>("imgHome");
    w.dialogs.CancelFile();
    w.formControl<QPushButton>("cmdChangeHomeLogo")->click();
    EXPECT_EQ(w.g().team[TeamSide::Home].LogoFile, "");
    ASSERT_EQ(w.dialogs.shown().size(), 2u);
    EXPECT_EQ(w.dialogs.shown()[1].filter, "GIF Images|*.gif|JPEG Images|*.jpg");
    EXPECT_FALSE(w.dialogs.shown()[1].keepLastName);

    w.dialogs.ChooseFile(w.folder.path("kivlogo.jpg"));
    w.formControl<QPushButton>("cmdChangeHomeLogo")->click();
    EXPECT_EQ(w.g().team[TeamSide::Home].LogoFile, w.folder.path("kivlogo.jpg"));
    const qint64 shown = box->pixmap().cacheKey();
    EXPECT_FALSE(box->pixmap().isNull());

    w.dialogs.ChooseFile(w.folder.path("Game.dat"));
    w.formControl<QPushButton>("cmdChangeHomeLogo")->click();
    EXPECT_EQ(w.g().team[TeamSide::Home].LogoFile, w.folder.path("Game.dat"));
    EXPECT_EQ(box->pixmap().cacheKey(), shown);
}

// Cancel in a logo's file dialog changes nothing and leaves the form open: after New Game, and
// in Game Options with the computer chosen for both sides (whose Done would hand it the game).
// The file dialog opens over the form. Scripted first, then the Qt dialog itself in the event
// loop, the form never clicked.
TEST(NewGameForm, CancelInTheLogoDialogLeavesTheFormOpen) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 1, 3);
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 1);
    for (int i = 0; i < 500 && w.g().state.Quarter < 1; ++i) ASSERT_TRUE(person.Step());
    for (const char* menu : {"mnuGameOptions", "mnuNewGame"}) {
        SCOPED_TRACE(menu);
        const bool options = std::string(menu) == "mnuGameOptions";
        // New Game asks first: the game the computer played out is not yet added.
        if (!options) w.dialogs.AnswerMessage(platform::Answer::Yes);
        w.item(menu)->trigger();
        if (options) w.formControl<QRadioButton>("optComputerRole", 4)->click();
        const GameState before = w.g().state;
        const GameOptions chosen = w.g().options;
        const std::string logo = w.g().team[TeamSide::Visitors].LogoFile;
        const auto expectUnchanged = [&] {
            EXPECT_FALSE(w.newGameForm()->isHidden());
            EXPECT_TRUE(w.window->isHidden());
            EXPECT_EQ(w.g().team[TeamSide::Visitors].LogoFile, logo);
            EXPECT_EQ(w.g().options.ComputerRole, chosen.ComputerRole);
            EXPECT_EQ(w.g().state.QuarterSeconds, before.QuarterSeconds);
            EXPECT_EQ(w.g().state.Quarter, before.Quarter);
            EXPECT_EQ(w.g().state.GameOverState, before.GameOverState);
            EXPECT_EQ(w.g().screen.GameOptionsMode, options ? 1 : 0);
        };
        w.dialogs.CancelFile();
        w.formControl<QPushButton>("cmdChangeVisLogo")->click();
        ASSERT_EQ(w.dialogs.shown().back().kind, DialogKind::OpenFile);
        EXPECT_EQ(w.dialogs.shown().back().owner, "frmNewGame");
        expectUnchanged();

        const QtDialogsRun run =
            RunWithQtDialogs([&] { w.formControl<QPushButton>("cmdChangeVisLogo")->click(); },
                             [](QDialog& dialog) { dialog.reject(); });
        EXPECT_EQ(run.dialogs, 1);
        EXPECT_EQ(run.quits, 0) << "the program would have ended";
        ASSERT_EQ(run.parents.size(), 1u);
        EXPECT_EQ(run.parents[0], w.newGameForm());
        expectUnchanged();
        if (!options) break;
        // Done itself hands the game to the computer, which plays it out.
        w.formControl<QPushButton>("PlayGameButton")->click();
        EXPECT_FALSE(w.window->isHidden());
        EXPECT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    }
}

// Closing the form goes back to the main window: there is always a window.
TEST(NewGameForm, ClosingReturnsToTheMainWindow) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    EXPECT_TRUE(w.window->isHidden());
    w.newGameForm()->close();
    EXPECT_TRUE(w.newGameForm()->isHidden());
    EXPECT_FALSE(w.window->isHidden());
}

// The controls show what is stored: a second New Game shows the defaults it returned to, Game
// Options what Open Game or Auto Season set since.
TEST(NewGameForm, ControlsShowTheStoredOptions) {
    GameWindow w;
    w.ReadSeason();
    w.item("mnuNewGame")->trigger();
    w.formControl<QRadioButton>("KOYdLine", 1)->click();
    w.formControl<QCheckBox>("chkSound")->click();
    w.newGameForm()->close();
    w.item("mnuNewGame")->trigger();
    EXPECT_TRUE(w.formControl<QRadioButton>("KOYdLine", 0)->isChecked());
    EXPECT_TRUE(w.formControl<QCheckBox>("chkSound")->isChecked());
    EXPECT_EQ(w.g().options.KickoffYardLine, 35);
    w.formControl<QRadioButton>("optComputerRole", 5)->click();
    w.newGameForm()->close();

    w.g().options.InjuryMode = 1;
    w.g().options.OvertimeRule = 1;
    w.g().options.QuotaEnforced[TeamSide::Home] = 0;
    w.item("mnuGameOptions")->trigger();
    EXPECT_TRUE(w.formControl<QRadioButton>("optComputerRole", 5)->isChecked()); // stepped
    EXPECT_TRUE(w.formControl<QRadioButton>("Injury", 1)->isChecked());
    EXPECT_TRUE(w.formControl<QRadioButton>("optOvertime", 1)->isChecked());
    EXPECT_FALSE(w.formControl<QCheckBox>("chkHQuotaRule")->isChecked());
    EXPECT_TRUE(w.formControl<QCheckBox>("chkVQuotaRule")->isChecked());
}

// New Game in the middle of a game: Done clears the play area of the abandoned game and the
// coin starts the new one.
TEST(NewGameForm, NewGameInTheMiddleOfAGame) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 8);
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 8);
    for (int i = 0; i < 500 && !w.shown("lblVisButton", 1); ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(w.shown("lblVisButton", 1));
    w.dialogs.AnswerMessage(platform::Answer::Yes); // the game under way is given up
    w.NewGame(3, 4, 2, 9);
    EXPECT_EQ(w.g().state.Quarter, 0);
    EXPECT_TRUE(w.shown("Image1"));
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(w.shown("lblVisButton", i));
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(w.g().state.Quarter, 1);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(person.Step());
}

// Shotgun is the human's setting for one game: after New Game his offence panel shows it off,
// and the game plays without it.
TEST(NewGameForm, ANewGameShowsTheShotgunOff) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 8); // the human plays the visitors
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 8);
    auto* shotgun = w.control<QCheckBox>("chkShotgun");
    const auto offenceUsable = [&] {
        return w.usable("fraOffense1") && w.control("cmdOPlay", 1)->isEnabled();
    };
    for (int i = 0; i < 500 && !offenceUsable(); ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(offenceUsable());
    shotgun->click();
    ASSERT_EQ(w.g().side[TeamSide::Visitors].Shotgun, 1);

    w.dialogs.AnswerMessage(platform::Answer::Yes); // the game under way is given up
    w.NewGame(0, 1, 2, 9);
    ClickWidget(w.control("Image1"));
    for (int i = 0; i < 500 && !offenceUsable(); ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(offenceUsable());
    EXPECT_FALSE(shotgun->isChecked());
    EXPECT_EQ(w.g().side[TeamSide::Visitors].Shotgun, 0);
}

// The close box of New Game in the middle of a game is Done: New Game has already set the game
// back to the toss, so the play area of the abandoned game goes and the coin starts the new one
// (never a stale defence panel whose OK no longer plays).
TEST(NewGameForm, ClosingNewGameInTheMiddleOfAGameIsDone) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 8);
    ClickWidget(w.control("Image1"));
    WindowPlayer person(w, 8);
    for (int i = 0; i < 500 && !w.shown("lblVisButton", 1); ++i) ASSERT_TRUE(person.Step());
    w.dialogs.AnswerMessage(platform::Answer::Yes); // the game under way is given up
    w.item("mnuNewGame")->trigger();
    w.formControl<QRadioButton>("optComputerRole", 2)->click();
    w.newGameForm()->close();
    EXPECT_TRUE(w.newGameForm()->isHidden());
    ASSERT_FALSE(w.window->isHidden());
    EXPECT_EQ(w.g().state.Quarter, 0);
    EXPECT_TRUE(w.shown("Image1"));
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(w.shown("lblVisButton", i));
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(w.g().state.Quarter, 1);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(person.Step());
}

// After a finished game New Game resets the teams; closing the form without choosing them
// again goes back to the main window, and the coin there starts no game with zeroed rosters.
TEST(NewGameForm, ClosingNewGameAfterAFinishedGameStartsNothing) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 4, 8);
    ClickWidget(w.control("Image1"));
    ASSERT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    w.dialogs.AnswerMessage(platform::Answer::Yes); // its statistics are not added
    w.item("mnuNewGame")->trigger();
    ASSERT_FALSE(w.g().team[TeamSide::Visitors].Loaded);
    w.newGameForm()->close();
    EXPECT_TRUE(w.newGameForm()->isHidden());
    ASSERT_FALSE(w.window->isHidden());
    EXPECT_EQ(w.dialogs.shown().size(), 2u); // the season dialog and the question: no message
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(w.g().state.Quarter, 0);
    EXPECT_EQ(w.g().screen.DisplayText.find("won the toss"), std::string::npos);
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(w.shown(panel)) << panel;
}
