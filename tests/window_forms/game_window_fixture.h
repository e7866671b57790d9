#pragma once
// The main window as the program builds it, shown offscreen in a working folder of its own (a
// copy of data/), the engine reaching it through the window; and a person who
// plays through the window's controls, found by name, as a user clicks them.

#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/window/core/option_dispatcher.h"
#include "game/window/forms/main_window.h"
#include "game/window/forms/play_panels.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"
#include "qt_test_support.h"
#include "test_files.h"
#include "window/window_game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

using game_forms::MainWindow;

namespace game_window {

namespace fs = std::filesystem;

// A copy of data/ that is the working folder while the object lives; data/ is never written.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::string& name) : dir_("vud_window_" + name) {
        for (const auto& entry : fs::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir_.dir / entry.path().filename());
        previous_ = fs::current_path();
        fs::current_path(dir_.dir);
    }
    ~WorkingFolder() { fs::current_path(previous_); }
    std::string path(const std::string& name) const { return dir_.path(name); }
    std::string file(const std::string& name, const std::string& content) const {
        return dir_.file(name, content);
    }

  private:
    TempDir dir_;
    fs::path previous_;
};

inline std::string TestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// A left click on a label or picture box, which have no click signal of their own.
inline void ClickWidget(QWidget* widget) {
    const QPointF at(3, 3);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class GameWindow {
  public:
    GameWindow() : folder(TestName()), game(std::make_unique<Game>()) {
        InitGame(*game);
        window = std::make_unique<MainWindow>(*game);
        game->window = &window->operations();
        window->quit = [] {};
        window->show();
    }
    ~GameWindow() {
        game->window = &NullWindow();
        window.reset();
    }

    Game& g() { return *game; }
    QWidget* form() { return window->form(); }
    template <typename T = QWidget> T* control(const char* name, int index = platform::NoIndex) {
        T* w = platform::FindControl<T>(window->form(), name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w;
    }
    bool shown(const char* name, int index = platform::NoIndex) {
        return !control(name, index)->isHidden();
    }
    bool usable(const char* name, int index = platform::NoIndex) {
        return shown(name, index) && control(name, index)->isEnabled();
    }
    void click(const char* name, int index = platform::NoIndex) {
        control<QAbstractButton>(name, index)->click();
    }
    QAction* item(const char* name) { return platform::FindAction(window.get(), name); }
    QWidget* newGameForm() { return window->findChild<QWidget*>("frmNewGame"); }
    template <typename T = QWidget>
    T* formControl(const char* name, int index = platform::NoIndex) {
        T* w = platform::FindControl<T>(newGameForm(), name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w;
    }
    std::string text(const char* name, int index = platform::NoIndex) {
        return control<QLabel>(name, index)->text().toStdString();
    }

    // The play panels show what the panel record says: shown, usable, captions, OK.
    void ExpectPanelsShowTheRecord() {
        const MainPanels& p = window->play().panels();
        EXPECT_EQ(shown("fraOffense1"), p.offenseVisible);
        EXPECT_EQ(control("fraOffense1")->isEnabled(), p.offenseEnabled);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(control("cmdOPlay", i)->isEnabled(),
                      p.offenseEnabled && p.playTypeButtonsEnabled)
                << i;
        for (const char* name : {"fraDefense1", "fraDefense2", "fraDefense3", "cmdDefense"})
            EXPECT_EQ(shown(name), p.defenseVisible) << name;
        EXPECT_EQ(shown("fraOptions"), p.optionsVisible);
        EXPECT_EQ(control("fraOptions")->isEnabled(), p.optionsEnabled);
        EXPECT_EQ(control("cmdOK")->isEnabled(), p.optionsEnabled && p.okEnabled);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(shown("optOffense", i), p.optionVisible[i]) << i;
            if (p.optionVisible[i]) {
                EXPECT_EQ(control<QAbstractButton>("optOffense", i)->text().toStdString(),
                          p.optionCaption[i])
                    << i;
            }
        }
    }

    // Select Season with the sample season of the working folder.
    void ReadSeason() {
        dialogs.ChooseFile(folder.path("sample.vud"));
        window->SelectSeason();
        ASSERT_EQ(g().league.NumTeams, 9);
    }

    // Game | New Game, two teams chosen from the lists, a role button, Done, a fixed seed.
    void NewGame(int visitors, int home, int roleButton, std::uint64_t seed) {
        item("mnuNewGame")->trigger();
        ASSERT_NE(newGameForm(), nullptr);
        ASSERT_FALSE(newGameForm()->isHidden());
        for (auto [name, index] : {std::pair{"comVisitor", visitors}, std::pair{"comHome", home}}) {
            auto* list = formControl<QComboBox>(name);
            list->setCurrentIndex(index);
            emit list->activated(index);
        }
        formControl<QRadioButton>("optComputerRole", roleButton)->click();
        g().rng.Seed(seed);
        formControl<QPushButton>("PlayGameButton")->click();
        ASSERT_TRUE(newGameForm()->isHidden());
        ASSERT_FALSE(window->isHidden());
    }

    WorkingFolder folder;
    TestDialogs dialogs;
    BeepCounter beeps;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
};

// A person at the window: looks only at what the window shows, clicks only what is shown and
// usable, chooses from its own seeded generator. After every OK it checks that the decision
// cannot be carried out again, and after every action that no kickoff followed another with
// no score and no new half between them.
class WindowPlayer {
  public:
    WindowPlayer(GameWindow& w, std::uint32_t seed) : w_(w), pick_(seed) {}

    int oks = 0, plays = 0, defenses = 0, lineups = 0;

    int Pick(int n) { return static_cast<int>(pick_() % static_cast<std::uint32_t>(n)); }

    // One action; false when the game is over or nothing can be clicked.
    bool Step() {
        Game& g = w_.g();
        w_.ExpectPanelsShowTheRecord();
        // The offence panel and the defence never show together: their keys (Alt+K for Kick
        // and for the defence's OK) never meet.
        EXPECT_FALSE(w_.shown("fraOffense1") && w_.shown("cmdDefense"));
        if (g.state.GameOverState == GameOverState::GameOver) return false;
        if (w_.window->isHidden()) {
            LeaveLineup();
            return true;
        }
        if (g.state.Quarter == 0 && w_.shown("Image1")) {
            Act([&] { ClickWidget(w_.control("Image1")); });
            return true;
        }
        if (w_.usable("fraOptions")) {
            // Beside a decision no play is called, but for the kick choice, which another play
            // type withdraws.
            if (g.state.PendingChoice != PendingChoice::KickChoice) {
                for (int i = 1; i <= 4; ++i) {
                    EXPECT_FALSE(w_.usable("cmdOPlay", i) && w_.usable("fraOffense1"))
                        << "a play button usable beside choice " << g.state.PendingChoice;
                }
            }
            AnswerDecision();
            return true;
        }
        if (w_.usable("fraOffense1") && w_.control("cmdOPlay", 1)->isEnabled()) {
            CallPlay();
            return true;
        }
        if (w_.shown("fraDefense1") && w_.shown("cmdDefense")) {
            w_.click("optDPlay", 1 + Pick(7));
            w_.click("optFormation", 1 + Pick(4));
            w_.click("optZone", 1 + Pick(2));
            ++defenses;
            Act([&] { w_.click("cmdDefense"); });
            return true;
        }
        ADD_FAILURE() << "nothing to click: quarter " << g.state.Quarter << " at "
                      << g.state.QuarterSeconds << " s, choice " << g.state.PendingChoice << "\n"
                      << g.screen.DisplayText;
        return false;
    }

    void PlayOut(int maxSteps = 20000) {
        for (int i = 0; i < maxSteps && Step(); ++i)
            if (::testing::Test::HasFailure()) return;
    }

    // An option the frame shows (OK is unusable until one is clicked), then OK.
    void AnswerDecision() {
        Game& g = w_.g();
        int visible[3], n = 0;
        for (int i = 1; i <= 3; ++i)
            if (w_.shown("optOffense", i)) visible[n++] = i;
        if (n > 0) {
            EXPECT_FALSE(w_.control("cmdOK")->isEnabled()) << "OK usable before an option";
            w_.click("optOffense", visible[Pick(n)]);
        }
        ASSERT_TRUE(w_.control("cmdOK")->isEnabled()) << "choice " << g.state.PendingChoice;
        ++oks;
        Act([&] { w_.click("cmdOK"); });
        if (g.state.PendingChoice == PendingChoice::None) {
            // The decision carried out cannot be carried out again.
            EXPECT_TRUE(w_.control("fraOptions")->isHidden() || !w_.control("cmdOK")->isEnabled())
                << "OK still usable after its decision";
            const int kicked = window_fixture::KickoffsKicked(g);
            const int quarter = g.state.Quarter, seconds = g.state.QuarterSeconds;
            if (w_.control("cmdOK")->isEnabled()) w_.click("cmdOK");
            EXPECT_EQ(window_fixture::KickoffsKicked(g), kicked);
            EXPECT_EQ(g.state.Quarter, quarter);
            EXPECT_EQ(g.state.QuarterSeconds, seconds);
        }
    }

    // Kick on third and long (now and then on any third down), else Run or Pass with a player
    // label and a play button shown around the diagram.
    void CallPlay() {
        Game& g = w_.g();
        const int side = g.state.Possession;
        ++plays;
        if (g.state.Down == 3 && (g.state.YardsToGo > 3 || Pick(4) == 0)) {
            w_.click("cmdOPlay", PlayType::Kick);
            ASSERT_TRUE(w_.usable("fraOptions"));
            return; // the kick choice is answered next
        }
        const bool run = Pick(100) < 45;
        w_.click("cmdOPlay", run ? PlayType::Run : PlayType::Pass);
        if (Pick(4) == 0) w_.click("optReceivers", 1 + Pick(4));
        const int place = run ? 1 + Pick(7) : 2 + Pick(6);
        const char* labels = side == TeamSide::Visitors ? "lblVisButton" : "lblHomeButton";
        ASSERT_TRUE(w_.shown(labels, place));
        ClickWidget(w_.control(labels, place));
        const char* buttons = run ? "RushingPlayButton" : "PassPlayButton";
        const int first = run ? 1 : 0, last = run ? RunButtons : PassButtons - 1;
        int shown[PassButtons], n = 0;
        for (int i = first; i <= last; ++i)
            if (w_.usable(buttons, i)) shown[n++] = i;
        ASSERT_GT(n, 0) << "no play button after the label of place " << place;
        const int button = shown[Pick(n)];
        const CellPlace expected =
            run ? RunButtonPlace(side, button) : PassButtonPlace(side, button);
        QWidget* b = w_.control(buttons, button);
        EXPECT_EQ(platform::CellColumn(b), expected.left);
        EXPECT_EQ(platform::CellRow(b), expected.top);
        Act([&] { w_.click(buttons, button); });
        for (int i = first; i <= last; ++i) EXPECT_FALSE(w_.shown(buttons, i));
    }

    // The lineup form's exit, as that form leaves: the main window back, its panels restored.
    void LeaveLineup() {
        ++lineups;
        w_.window->show();
        Act([&] { ReturnFromLineup(w_.g()); });
        QApplication::processEvents();
    }

  private:
    template <typename F> void Act(F action) {
        Game& g = w_.g();
        const int kicked = window_fixture::KickoffsKicked(g);
        const PendingChoice choice = g.state.PendingChoice;
        const std::string before = g.screen.DisplayText;
        // The half the kick belongs to is the one before the action: a kickoff may run out
        // the half's clock.
        const int q = g.state.Quarter;
        const int half = q <= 2 ? 1 : q <= 4 ? 2 : q;
        action();
        const int now = window_fixture::KickoffsKicked(g);
        const int score = g.state.Score[TeamSide::Visitors] + g.state.Score[TeamSide::Home];
        if (now == kicked) return;
        EXPECT_LE(now - kicked, 2);
        EXPECT_FALSE(score == lastKickScore_ && half == lastKickHalf_)
            << "a kickoff with no score and no new half since the last one, quarter "
            << g.state.Quarter << " at " << g.state.QuarterSeconds << " s, choice " << choice
            << " before the action, after:\n"
            << before << "\n----\n"
            << g.screen.DisplayText;
        lastKickScore_ = score;
        lastKickHalf_ = half;
    }

    GameWindow& w_;
    std::mt19937 pick_;
    int lastKickScore_ = -1, lastKickHalf_ = -1;
};

} // namespace game_window
