// Games saved at every decision a player meets, opened in a program that has played nothing,
// answered with every option the frame offers and by the computer, and played to their end.

#include "game/window/core/saved_game.h"

#include "common/league_file.h"
#include "game/engine/field.h"
#include "game/engine/snap_driver.h"
#include "tools/vud-sim/simulation.h"
#include "window_game_fixture.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

using namespace window_fixture;

namespace {

const std::string DataDir = VUD_DATA;
const std::string GameDat = DataDir + "/Game.dat";

// Three moments of every decision, each from another seeded game.
const std::map<std::string, std::vector<Moment>>& Moments() {
    static const auto moments = HarvestDecisionMoments(3, 400);
    return moments;
}

// A program just started with the sample season chosen: nothing played, nothing in memory.
std::unique_ptr<WindowGame> FreshProgram() {
    auto w = std::make_unique<WindowGame>();
    std::string error;
    EXPECT_TRUE(ReadLeagueFile(DataDir + "/sample.vud", w->g.league, &error)) << error;
    return w;
}

// The game in the file opened through Game | Open Game of a fresh program, resumed at the
// decision it was saved at.
std::unique_ptr<WindowGame> OpenedInFreshProgram(const std::string& path) {
    auto w = FreshProgram();
    const OpenGameResult result = OpenGame(w->g, path, GameDat);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.resume, ResumePoint::Decision);
    return w;
}

// How a decision is answered: by the player with option 1..3 of the frame (1 for a decision
// answered by OK alone), or by the computer taking both sides over in Game Options.
constexpr int ByTheComputer = 0;

std::vector<int> AnswersOf(const Game& g) {
    std::vector<int> answers;
    if (IsOkOnly(g.state.PendingChoice)) {
        answers.push_back(1);
    } else {
        const auto offered = OfferedOptions(g);
        for (int option = 1; option <= 3; ++option)
            if (!offered[option].empty()) answers.push_back(option);
    }
    answers.push_back(ByTheComputer);
    return answers;
}

std::string AnswerName(int answer) {
    return answer == ByTheComputer ? "the computer" : "option " + std::to_string(answer);
}

// How many tries of a convert the text tells.
int ConvertsTold(const std::string& text) {
    int n = 0;
    for (const char* told : {"Convert is good!", "Convert missed!", "Two point convert is"})
        for (auto at = text.find(told); at != std::string::npos; at = text.find(told, at + 1)) ++n;
    return n;
}

// What a touchdown's convert must have done once it was answered: tried once, the scoring side
// on its kickoff line (unless the try ended the half or the game), no kickoff yet.
void ConvertTriedOnce(const Game& saved, const Game& g) {
    const int scoring = saved.state.Possession;
    EXPECT_EQ(ConvertsTold(g.screen.DisplayText), 1) << g.screen.DisplayText;
    EXPECT_EQ(g.result.TouchdownFlag, 0);
    EXPECT_EQ(KickoffsKicked(g), KickoffsKicked(saved));
    const int gained = g.state.Score[scoring] - saved.state.Score[scoring];
    EXPECT_TRUE(gained >= 0 && gained <= 2) << gained;
    EXPECT_EQ(g.state.Score[OtherSide(scoring)], saved.state.Score[OtherSide(scoring)]);
    if (g.state.PendingChoice == PendingChoice::HalfOver ||
        g.state.GameOverState != GameOverState::Playing)
        return;
    EXPECT_EQ(g.state.Possession, scoring);
    const int line = g.options.KickoffYardLine;
    EXPECT_EQ(g.state.BallPosition,
              scoring == TeamSide::Visitors ? line : Field::HomeGoalLine - line);
}

// What a case expects beyond the invariants of every game: checked once, when the answer is
// done (before the next snap after the computer's answer).
using AfterAnswer = std::function<void(const Game&)>;

// Answers the decision open in the window and plays the game to its end: after his own answer
// the player goes on clicking (a lineup the answer opened is left as it is), after the
// computer's answer the computer plays on. Every snap is checked before it is made and the game
// at its end (the simulator's checks); returns the first problem, or what stopped the engine.
std::string AnswerAndPlayOut(WindowGame& w, int answer, std::uint32_t seed,
                             const AfterAnswer& afterAnswer, int* lineupTeam) {
    Game& g = w.g;
    sim::GameChecker checker;
    bool checkedAnswer = false;
    const auto answered = [&] {
        if (checkedAnswer || !afterAnswer) return;
        checkedAnswer = true;
        afterAnswer(g);
    };
    g.beforeSnap = [&](Game& game) {
        answered();
        checker.BeforeSnap(game);
    };
    try {
        if (answer == ByTheComputer) {
            OpenGameOptions(g);
            ChooseComputerRole(g, 4);
            EXPECT_EQ(PressDone(g).outcome, DoneOutcome::PlayedByComputer);
        } else {
            if (!IsOkOnly(g.state.PendingChoice)) {
                EXPECT_TRUE(ClickOption(g, answer));
            }
            EXPECT_TRUE(w.panels.OkUsable());
            const OkOutcome outcome = PressOk(g);
            EXPECT_NE(outcome, OkOutcome::NothingToDo);
            if (outcome == OkOutcome::OpenInjuredLineup) {
                *lineupTeam = g.screen.LineupTeam;
                w.panels.mainWindowVisible = false; // the window hides behind the lineup form
            }
            answered();
            Clicker person(w, seed);
            for (int step = 0; step < 20000; ++step) {
                const MainPanels& p = w.panels;
                const bool deciding =
                    g.state.PendingChoice != PendingChoice::None && p.optionsVisible;
                const bool snapNext =
                    p.mainWindowVisible && !deciding &&
                    ((HumanMayCallPlay(g) && p.playTypeButtonsEnabled) || p.defenseVisible);
                if (snapNext) checker.BeforeSnap(g);
                if (!person.Step() || ::testing::Test::HasFatalFailure()) break;
            }
        }
    } catch (const std::exception& e) {
        g.beforeSnap = nullptr;
        return std::string("the engine stopped: ") + e.what() + ", " + sim::WhereInGame(g);
    }
    g.beforeSnap = nullptr;
    answered();
    checker.AtEnd(g);
    return checker.problem;
}

// The checks of a decision answered, whatever the game it comes from.
struct Expected {
    int injuredSide = 0; // the side whose lineup the injury decision opens
};

void AnswerEveryWay(const std::function<std::unique_ptr<WindowGame>()>& open, const Game& saved,
                    const Expected& expected, std::uint32_t seed) {
    const PendingChoice choice = saved.state.PendingChoice;
    std::unique_ptr<WindowGame> first = open();
    ASSERT_EQ(first->g.state.PendingChoice, choice);
    for (int answer : AnswersOf(first->g)) {
        SCOPED_TRACE(AnswerName(answer));
        std::unique_ptr<WindowGame> w = open();
        AfterAnswer check;
        if (choice == PendingChoice::ConvertChoice)
            check = [&saved](const Game& g) { ConvertTriedOnce(saved, g); };
        int lineupTeam = -1;
        const std::string problem = AnswerAndPlayOut(*w, answer, seed++, check, &lineupTeam);
        EXPECT_EQ(problem, "") << w->g.screen.DisplayText;
        EXPECT_EQ(w->g.state.GameOverState, GameOverState::GameOver);
        if (choice == PendingChoice::InjuryLineup && answer != ByTheComputer) {
            EXPECT_EQ(lineupTeam, expected.injuredSide);
        }
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Every moment of a decision: answered without the save, and saved, opened in a fresh program
// and answered there, every way it can be.
void AnswerMomentsOf(const std::string& key) {
    const auto found = Moments().find(key);
    ASSERT_NE(found, Moments().end()) << "no seeded game met the decision " << key;
    TempDir dir("vud_saved_decisions");
    std::uint32_t seed = 900;
    for (std::size_t m = 0; m < found->second.size(); ++m) {
        const Moment& moment = found->second[m];
        const Game& saved = *moment.game;
        SCOPED_TRACE("moment " + std::to_string(m) + " of " + key);
        const Expected expected{saved.injury.InjuredTeam};
        {
            SCOPED_TRACE("without the save");
            AnswerEveryWay([&] { return Restore(moment); }, saved, expected, seed);
        }
        const std::string path = dir.path("VUDSave" + std::to_string(m) + ".dat");
        std::string error;
        ASSERT_TRUE(SaveGame(saved, &error, path)) << error;
        SCOPED_TRACE("saved and opened");
        AnswerEveryWay([&] { return OpenedInFreshProgram(path); }, saved, expected, seed);
        seed += 10;
    }
}

class SavedDecision : public ::testing::TestWithParam<std::string> {};

TEST_P(SavedDecision, OpensAndPlaysOnWhoeverAnswers) {
    AnswerMomentsOf(GetParam());
}

std::string KindName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = "Decision" + info.param;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SavedDecision,
                         ::testing::Values("1", "2", "3 toss", "3 convert", "4 in range",
                                           "4 out of range", "5", "6", "7", "8", "9", "10", "11",
                                           "12", "13", "14", "15", "16", "17", "18", "19"),
                         KindName);

// Games saved at decisions by the version before the saved file kept what an answer needs
// (files of 28000 lines): each opens in a fresh program and plays on, whoever answers.
struct OlderFile {
    const char* name;
    PendingChoice choice;
    int injuredSide; // the side whose lineup an injury decision opens: the human's
};

void PrintTo(const OlderFile& file, std::ostream* out) {
    *out << file.name;
}

class OlderSavedGame : public ::testing::TestWithParam<OlderFile> {};

TEST_P(OlderSavedGame, OpensAndPlaysOnWhoeverAnswers) {
    const OlderFile& file = GetParam();
    const std::string path = std::string(VUD_FIXTURES) + "/window/saved_games/" + file.name;
    ASSERT_EQ(CountLines(Slurp(path)), SaveGameLines);
    const std::unique_ptr<WindowGame> opened = OpenedInFreshProgram(path);
    const Game saved = opened->g;
    ASSERT_EQ(saved.state.PendingChoice, file.choice);
    AnswerEveryWay([&] { return OpenedInFreshProgram(path); }, saved, {file.injuredSide}, 77);
}

std::string FileName(const ::testing::TestParamInfo<OlderFile>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Each holds a decision whose answer reads what such a file does not keep: the play a penalty
// was called on, the side receiving a kick down in its end zone, the touchdown a convert stands
// for (the home side's at -1, the visitors' at 111), the side an injury struck.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, OlderSavedGame,
    ::testing::Values(
        OlderFile{"declined_run_penalty.dat", PendingChoice::RunPenaltyDeclined, 0},
        OlderFile{"declined_pass_penalty.dat", PendingChoice::PassPenaltyDeclined, 0},
        OlderFile{"penalty_to_accept_or_decline.dat", PendingChoice::AcceptOrDecline, 0},
        OlderFile{"kick_down_in_end_zone.dat", PendingChoice::ConcedeOrReturn, 0},
        OlderFile{"home_convert.dat", PendingChoice::ConvertChoice, 0},
        OlderFile{"visitors_convert.dat", PendingChoice::ConvertChoice, 0},
        OlderFile{"visitor_injured.dat", PendingChoice::InjuryLineup, TeamSide::Visitors}),
    FileName);

} // namespace
