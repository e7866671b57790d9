// The commands that end or replace the game in memory (New Game, Open Game, Select Season, Auto
// Season, Exit) ask first while that loses something: a game under way, or the statistics of an
// ended game not yet added to the season. The question is the real Qt box, answered as a person
// does (Yes, No, its close box, Enter); the file dialogs before it are scripted.
#include "game/window/core/start_up.h"
#include "game_window_fixture.h"

#include <QMessageBox>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <tuple>

using namespace game_window;
using platform::Answer;

namespace {

enum class Command { NewGame, OpenGame, SelectSeason, AutoSeason, Exit };
enum class Reply { Yes, No, CloseBox, Enter };

const char* CommandName(Command c) {
    switch (c) {
    case Command::NewGame:
        return "NewGame";
    case Command::OpenGame:
        return "OpenGame";
    case Command::SelectSeason:
        return "SelectSeason";
    case Command::AutoSeason:
        return "AutoSeason";
    case Command::Exit:
        return "Exit";
    }
    return "";
}
const char* ReplyName(Reply r) {
    switch (r) {
    case Reply::Yes:
        return "Yes";
    case Reply::No:
        return "No";
    case Reply::CloseBox:
        return "CloseBox";
    case Reply::Enter:
        return "Enter";
    }
    return "";
}

// The action each command's question names.
std::string QuestionOf(Command c, GameAtStake stake) {
    switch (c) {
    case Command::NewGame:
        return EndGameQuestion("New Game", stake);
    case Command::OpenGame:
        return EndGameQuestion("Open Game", stake);
    case Command::SelectSeason:
        return EndGameQuestion("Choosing this season", stake);
    case Command::AutoSeason:
        return EndGameQuestion("Auto Season", stake);
    case Command::Exit:
        return ExitQuestionText(stake);
    }
    return "";
}

// Message boxes are the Qt ones; the open-file dialogs take the paths queued, in turn.
class QuestionsInQt : public platform::Dialogs {
  public:
    explicit QuestionsInQt(std::vector<std::string> files) : files_(std::move(files)) {}
    struct Asked {
        std::string text;
        platform::MessageButtons buttons;
    };
    std::vector<Asked> asked;

    Answer MessageBox(const std::string& text, const std::string& caption,
                      platform::MessageButtons buttons, platform::MessageIcon icon) override {
        asked.push_back({text, buttons});
        qt_.setOwner(owner());
        return qt_.MessageBox(text, caption, buttons, icon);
    }
    std::size_t ChoiceBox(const std::string& text, const std::string&,
                          const std::vector<std::string>& buttons) override {
        ADD_FAILURE() << "a box of buttons: " << text;
        return buttons.empty() ? 0 : buttons.size() - 1;
    }
    std::string Prompt(const std::string&, const std::string& text, const std::string&) override {
        ADD_FAILURE() << "a prompt: " << text;
        return {};
    }
    std::optional<std::string> OpenFile(const platform::OpenFileRequest& request) override {
        if (files_.empty()) {
            ADD_FAILURE() << "an open-file dialog: " << request.filter;
            return std::nullopt;
        }
        std::string file = files_.front();
        files_.erase(files_.begin());
        return file;
    }
    bool PrintDialog(QPrinter&) override {
        ADD_FAILURE() << "a print dialog";
        return false;
    }

  private:
    std::vector<std::string> files_;
    platform::QtDialogs qt_;
};

// Answers the first message box that opens as the reply says, and every later one (what a run
// reports at its end) with Enter. A box still open after the action fails the test.
class Answering {
  public:
    explicit Answering(Reply reply) : reply_(reply) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start(5);
    }

  private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) return;
        last_ = box;
        const Reply reply = first_ ? reply_ : Reply::Enter;
        first_ = false;
        switch (reply) {
        case Reply::Yes:
            box->button(QMessageBox::Yes)->click();
            break;
        case Reply::No:
            box->button(QMessageBox::No)->click();
            break;
        case Reply::CloseBox:
            box->close();
            break;
        case Reply::Enter: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            break;
        }
        }
    }

    Reply reply_;
    bool first_ = true;
    QMessageBox* last_ = nullptr;
    QTimer poll_;
};

// The first game of the sample schedule alone, as a schedule file of the working folder.
std::string OneGameSchedule(GameWindow& w) {
    std::ifstream in(w.folder.path("sample.as"), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::string out;
    int lines = 0;
    for (std::size_t at = 0; at < text.size() && lines < 7 + 36;) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? end : end - at + 1);
        out += lines == 0 ? " 1\r\n" : line;
        ++lines;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return w.folder.file("one.as", out);
}

// What a No must leave as it was: the game, its options, its panels, Update Statistics, the
// window and the season.
auto Snapshot(GameWindow& w) {
    const Game& g = w.g();
    const MainPanels& p = w.window->play().panels();
    QWidget* form = w.newGameForm();
    return std::make_tuple(
        g.state.Quarter, g.state.QuarterSeconds, g.state.Score[TeamSide::Visitors],
        g.state.Score[TeamSide::Home], g.state.GameOverState, g.state.Possession,
        g.state.PendingChoice, g.statisticsToAdd, g.options.ComputerRole, g.options.SoundOn,
        g.options.InjuryMode, g.team[TeamSide::Visitors].TeamIndex,
        g.team[TeamSide::Home].TeamIndex, g.team[TeamSide::Visitors].Loaded,
        g.team[TeamSide::Home].Loaded, g.seasonFile, p.offenseVisible, p.defenseVisible,
        p.optionsVisible, p.okEnabled, p.playTypeButtonsEnabled,
        w.item("mnuUpdateStats")->isEnabled(), w.item("mnuSaveGame")->isEnabled(),
        w.window->isHidden(), form == nullptr || form->isHidden(), w.text("lblPlayResult"),
        w.text("lblVisitorName"), w.text("QuarterValLabel"), w.text("TimeValLabel"));
}

using Case = std::tuple<Command, GameAtStake, Reply>;

class EndGameQuestions : public ::testing::TestWithParam<Case> {};

TEST_P(EndGameQuestions, AskNamingTheLossAndOnlyYesGoesOn) {
    const auto [command, stake, reply] = GetParam();
    GameWindow w;
    w.ReadSeason();
    // A saved game of other teams, set up before its toss.
    w.NewGame(2, 3, 2, 5);
    w.item("mnuSaveGame")->trigger();
    // The game at stake: the person plays the visitors, or the computer plays a whole game.
    const bool underWay = stake == GameAtStake::GameUnderWay;
    w.NewGame(0, 1, underWay ? 2 : 4, 11);
    ClickWidget(w.control("Image1"));
    ASSERT_EQ(WhatEndingLoses(w.g()), stake);
    ASSERT_EQ(w.item("mnuUpdateStats")->isEnabled(), !underWay);
    const auto before = Snapshot(w);
    int quits = 0;
    w.window->quit = [&] { ++quits; };

    std::vector<std::string> files;
    if (command == Command::SelectSeason) files.push_back(w.folder.path("sample.vud"));
    if (command == Command::AutoSeason) files.push_back(OneGameSchedule(w));
    QuestionsInQt dialogs(files);
    {
        platform::ScopedDialogs scope(dialogs);
        Answering answering(reply);
        switch (command) {
        case Command::NewGame:
            w.item("mnuNewGame")->trigger();
            break;
        case Command::OpenGame:
            w.item("mnuOpenGame")->trigger();
            break;
        case Command::SelectSeason:
            w.item("mnuSelectSeason")->trigger();
            break;
        case Command::AutoSeason:
            w.item("mnuAutoSeason")->trigger();
            break;
        case Command::Exit:
            w.item("mnuExit")->trigger();
            break;
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ASSERT_GE(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QuestionOf(command, stake));
    EXPECT_EQ(dialogs.asked[0].buttons, platform::MessageButtons::YesNoDefaultNo);

    if (reply != Reply::Yes) {
        // No, the close box and Enter change nothing.
        EXPECT_EQ(dialogs.asked.size(), 1u);
        EXPECT_TRUE(Snapshot(w) == before);
        EXPECT_EQ(quits, 0);
        return;
    }
    const Game& g = w.g();
    switch (command) {
    case Command::NewGame:
        ASSERT_NE(w.newGameForm(), nullptr);
        EXPECT_FALSE(w.newGameForm()->isHidden());
        EXPECT_EQ(g.state.Quarter, 0);
        EXPECT_EQ(WhatEndingLoses(g), GameAtStake::Nothing);
        break;
    case Command::OpenGame:
        EXPECT_EQ(g.team[TeamSide::Visitors].TeamIndex, 3);
        EXPECT_EQ(g.team[TeamSide::Home].TeamIndex, 4);
        EXPECT_EQ(g.state.Quarter, 0);
        break;
    case Command::SelectSeason:
        EXPECT_EQ(g.team[TeamSide::Visitors].TeamIndex, 0);
        EXPECT_EQ(g.state.Quarter, 0);
        EXPECT_FALSE(w.item("mnuUpdateStats")->isEnabled());
        break;
    case Command::AutoSeason:
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_NE(dialogs.asked[1].text.find("1 game played"), std::string::npos)
            << dialogs.asked[1].text;
        break;
    case Command::Exit:
        EXPECT_EQ(quits, 1);
        break;
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto [command, stake, reply] = info.param;
    return std::string(CommandName(command)) +
           (stake == GameAtStake::GameUnderWay ? "_UnderWay_" : "_NotAdded_") + ReplyName(reply);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommandStakeAndReply, EndGameQuestions,
    ::testing::Combine(::testing::Values(Command::NewGame, Command::OpenGame, Command::SelectSeason,
                                         Command::AutoSeason, Command::Exit),
                       ::testing::Values(GameAtStake::GameUnderWay,
                                         GameAtStake::StatisticsNotAdded),
                       ::testing::Values(Reply::Yes, Reply::No, Reply::CloseBox, Reply::Enter)),
    CaseName);

// Nothing at stake, nothing asked: a game not begun, or an ended one whose statistics were
// added.
TEST(EndGameQuestionsNotAsked, WhenNothingWouldBeLost) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 4, 11);
    w.item("mnuNewGame")->trigger(); // before the toss: no question
    EXPECT_FALSE(w.newGameForm()->isHidden());
    w.NewGame(0, 1, 4, 11);
    ClickWidget(w.control("Image1"));
    ASSERT_TRUE(w.item("mnuUpdateStats")->isEnabled());
    w.dialogs.AnswerMessage(Answer::Yes); // Update Statistics' own question
    w.dialogs.AnswerMessage(Answer::Ok);  // "Update Completed"
    w.item("mnuUpdateStats")->trigger();
    EXPECT_EQ(WhatEndingLoses(w.g()), GameAtStake::Nothing);
    w.item("mnuNewGame")->trigger();
    EXPECT_FALSE(w.newGameForm()->isHidden());
    w.dialogs.AnswerMessage(Answer::Yes);
    w.window->AskExit();
    EXPECT_EQ(w.dialogs.shown().back().text, "Do you really want to exit the program?");
}

// Right after Save Game the saved game holds the game under way: Exit asks its own question
// alone, and Open Game of that file asks nothing. After a play the game is at stake again.
TEST(EndGameQuestionsNotAsked, RightAfterSaveGame) {
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 11); // the person plays the visitors
    WindowPlayer person(w, 3);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(w.g().UnderWay());
    w.item("mnuSaveGame")->trigger();
    w.dialogs.AnswerMessage(Answer::No);
    EXPECT_FALSE(w.window->AskExit());
    EXPECT_EQ(w.dialogs.shown().back().text, "Do you really want to exit the program?");
    const std::size_t asked = w.dialogs.shown().size();
    w.item("mnuOpenGame")->trigger();
    EXPECT_EQ(w.dialogs.shown().size(), asked);
    EXPECT_TRUE(w.g().UnderWay());

    const int seconds = w.g().state.QuarterSeconds, quarter = w.g().state.Quarter;
    for (int i = 0;
         i < 40 && w.g().state.QuarterSeconds == seconds && w.g().state.Quarter == quarter; ++i)
        ASSERT_TRUE(person.Step());
    w.dialogs.AnswerMessage(Answer::No);
    EXPECT_FALSE(w.window->AskExit());
    EXPECT_EQ(w.dialogs.shown().back().text, ExitQuestionText(GameAtStake::GameUnderWay));
}

} // namespace

namespace {

// The moments a game can be saved at, as the window shows them.
enum class Saved { BeforeToss, OffencePanel, DefencePanel, Decision, GameOver };

const char* SavedName(Saved s) {
    switch (s) {
    case Saved::BeforeToss:
        return "BeforeToss";
    case Saved::OffencePanel:
        return "OffencePanel";
    case Saved::DefencePanel:
        return "DefencePanel";
    case Saved::Decision:
        return "Decision";
    case Saved::GameOver:
        return "GameOver";
    }
    return "";
}

bool At(Saved moment, GameWindow& w) {
    const Game& g = w.g();
    const MainPanels& p = w.window->play().panels();
    switch (moment) {
    case Saved::BeforeToss:
        return g.state.Quarter == 0;
    case Saved::OffencePanel:
        // After a few plays, so that the label holds the last one's text.
        return g.UnderWay() && g.state.PendingChoice == PendingChoice::None && p.offenseVisible &&
               !g.screen.DisplayText.empty();
    case Saved::DefencePanel:
        return g.UnderWay() && g.state.PendingChoice == PendingChoice::None && p.defenseVisible &&
               !g.screen.DisplayText.empty();
    case Saved::Decision:
        return g.UnderWay() && g.state.PendingChoice != PendingChoice::None && p.optionsVisible;
    case Saved::GameOver:
        return g.state.GameOverState == GameOverState::GameOver;
    }
    return false;
}

std::string Held(GameWindow& w) {
    std::ifstream in(w.folder.path(SaveGameFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using OpenedCase = std::tuple<Command, Saved>;
class RightAfterOpenGame : public ::testing::TestWithParam<OpenedCase> {};

// A game just opened is its file, whatever the moment it was saved at: ending or replacing it
// asks no question (Exit asks its own alone), and Save Game writes the bytes the file held. The
// game in memory before Open Game is another one, set up for its toss.
TEST_P(RightAfterOpenGame, NothingIsLostAndSaveGameWritesTheFileAgain) {
    const auto [command, moment] = GetParam();
    GameWindow w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 17); // the person plays the visitors
    WindowPlayer person(w, 5);
    for (int i = 0; i < 20000 && !At(moment, w); ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(At(moment, w));
    w.item("mnuSaveGame")->trigger();
    const std::string held = Held(w);
    ASSERT_FALSE(held.empty());
    if (moment == Saved::GameOver) {
        // Its statistics added, so that replacing it loses nothing either.
        w.dialogs.AnswerMessage(Answer::Yes);
        w.dialogs.AnswerMessage(Answer::Ok);
        w.item("mnuUpdateStats")->trigger();
    }
    w.NewGame(2, 3, 2, 9);
    w.item("mnuOpenGame")->trigger();
    ASSERT_EQ(w.g().team[TeamSide::Visitors].TeamIndex, 1);
    EXPECT_EQ(w.g().UnderWay(), moment != Saved::BeforeToss && moment != Saved::GameOver);
    EXPECT_EQ(WhatEndingLoses(w.g()), GameAtStake::Nothing);
    EXPECT_EQ(FirstDifference(held, SaveGameText(w.g())), "");
    const std::size_t before = w.dialogs.shown().size();

    switch (command) {
    case Command::Exit:
        w.dialogs.AnswerMessage(Answer::No);
        EXPECT_FALSE(w.window->AskExit());
        ASSERT_EQ(w.dialogs.shown().size(), before + 1);
        EXPECT_EQ(w.dialogs.shown().back().text, "Do you really want to exit the program?");
        // Save Game writes what the file held, byte for byte.
        w.item("mnuSaveGame")->trigger();
        EXPECT_EQ(FirstDifference(held, Held(w)), "");
        break;
    case Command::OpenGame:
        w.item("mnuOpenGame")->trigger();
        EXPECT_EQ(w.dialogs.shown().size(), before);
        w.item("mnuSaveGame")->trigger();
        EXPECT_EQ(FirstDifference(held, Held(w)), "");
        break;
    case Command::NewGame:
        w.item("mnuNewGame")->trigger();
        EXPECT_EQ(w.dialogs.shown().size(), before);
        ASSERT_NE(w.newGameForm(), nullptr);
        EXPECT_FALSE(w.newGameForm()->isHidden());
        break;
    case Command::SelectSeason:
        w.dialogs.ChooseFile(w.folder.path("sample.vud"));
        w.item("mnuSelectSeason")->trigger();
        ASSERT_EQ(w.dialogs.shown().size(), before + 1); // the file dialog alone
        EXPECT_EQ(w.dialogs.shown().back().kind, platform::DialogKind::OpenFile);
        EXPECT_EQ(w.g().team[TeamSide::Visitors].TeamIndex, 0);
        break;
    case Command::AutoSeason:
        w.dialogs.ChooseFile(OneGameSchedule(w));
        w.dialogs.AnswerMessage(Answer::Ok);
        w.item("mnuAutoSeason")->trigger();
        ASSERT_EQ(w.dialogs.shown().size(), before + 2); // the file dialog and the report
        EXPECT_NE(w.dialogs.shown().back().text.find("1 game played"), std::string::npos)
            << w.dialogs.shown().back().text;
        break;
    }
    for (std::size_t i = before; i < w.dialogs.shown().size(); ++i)
        EXPECT_EQ(w.dialogs.shown()[i].text.find("loses"), std::string::npos)
            << w.dialogs.shown()[i].text;
}

std::string OpenedCaseName(const ::testing::TestParamInfo<OpenedCase>& info) {
    const auto [command, moment] = info.param;
    return std::string(CommandName(command)) + "_" + SavedName(moment);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommandAndMoment, RightAfterOpenGame,
    ::testing::Combine(::testing::Values(Command::Exit, Command::NewGame, Command::OpenGame,
                                         Command::SelectSeason, Command::AutoSeason),
                       ::testing::Values(Saved::BeforeToss, Saved::OffencePanel,
                                         Saved::DefencePanel, Saved::Decision, Saved::GameOver)),
    OpenedCaseName);

} // namespace
