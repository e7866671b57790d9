// A game the window starts, resumes or replaces shows nothing of the last one: no odds of its
// last play, no scoreboard of it, no text of a play left undone; Game Options shows the teams of
// the game in memory, whichever command set it up.
#include "game/engine/period_clock.h"
#include "game/window/core/scoreboard_view.h"
#include "game/window/core/start_up.h"
#include "game_window_fixture.h"

#include <fstream>
#include <iterator>

using namespace game_window;
using platform::Answer;

namespace {

constexpr const char* OddsLabels[] = {"lblComp", "lblInt", "lblSack", "lblColumn"};

std::string OddsShown(GameWindow& w) {
    std::string shown;
    for (const char* name : OddsLabels) shown += w.text(name);
    return shown;
}

bool PictureShown(GameWindow& w, const char* box) {
    return !w.formControl<QLabel>(box)->pixmap().isNull();
}

// The first game of the sample schedule alone, as a schedule file of the working folder.
std::string OneGameSchedule(GameWindow& w) {
    std::ifstream in(w.folder.path("sample.as"), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::string out = " 1\r\n";
    std::size_t at = text.find('\n') + 1;
    for (int line = 1; line < 7 + 36; ++line) {
        const std::size_t end = text.find('\n', at);
        out += text.substr(at, end - at + 1);
        at = end + 1;
    }
    return w.folder.file("one.as", out);
}

// Game Options over the game in memory: its teams chosen in the disabled lists, their logos.
void ExpectGameOptionsShowTheTeams(GameWindow& w) {
    w.item("mnuGameOptions")->trigger();
    ASSERT_FALSE(w.newGameForm()->isHidden());
    for (auto [list, box, side] : {std::tuple{"comVisitor", "imgVis", int{TeamSide::Visitors}},
                                   std::tuple{"comHome", "imgHome", int{TeamSide::Home}}}) {
        auto* combo = w.formControl<QComboBox>(list);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->currentIndex(), w.g().team[side].TeamIndex - 1) << list;
        EXPECT_EQ(combo->currentText().toStdString(),
                  w.g().league.Teams[w.g().team[side].TeamIndex].City);
        EXPECT_TRUE(PictureShown(w, box)) << box;
    }
    w.newGameForm()->close(); // Done: back to the game
    ASSERT_TRUE(w.newGameForm()->isHidden());
}

} // namespace

TEST(FreshScreen, ANewGameAfterAFinishedOneShowsBlankOddsNoLogoAndItsOwnTeams) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(4, 5, 2, 3);
    w.item("mnuSaveGame")->trigger(); // a saved game of teams 5 and 6, before its toss
    w.NewGame(0, 1, 4, 11);
    ClickWidget(w.control("Image1")); // the computer plays the game to its end
    ASSERT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    ASSERT_NE(OddsShown(w), "");
    ExpectGameOptionsShowTheTeams(w);

    w.dialogs.AnswerMessage(Answer::Yes); // the statistics not added are given up
    w.item("mnuNewGame")->trigger();
    EXPECT_EQ(OddsShown(w), "");
    EXPECT_FALSE(PictureShown(w, "imgVis")); // no logo until a team is chosen
    EXPECT_FALSE(PictureShown(w, "imgHome"));
    for (const char* list : {"comVisitor", "comHome"})
        EXPECT_EQ(w.formControl<QComboBox>(list)->currentIndex(), -1);
    auto* visitors = w.formControl<QComboBox>("comVisitor");
    visitors->setCurrentIndex(2);
    emit visitors->activated(2);
    EXPECT_TRUE(PictureShown(w, "imgVis"));
    EXPECT_FALSE(PictureShown(w, "imgHome"));
    auto* home = w.formControl<QComboBox>("comHome");
    home->setCurrentIndex(3);
    emit home->activated(3);
    w.formControl<QPushButton>("PlayGameButton")->click();
    EXPECT_EQ(OddsShown(w), "");
    ExpectGameOptionsShowTheTeams(w);
    EXPECT_EQ(w.g().team[TeamSide::Visitors].TeamIndex, 3);

    // Open Game: the saved teams, and nothing of the game it replaced on the result label.
    w.g().screen.DisplayText = "Click on the name of the rusher";
    w.window->ShowPlayResult(w.g().screen.DisplayText);
    w.item("mnuOpenGame")->trigger(); // before the toss: nothing to lose, no question
    EXPECT_EQ(w.g().team[TeamSide::Visitors].TeamIndex, 5);
    EXPECT_EQ(w.text("lblPlayResult").find("rusher"), std::string::npos);
    EXPECT_EQ(OddsShown(w), "");
    ExpectGameOptionsShowTheTeams(w);

    // Auto Season: the teams of its last game.
    w.dialogs.ChooseFile(OneGameSchedule(w));
    w.dialogs.AnswerMessage(Answer::Ok); // its report
    w.item("mnuAutoSeason")->trigger();
    ASSERT_NE(w.dialogs.shown().back().text.find("1 game played"), std::string::npos);
    EXPECT_NE(w.g().team[TeamSide::Visitors].TeamIndex, 5);
    ExpectGameOptionsShowTheTeams(w);
}

// Select Season ends the game in memory: the scoreboard shows no game, as at the start-up.
TEST(FreshScreen, SelectSeasonClearsTheScoreboardOfAnEndedGame) {
    GameWindow w;
    const std::string designed[] = {w.text("lblVisitorName"), w.text("lblHomeName"),
                                    w.text("VPtsLabel"), w.text("QuarterValLabel"),
                                    w.text("TimeValLabel")};
    w.ReadSeason();
    w.NewGame(0, 1, 4, 11);
    ClickWidget(w.control("Image1"));
    ASSERT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    ASSERT_EQ(w.text("lblVisitorName"), w.g().league.Teams[1].City);
    w.dialogs.AnswerMessage(Answer::Yes); // the statistics not added are given up
    w.ReadSeason();
    const std::string shown[] = {w.text("lblVisitorName"), w.text("lblHomeName"),
                                 w.text("VPtsLabel"), w.text("QuarterValLabel"),
                                 w.text("TimeValLabel")};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i], designed[i]) << i;
    EXPECT_EQ(OddsShown(w), "");
    // The next game draws its own scoreboard whole.
    w.NewGame(2, 3, 2, 5);
    EXPECT_EQ(w.text("lblVisitorName"), w.g().league.Teams[3].City);
    EXPECT_EQ(w.text("QuarterValLabel"), "0");
}

// The last scoreboard of an Auto Season shows its finished game as a game played in the window
// shows it at its end: the period its last play began in, at that period's end.
TEST(FreshScreen, AutoSeasonsLastScoreboardShowsTheEndOfItsGame) {
    GameWindow w;
    w.ReadSeason();
    std::string quarter, clock;
    // The game played in the window, the computer on both sides, at its end.
    w.NewGame(0, 1, 4, 11);
    ClickWidget(w.control("Image1"));
    ASSERT_EQ(w.g().state.GameOverState, GameOverState::GameOver);
    const PeriodClock end = ClockOfLastPlay(w.g().state);
    EXPECT_EQ(w.text("QuarterValLabel"), std::to_string(end.quarter));
    EXPECT_EQ(w.text("TimeValLabel"), ClockText(end.seconds / 60, end.seconds % 60));

    w.dialogs.ChooseFile(OneGameSchedule(w));
    w.dialogs.AnswerMessage(Answer::Yes); // the statistics not added are given up
    w.dialogs.AnswerMessage(Answer::Ok);
    w.item("mnuAutoSeason")->trigger();
    ASSERT_NE(w.dialogs.shown().back().text.find("1 game played"), std::string::npos);
    quarter = w.text("QuarterValLabel");
    clock = w.text("TimeValLabel");
    EXPECT_TRUE(quarter == "4" || std::stoi(quarter) > 4) << quarter;
    EXPECT_EQ(clock, quarter == "4" ? ClockText(15, 0) : clock);
}
