// The main window's play area as its models draw it: the scoreboard labels, the field picture,
// the formation labels, the play buttons placed by the tables, what a click may start, and a
// decision hidden by the coin, the lineup form or Game Options offered again.
#include "game/engine/ball.h"
#include "game/engine/null_window.h"
#include "game/engine/passing.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"
#include "game/window/core/field_view.h"
#include "game/window/core/formation_view.h"
#include "game/window/core/human_play_calling.h"
#include "game/window/core/saved_game.h"
#include "game/window/core/test_setup.h"
#include "game/window/forms/test_form.h"
#include "game_window_fixture.h"
#include "platform/palette.h"
#include "platform/pictures.h"

#include <QLineEdit>

#include <functional>
#include <stdexcept>

using namespace game_window;
using platform::PaletteColor;

namespace {

QColor Fore(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
QColor Back(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Plays through the window until the condition holds (false when it never does).
bool PlayUntil(WindowPlayer& person, const std::function<bool()>& condition, int steps = 3000) {
    for (int i = 0; i < steps; ++i) {
        if (condition()) return true;
        if (!person.Step()) return false;
    }
    return condition();
}

// A game of the sample season under way, the coin tossed.
struct GameUnderWay : GameWindow {
    explicit GameUnderWay(int roleButton, std::uint64_t seed = 11) {
        ReadSeason();
        NewGame(0, 1, roleButton, seed);
        ClickWidget(control("Image1"));
    }
    // The human's offence may call a play.
    bool offenseReady() {
        return usable("fraOffense1") && control("cmdOPlay", 1)->isEnabled() &&
               g().state.PendingChoice == PendingChoice::None;
    }
};

} // namespace

TEST(Scoreboard, BallOnTextAndColors) {
    GameUnderWay w(2);
    Game& g = w.g();
    const GameTeam& v = g.team[TeamSide::Visitors];
    const GameTeam& h = g.team[TeamSide::Home];
    ASSERT_NE(v.Color1, h.Color2);
    const struct {
        int ball;
        const char* shown;
        bool visitorColors;
    } cases[] = {
        {1, "1", true}, {54, "54", true}, {55, "55", false}, {56, "54", false}, {109, "1", false}};
    for (const auto& c : cases) {
        g.state.BallPosition = c.ball;
        RefreshScoreboard(g);
        QWidget* label = w.control("BallOnValLabel");
        EXPECT_EQ(w.text("BallOnValLabel"), c.shown) << c.ball;
        EXPECT_EQ(Fore(label), PaletteColor(c.visitorColors ? v.Color1 : h.Color2)) << c.ball;
        EXPECT_EQ(Back(label), PaletteColor(c.visitorColors ? v.Color2 : h.Color1)) << c.ball;
    }
    // Names and points in the teams' colours; the clock with its blank.
    EXPECT_EQ(Fore(w.control("lblVisitorName")), PaletteColor(v.Color1));
    EXPECT_EQ(Back(w.control("HPtsLabel")), PaletteColor(h.Color1));
    g.state.ClockMinutes = 5;
    g.state.ClockSeconds = 7;
    g.state.Quarter = 3;
    RefreshScoreboard(g);
    EXPECT_EQ(w.text("TimeValLabel"), " 5:07");
    EXPECT_EQ(w.text("QuarterValLabel"), "3");
    // Third and one: yellow exactly when the refresh drew the long yard.
    g.state.YardsToGo = 1;
    for (int i = 0; i < 8; ++i) {
        RefreshScoreboard(g);
        EXPECT_EQ(Fore(w.control("YdsToFDValLabel")),
                  PaletteColor(g.state.LongOneYard == 1 ? 14 : 15));
    }
    g.state.YardsToGo = 12;
    RefreshScoreboard(g);
    EXPECT_EQ(w.text("YdsToFDValLabel"), "12");
    EXPECT_EQ(Fore(w.control("YdsToFDValLabel")), PaletteColor(15));
}

TEST(FieldPicture, LinesBallAndArrow) {
    GameUnderWay w(2);
    Game& g = w.g();
    g.state.BallPosition = 30;
    g.state.Possession = TeamSide::Visitors;
    DrawField(g);
    const QImage field = w.control<platform::Canvas>("Field")->image().toImage();
    const auto at = [&](int twipsX, int twipsY) {
        return field.pixelColor(platform::TwipsToPixels(twipsX), platform::TwipsToPixels(twipsY));
    };
    EXPECT_EQ(at(1200, 500), PaletteColor(15)); // the visitors' goal line
    EXPECT_EQ(at(7800, 500), PaletteColor(15));
    EXPECT_EQ(at(4500, 500), PaletteColor(14)); // midfield
    EXPECT_EQ(at(300, 500), QColor(0, 192, 0)); // the end zone's green
    // Something dark drawn in the ball's place and right of it (the arrow), nothing left of it.
    const auto darkIn = [&](int fromTwips, int toTwips) {
        for (int x = platform::TwipsToPixels(fromTwips); x <= platform::TwipsToPixels(toTwips); ++x)
            for (int y = 10; y < field.height(); ++y)
                if (field.pixelColor(x, y).lightness() < 60) return true;
        return false;
    };
    const int ballX = FieldX(30);
    EXPECT_TRUE(darkIn(ballX - 60, ballX + 60));
    EXPECT_TRUE(darkIn(ballX + 80, ballX + 200));
    EXPECT_FALSE(darkIn(ballX - 300, ballX - 100));
}

// Both sides with the ball, every receivers set and every alignment: each label stands where the
// diagram's tables put it and bears its player's last name.
TEST(FormationDiagram, LabelsFollowTheTables) {
    GameUnderWay w(3);
    Game& g = w.g();
    g.state.QuarterSeconds = 30;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        g.state.Possession = side;
        const int defense = OtherSide(side);
        for (int set = 1; set <= 4; ++set) {
            g.team[side].OffFormation = set;
            g.team[defense].DefFormation = 5 - set;
            DrawFormation(g);
            for (int slot = 1; slot <= 12; ++slot) {
                SCOPED_TRACE(testing::Message()
                             << "side " << side << " set " << set << " slot " << slot);
                const char* off = side == TeamSide::Visitors ? "lblVisButton" : "lblHomeButton";
                const char* def = side == TeamSide::Visitors ? "lblHomeButton" : "lblVisButton";
                const auto o = OffensePlace(side, set, slot);
                const auto d = DefensePlace(defense, 5 - set, slot);
                ASSERT_TRUE(o && d);
                EXPECT_EQ(platform::CellColumn(w.control(off, slot)), o->left);
                EXPECT_EQ(platform::CellRow(w.control(off, slot)), o->top);
                EXPECT_EQ(platform::CellColumn(w.control(def, slot)), d->left);
                EXPECT_EQ(platform::CellRow(w.control(def, slot)), d->top);
                EXPECT_EQ(w.text(off, slot), LineupLastName(g, side, slot, set, Unit::Offense));
                EXPECT_EQ(w.text(def, slot),
                          LineupLastName(g, defense, slot, 5 - set, Unit::Defense));
                EXPECT_TRUE(w.shown(off, slot));
                EXPECT_TRUE(w.shown(def, slot));
            }
        }
    }
    // An empty place: a shown, coloured label with no name.
    g.state.Possession = TeamSide::Visitors;
    g.team[TeamSide::Visitors].Lineup.at(3, g.team[TeamSide::Visitors].OffFormation,
                                         Unit::Offense) = 0;
    DrawFormation(g);
    EXPECT_EQ(w.text("lblVisButton", 3), "");
    EXPECT_TRUE(w.shown("lblVisButton", 3));
    EXPECT_EQ(Back(w.control("lblVisButton", 3)), PaletteColor(g.team[TeamSide::Visitors].Color2));
}

// After Run and Pass the buttons stand around the diagram of the side with the ball; the
// quarterback runs only the sweeps, the middle and the draw; the other side's labels and the
// linemen start nothing.
TEST(PlayButtons, PlacedPerSideAfterRunAndPass) {
    GameUnderWay w(3, 23);
    WindowPlayer person(w, 9);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        ASSERT_TRUE(PlayUntil(person, [&] {
            return w.offenseReady() && w.g().state.Possession == side && w.g().state.Down < 3;
        }));
        SCOPED_TRACE(testing::Message() << "side " << side);
        const char* own = side == TeamSide::Visitors ? "lblVisButton" : "lblHomeButton";
        const char* other = side == TeamSide::Visitors ? "lblHomeButton" : "lblVisButton";
        w.click("cmdOPlay", PlayType::Run);
        EXPECT_EQ(w.text("lblPlayResult"), "Click on the name of the rusher");
        ClickWidget(w.control(other, 2));
        ClickWidget(w.control(own, 9));
        for (int i = 1; i <= RunButtons; ++i) EXPECT_FALSE(w.shown("RushingPlayButton", i));
        ClickWidget(w.control(own, 2));
        EXPECT_EQ(w.text("lblPlayResult"), "");
        for (int i = 1; i <= RunButtons; ++i) {
            QWidget* b = w.control("RushingPlayButton", i);
            EXPECT_TRUE(w.usable("RushingPlayButton", i)) << i;
            EXPECT_EQ(platform::CellColumn(b), RunButtonPlace(side, i).left) << i;
            EXPECT_EQ(platform::CellRow(b), RunButtonPlace(side, i).top) << i;
        }
        ClickWidget(w.control(own, 1)); // the quarterback
        for (int i = 1; i <= RunButtons; ++i)
            EXPECT_EQ(w.shown("RushingPlayButton", i), i != 2 && i != 3 && i != 5 && i != 6) << i;
        w.click("cmdOPlay", PlayType::Pass);
        for (int i = 1; i <= RunButtons; ++i) EXPECT_FALSE(w.shown("RushingPlayButton", i));
        ClickWidget(w.control(own, 4));
        for (int i = 0; i < PassButtons; ++i) {
            QWidget* b = w.control("PassPlayButton", i);
            EXPECT_TRUE(w.usable("PassPlayButton", i)) << i;
            EXPECT_EQ(platform::CellColumn(b), PassButtonPlace(side, i).left) << i;
            EXPECT_EQ(platform::CellRow(b), PassButtonPlace(side, i).top) << i;
        }
        const int snapsBefore = w.g().state.QuarterSeconds;
        w.click("PassPlayButton", 4);
        for (int i = 0; i < PassButtons; ++i) EXPECT_FALSE(w.shown("PassPlayButton", i));
        EXPECT_TRUE(w.g().state.QuarterSeconds != snapsBefore || w.g().state.Possession != side ||
                    w.g().state.Down != 1);
    }
}

// The Kick button offers the field goal inside the 56-yard line only.
TEST(PlayButtons, KickOffersTheFieldGoalInRange) {
    GameUnderWay w(2, 31);
    WindowPlayer person(w, 4);
    ASSERT_TRUE(PlayUntil(person, [&] { return w.offenseReady(); }));
    Game& g = w.g();
    for (auto [toGoal, offered] : {std::pair{55, true}, std::pair{56, false}}) {
        g.state.YardsToGoal = toGoal;
        w.click("cmdOPlay", PlayType::Kick);
        EXPECT_TRUE(w.usable("fraOptions"));
        EXPECT_EQ(w.control<QRadioButton>("optOffense", 1)->text(), "Punt");
        EXPECT_EQ(w.control<QRadioButton>("optOffense", 2)->text(), "Punt Angled");
        EXPECT_EQ(w.shown("optOffense", 3), offered) << toGoal;
        if (offered) {
            EXPECT_EQ(w.control<QRadioButton>("optOffense", 3)->text(), "Field Goal");
        }
        EXPECT_FALSE(w.control("cmdOK")->isEnabled());
        EXPECT_EQ(platform::CellColumn(w.control("fraOffense1")), 18); // beside the frame
        // Another play type withdraws the kick, and the offence panel goes back to its place.
        w.click("cmdOPlay", PlayType::Run);
        EXPECT_FALSE(w.shown("fraOptions"));
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
        EXPECT_EQ(platform::CellColumn(w.control("fraOffense1")), 30);
        EXPECT_EQ(platform::CellRow(w.control("fraOffense1")), 10);
        EXPECT_TRUE(w.usable("fraOffense1"));
        EXPECT_EQ(w.text("lblPlayResult"), "Click on the name of the rusher");
    }
}

// While a decision waits, no play starts; the computer's offence starts only from the defence
// panel's OK.
TEST(PlayButtons, NothingStartsBesideAnOpenDecision) {
    GameUnderWay w(2, 5);
    WindowPlayer person(w, 2);
    Game& g = w.g();
    ASSERT_TRUE(PlayUntil(person, [&] { return w.usable("fraOptions") && g.state.Quarter >= 1; }));
    const PendingChoice choice = g.state.PendingChoice;
    const int seconds = g.state.QuarterSeconds;
    for (int i = 1; i <= 4; ++i) w.control<QAbstractButton>("cmdOPlay", i)->click();
    w.control<QAbstractButton>("cmdDefense")->click();
    for (int i = 1; i <= 7; ++i) {
        ClickWidget(w.control("lblVisButton", i));
        ClickWidget(w.control("lblHomeButton", i));
    }
    EXPECT_EQ(g.state.PendingChoice, choice);
    EXPECT_EQ(g.state.QuarterSeconds, seconds);
    for (int i = 1; i <= RunButtons; ++i) EXPECT_FALSE(w.shown("RushingPlayButton", i));
}

// The first seed under which the human's pass with the button, from where the game stands
// (the receiver picked), ends by posting the decision; tried on copies of the game with no
// window. 0 when none of the first seeds does.
std::uint64_t SeedOfPassPosting(const Game& g, int passButton, PendingChoice choice) {
    for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
        Game copy = g;
        copy.window = &NullWindow();
        copy.rng.Seed(seed);
        copy.call.PlayCode = passButton + PlayCode::Screen1;
        PassPlay(copy);
        if (copy.state.PendingChoice == choice) return seed;
    }
    return 0;
}

// The human throws from his own 2: intercepted and run back for a touchdown, the computer's
// convert leaves only its OK to press; sacked for a safety, his restart is to be chosen. Beside
// either decision no play button of the offence panel looks usable, nothing of the frame stands
// over the panel, and once the decision is carried out the panel is back in its place.
TEST(PlayButtons, NoneLooksUsableBesideADecisionAPlayPosted) {
    const struct {
        const char* name;
        PendingChoice choice;
        int scoringType;
    } cases[] = {
        {"interception returned", PendingChoice::ComputerKickoffAfterConvert,
         ScoringType::InterceptionReturnTouchdown},
        {"safety", PendingChoice::SafetyChoice, ScoringType::Safety},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUnderWay w(2, 29); // the human calls the visitors' plays
        WindowPlayer person(w, 5);
        Game& g = w.g();
        ASSERT_TRUE(PlayUntil(person, [&] { return w.offenseReady(); }));
        g.state.BallPosition = 2;
        g.state.Down = 1;
        g.state.YardsToGo = 10;
        ComputeYardsToGoal(g);
        w.click("cmdOPlay", PlayType::Pass);
        ClickWidget(w.control("lblVisButton", 2));
        const std::uint64_t seed = SeedOfPassPosting(g, 0, c.choice);
        ASSERT_NE(seed, 0u);
        g.rng.Seed(seed);
        w.click("PassPlayButton", 0);
        ASSERT_EQ(g.state.PendingChoice, c.choice);
        ASSERT_EQ(window_fixture::CountLogRows(g, {c.scoringType}), 1);

        ASSERT_TRUE(w.shown("fraOffense1"));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.usable("cmdOPlay", i)) << i;
        EXPECT_TRUE(w.usable("fraOptions"));
        const auto placeInForm = [&](const char* name) {
            QWidget* widget = w.control(name);
            return QRect(widget->mapTo(w.form(), QPoint(0, 0)), widget->size());
        };
        EXPECT_FALSE(placeInForm("fraOptions").intersects(placeInForm("fraOffense1")));
        w.ExpectPanelsShowTheRecord();

        person.AnswerDecision();
        ASSERT_EQ(g.state.PendingChoice, PendingChoice::None);
        if (g.state.Possession == TeamSide::Visitors) {
            EXPECT_TRUE(w.offenseReady());
            EXPECT_EQ(platform::CellColumn(w.control("fraOffense1")), 30);
            EXPECT_EQ(platform::CellRow(w.control("fraOffense1")), 10);
        }
    }
}

// "Onside KO" after the human's convert: the kick's result stands on a line of its own below
// the prompt that offered it.
TEST(PlayButtons, TheOnsideKickIsToldBelowItsPrompt) {
    GameUnderWay w(2, 41);
    WindowPlayer person(w, 8);
    Game& g = w.g();
    ASSERT_TRUE(PlayUntil(person, [&] {
        return w.usable("fraOptions") && g.state.PendingChoice == PendingChoice::KickoffChoice &&
               g.state.ScoringPlays > 0;
    }));
    const std::string prompt = "Make your choice below and click on the OK button.";
    ASSERT_TRUE(w.text("lblPlayResult").ends_with(prompt));
    w.click("optOffense", 2);
    ASSERT_EQ(w.control<QAbstractButton>("optOffense", 2)->text(), "Onside KO");
    w.click("cmdOK");
    const std::string shown = w.text("lblPlayResult");
    const std::size_t kick = shown.find("Onside Kick");
    ASSERT_GT(kick, prompt.size()) << shown;
    EXPECT_EQ(shown.substr(kick - prompt.size() - 1, prompt.size() + 1), prompt + "\n");
}

// The coin during a game redraws the play area; the decision it hid is offered again and is
// carried out once.
TEST(HiddenDecision, TheCoinShowsItAgain) {
    GameUnderWay w(1, 17);
    WindowPlayer person(w, 3);
    Game& g = w.g();
    ASSERT_TRUE(PlayUntil(person, [&] { return w.usable("fraOptions") && g.state.Quarter >= 1; }));
    const PendingChoice choice = g.state.PendingChoice;
    ClickWidget(w.control("Image1"));
    EXPECT_EQ(g.state.PendingChoice, choice);
    EXPECT_TRUE(w.usable("fraOptions"));
    person.AnswerDecision(); // carried out once: checked by the person
}

// The lineup form opened from the menu hides the frame's decision; when the main window comes
// back the decision is offered again, after the form's own restoring of the panels.
TEST(HiddenDecision, TheLineupFormShowsItAgainWhenLeft) {
    GameUnderWay w(2, 19);
    WindowPlayer person(w, 6);
    Game& g = w.g();
    bool opened = false;
    w.window->openLineups = [&] { opened = true; };
    ASSERT_TRUE(PlayUntil(person, [&] { return w.usable("fraOptions") && g.state.Quarter >= 1; }));
    const PendingChoice choice = g.state.PendingChoice;
    w.item("VisLineup")->trigger();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(w.window->isHidden());
    // The form leaves as lineup forms do: the window back, the panels of the side with the ball.
    w.window->show();
    HideOptionsFrame(g);
    ApplyPanelRule(g);
    EXPECT_FALSE(w.shown("fraOptions"));
    QApplication::processEvents();
    EXPECT_EQ(g.state.PendingChoice, choice);
    EXPECT_TRUE(w.usable("fraOptions"));
    person.AnswerDecision();
}

// Save Game writes the game; Open Game brings it back with its decision or panel; a file that
// does not read is told and changes nothing.
TEST(SavedGame, SaveAndOpenThroughTheMenu) {
    GameUnderWay w(2, 29);
    WindowPlayer person(w, 8);
    Game& g = w.g();
    ASSERT_TRUE(PlayUntil(person, [&] { return w.offenseReady() && g.state.Quarter >= 2; }));
    w.item("mnuSaveGame")->trigger();
    EXPECT_EQ(CountLines(Slurp(w.folder.path("VUDSave.dat"))),
              SaveGameLines + SavedDecisionLines + SavedShownLines);
    const int visitors = g.state.Score[TeamSide::Visitors], ball = g.state.BallPosition;
    const std::string name = w.text("lblVisitorName");
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(person.Step());

    w.dialogs.AnswerMessage(platform::Answer::Yes); // the game under way is replaced
    w.item("mnuOpenGame")->trigger();
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], visitors);
    EXPECT_EQ(g.state.BallPosition, ball);
    EXPECT_EQ(w.text("lblVisitorName"), name);
    EXPECT_TRUE(w.shown("fraOffense1"));
    EXPECT_TRUE(w.control("cmdOPlay", 1)->isEnabled());
    EXPECT_TRUE(w.shown("lblVisButton", 2));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(person.Step()); // and plays on

    const Game before = g;
    const std::string saved = Slurp(w.folder.path("VUDSave.dat"));
    w.folder.file("VUDSave.dat", saved.substr(0, saved.size() / 2));
    const bool offense = w.shown("fraOffense1"), defense = w.shown("fraDefense1");
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuOpenGame")->trigger(); // a file that cannot be taken asks nothing
    ASSERT_EQ(w.dialogs.shown().size(), 3u);
    EXPECT_NE(w.dialogs.shown()[2].text.find("VUDSave.dat"), std::string::npos);
    EXPECT_EQ(g.state.QuarterSeconds, before.state.QuarterSeconds);
    EXPECT_EQ(g.state.BallPosition, before.state.BallPosition);
    EXPECT_EQ(w.shown("fraOffense1"), offense);
    EXPECT_EQ(w.shown("fraDefense1"), defense);
}

// Save Game writes nothing Open Game would refuse: with no yards to go typed in the test form
// before the offence's snap, a box gives the reader's words and the box to put right, and the
// saved game stays as it was, byte for byte; with the distance put right the game saves and opens
// again.
TEST(SavedGame, SaveGameWritesNothingOpenGameWouldRefuse) {
    GameUnderWay w(2, 29);
    WindowPlayer person(w, 8);
    Game& g = w.g();
    ASSERT_TRUE(PlayUntil(person, [&] { return w.offenseReady(); }));
    w.item("mnuSaveGame")->trigger();
    const std::string path = w.folder.path("VUDSave.dat"), before = Slurp(path);
    const int seconds = g.state.QuarterSeconds;
    ASSERT_TRUE(PlayUntil(person, [&] {
        return w.offenseReady() && g.state.QuarterSeconds != seconds && g.state.YardsToGo > 0;
    }));
    const std::string distance = std::to_string(g.state.YardsToGo);
    w.item("mnuTest")->trigger();
    auto* form = w.window->findChild<QWidget*>("frmVUDTest");
    ASSERT_NE(form, nullptr);
    auto* box = platform::FindControl<QLineEdit>(form, game_forms::TestBoxName(TestBox::YardsToGo));
    ASSERT_NE(box, nullptr);
    box->setText("0");
    w.dialogs.AnswerMessage(platform::Answer::Ok);
    w.item("mnuSaveGame")->trigger();
    ASSERT_EQ(w.dialogs.shown().size(), 2u); // the season's file dialog, then the refusal
    EXPECT_EQ(w.dialogs.shown()[1].text,
              "The game cannot be saved: Open Game would refuse a file that holds 0 as the yards "
              "to go (line 44); it must be 1 to 110 when a snap comes next. Nothing was written. "
              "Put right the test form's Yds To FD box and save again.");
    EXPECT_EQ(Slurp(path), before);

    box->setText(QString::fromStdString(distance));
    w.item("mnuSaveGame")->trigger();
    EXPECT_EQ(w.dialogs.shown().size(), 2u);
    EXPECT_NE(Slurp(path), before);
    const int saved = g.state.QuarterSeconds;
    form->close();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(person.Step());
    w.dialogs.AnswerMessage(platform::Answer::Yes); // the game under way is replaced
    w.item("mnuOpenGame")->trigger();
    EXPECT_EQ(g.state.QuarterSeconds, saved);
    EXPECT_EQ(std::to_string(g.state.YardsToGo), distance);
    EXPECT_TRUE(w.shown("fraOffense1"));
}

// The logos are not in the saved file: Open Game shows those the season names for the saved
// game's teams, not those of the game shown last (Pelloran at Dunmallow here).
TEST(SavedGame, OpenGameShowsTheSavedTeamsLogos) {
    GameUnderWay w(2, 29); // Quillmoor at Tarrowvale
    Game& g = w.g();
    w.item("mnuSaveGame")->trigger();
    const auto logoShown = [&](const char* box, int row) {
        QLabel expected;
        platform::LoadPicture(&expected, g.league.Teams[row].LogoFile);
        const QPixmap shown = w.control<QLabel>(box)->pixmap();
        return w.shown(box) && !shown.isNull() && shown.toImage() == expected.pixmap().toImage();
    };
    // The game under way is the saved file's: New Game asks nothing.
    w.NewGame(8, 5, 2, 3);
    ASSERT_TRUE(logoShown("VisImage", 9));
    ASSERT_TRUE(logoShown("HomeImage", 6));

    w.item("mnuOpenGame")->trigger();
    ASSERT_EQ(g.team[TeamSide::Visitors].Name, "Quillmoor");
    EXPECT_TRUE(logoShown("VisImage", 1));
    EXPECT_TRUE(logoShown("HomeImage", 2));
    EXPECT_EQ(g.team[TeamSide::Visitors].LogoFile, g.league.Teams[1].LogoFile);
    EXPECT_EQ(g.team[TeamSide::Home].LogoFile, g.league.Teams[2].LogoFile);
}

// A game of the computer on both sides that stopped part-way (the engine stopped) and was
// saved is no dead end when a fresh program opens it: Open Game plays nothing and shows the
// offence panel, and Game Options' Done hands the game to the computer, which plays it out.
TEST(SavedGame, AStoppedComputerGameWaitsForGameOptionsWhenOpened) {
    std::string saved;
    {
        GameWindow w;
        w.ReadSeason();
        w.NewGame(2, 5, 4, 44);
        int snaps = 0;
        w.g().beforeSnap = [&snaps](Game&) {
            if (++snaps == 50) throw std::runtime_error("stopped");
        };
        w.dialogs.AnswerMessage(platform::Answer::Ok); // the window tells of the stop
        ClickWidget(w.control("Image1"));
        w.g().beforeSnap = nullptr;
        ASSERT_EQ(w.g().state.GameOverState, GameOverState::Playing);
        w.item("mnuSaveGame")->trigger();
        saved = Slurp(w.folder.path("VUDSave.dat"));
    }
    GameWindow fresh; // a fresh start of the program, with the sample season
    fresh.dialogs.ChooseFile(fresh.folder.path("sample.vud"));
    fresh.window->StartUp();
    fresh.g().rng.Seed(44);
    fresh.folder.file("VUDSave.dat", saved);
    EXPECT_FALSE(fresh.item("mnuGameOptions")->isEnabled());
    fresh.item("mnuOpenGame")->trigger();
    // Nothing is played: the offence panel, until Game Options hands the game to the computer.
    const GameState opened = fresh.g().state;
    EXPECT_EQ(opened.GameOverState, GameOverState::Playing);
    EXPECT_TRUE(fresh.shown("fraOffense1"));
    EXPECT_FALSE(fresh.shown("fraDefense1"));
    EXPECT_FALSE(fresh.shown("fraOptions"));
    ASSERT_TRUE(fresh.item("mnuGameOptions")->isEnabled());
    fresh.item("mnuGameOptions")->trigger();
    EXPECT_TRUE(fresh.formControl<QRadioButton>("optComputerRole", 4)->isChecked());
    fresh.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_EQ(fresh.g().state.GameOverState, GameOverState::GameOver);
    for (const char* panel : {"fraOffense1", "fraDefense1", "fraOptions"})
        EXPECT_FALSE(fresh.shown(panel)) << panel;
}

// Games an earlier version saved at a decision whose answer its file does not hold open in a
// fresh program and play on from the frame's OK, with no box telling of a stop: a run whose
// penalty the computer declined is finished (a down used up where it was snapped), and the
// injury to a visitor, while the computer plays the home team, names the visitors' lineup.
TEST(SavedGame, AnOlderFileAtADecisionPlaysOnFromItsOk) {
    for (const char* file : {"declined_run_penalty.dat", "visitor_injured.dat"}) {
        SCOPED_TRACE(file);
        GameWindow fresh;
        fresh.dialogs.ChooseFile(fresh.folder.path("sample.vud"));
        fresh.window->StartUp();
        fresh.folder.file("VUDSave.dat", Slurp(FixturePath("window/saved_games", file)));
        fresh.item("mnuOpenGame")->trigger();
        Game& g = fresh.g();
        const PendingChoice choice = g.state.PendingChoice;
        const int down = g.state.Down, ball = g.state.BallPosition;
        ASSERT_TRUE(fresh.usable("cmdOK"));
        fresh.click("cmdOK");
        QApplication::processEvents();
        // The season's file dialog alone: no box of a stopped game.
        EXPECT_EQ(fresh.dialogs.shown().size(), 1u);
        if (choice == PendingChoice::RunPenaltyDeclined) {
            EXPECT_EQ(g.state.Down, down + 1);
            EXPECT_EQ(g.state.BallPosition, ball);
            EXPECT_TRUE(fresh.shown("fraOffense1") || fresh.shown("fraDefense1"));
        } else {
            EXPECT_EQ(g.screen.LineupTeam, TeamSide::Visitors);
        }
    }
}
