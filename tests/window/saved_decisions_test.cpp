// Games saved at every decision a player meets, opened in a program that has played nothing,
// answered with every option the frame offers and by the computer, and played to their end.

#include "game/window/core/saved_game.h"

#include "common/league_file.h"
#include "game/engine/ball.h"
#include "game/engine/decisions.h"
#include "game/engine/field.h"
#include "game/engine/snap_driver.h"
#include "game/window/core/start_up.h"
#include "game/window/core/test_setup.h"
#include "tools/vud-sim/simulation.h"
#include "window_game_fixture.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>

using namespace window_fixture;

namespace {

const std::string DataDir = VUD_DATA;
const std::string GameDat = DataDir + "/Game.dat";

// Seeded game n of the harvest, as a person plays it: the role cycles over the three a person
// plays, the teams over the season's rows.
struct PlayedGame {
    std::unique_ptr<WindowGame> w;
    std::unique_ptr<Clicker> person;
};
PlayedGame StartGame(int n) {
    PlayedGame p{std::make_unique<WindowGame>(), nullptr};
    p.w->ReadSeason();
    p.w->NewGame(n % 9, (n + 4) % 9, 1 + n % 3, 4242 + static_cast<std::uint64_t>(n));
    p.person = std::make_unique<Clicker>(*p.w, static_cast<std::uint32_t>(n) + 11);
    return p;
}
bool DecisionShown(const WindowGame& w) {
    return w.g.state.PendingChoice != PendingChoice::None && w.panels.optionsVisible &&
           w.panels.mainWindowVisible;
}

// Where a moment was met: before action `step` of seeded game `game`. A seeded game replays
// alike, so the place is the moment.
struct MomentAt {
    int game = 0, step = 0;
};
using MomentPlaces = std::map<std::string, std::vector<MomentAt>>;

// Up to perKind places of each decision a person meets, each from another game.
MomentPlaces HarvestPlaces(int perKind, int games) {
    MomentPlaces found;
    const auto complete = [&] {
        if (found.size() < DecisionKinds) return false;
        for (const auto& [key, places] : found)
            if (static_cast<int>(places.size()) < perKind) return false;
        return true;
    };
    for (int n = 0; n < games && !complete(); ++n) {
        PlayedGame p = StartGame(n);
        std::set<std::string> inThisGame;
        for (int i = 0; i < 20000; ++i) {
            if (DecisionShown(*p.w)) {
                const std::string key = DecisionKey(p.w->g);
                auto& places = found[key];
                if (static_cast<int>(places.size()) < perKind && inThisGame.insert(key).second)
                    places.push_back({n, i});
            }
            if (!p.person->Step()) break;
        }
    }
    return found;
}

Moment Replay(const MomentAt& at) {
    PlayedGame p = StartGame(at.game);
    for (int i = 0; i < at.step; ++i) p.person->Step();
    return Capture(*p.w, DecisionKey(p.w->g));
}

// The places are harvested once for every test of this program that needs them, whichever
// process ctest runs them in: the first writes them beside the program (under a lock, for the
// processes running at once) and the others read them. A rebuilt program harvests again.
std::string ProgramIdentity() {
    struct stat st {};
    if (stat("/proc/self/exe", &st) != 0) return "unknown";
    return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}
std::optional<MomentPlaces> ReadPlaces(const std::string& path, const std::string& identity) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != identity) return std::nullopt;
    MomentPlaces places;
    while (std::getline(in, line)) {
        const auto bar = line.find('|');
        if (bar == std::string::npos) return std::nullopt;
        std::istringstream at(line.substr(bar + 1));
        MomentAt m;
        if (!(at >> m.game >> m.step)) return std::nullopt;
        places[line.substr(0, bar)].push_back(m);
    }
    return places;
}
MomentPlaces PlacesOnce() {
    const std::string path = "saved_decision_moments.txt";
    const std::string identity = ProgramIdentity();
    const int lock = ::open("saved_decision_moments.lock", O_CREAT | O_RDWR, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    std::optional<MomentPlaces> places = ReadPlaces(path, identity);
    if (!places) {
        places = HarvestPlaces(3, 400);
        std::ofstream out(path + ".new", std::ios::trunc);
        out << identity << "\n";
        for (const auto& [key, list] : *places)
            for (const MomentAt& m : list) out << key << "|" << m.game << " " << m.step << "\n";
        out.close();
        std::filesystem::rename(path + ".new", path);
    }
    if (lock >= 0) ::close(lock); // and the lock with it
    return *places;
}

// Three moments of every decision, each from another seeded game.
const MomentPlaces& Places() {
    static const MomentPlaces places = PlacesOnce();
    return places;
}
std::vector<Moment> MomentsOf(const std::string& key) {
    std::vector<Moment> moments;
    const auto found = Places().find(key);
    if (found == Places().end()) return moments;
    for (const MomentAt& at : found->second) moments.push_back(Replay(at));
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
    const std::vector<Moment> moments = MomentsOf(key);
    ASSERT_FALSE(moments.empty()) << "no seeded game met the decision " << key;
    TempDir dir("vud_saved_decisions");
    std::uint32_t seed = 900;
    for (std::size_t m = 0; m < moments.size(); ++m) {
        const Moment& moment = moments[m];
        ASSERT_EQ(moment.what, key) << "the replayed game met another decision";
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
        {
            // The player is told what the OK answers: the text the decision was posted with.
            const std::unique_ptr<WindowGame> opened = OpenedInFreshProgram(path);
            if (saved.state.PendingChoice != PendingChoice::KickChoice) {
                EXPECT_FALSE(saved.screen.DisplayText.empty()); // the kick choice tells nothing
            }
            EXPECT_EQ(opened->recording.lastDisplay, saved.screen.DisplayText);
        }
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

// The lines of a saved file, and the file again from them.
std::vector<std::string> FileLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}
std::string FileOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}
constexpr int ComputerRoleLine = 30;

// What Open Game of a file whose computer plays both teams must leave: nothing played, the
// offence panel, the decision still posted and offered to nobody.
void NothingPlayed(const WindowGame& w, const Game& saved, int snaps) {
    const Game& g = w.g;
    EXPECT_EQ(snaps, 0);
    EXPECT_EQ(g.state.PendingChoice, saved.state.PendingChoice);
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        EXPECT_EQ(g.state.Score[side], saved.state.Score[side]);
    EXPECT_EQ(g.state.BallPosition, saved.state.BallPosition);
    EXPECT_EQ(g.state.QuarterSeconds, saved.state.QuarterSeconds);
    EXPECT_EQ(KickoffsKicked(g), KickoffsKicked(saved));
    EXPECT_TRUE(w.panels.offenseVisible);
    EXPECT_FALSE(w.panels.defenseVisible);
    EXPECT_FALSE(w.panels.optionsVisible);
}

// A game saved at a player's decision, with the computer on both sides in its file: Open Game
// plays nothing and shows the offence panel; Game Options' Done answers the decision as the
// computer coach does and plays the game to its end, legally. The decisions are those the
// computer's loop never answers between its snaps: the kick down in an end zone before its
// single, the choice after a field goal, the kickoff after a convert, a penalty to accept or
// decline.
class ComputerBothFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ComputerBothFile, OpensToTheOffencePanelAndDonePlaysItOut) {
    const std::vector<Moment> moments = MomentsOf(GetParam());
    ASSERT_FALSE(moments.empty());
    TempDir dir("vud_computer_both_file");
    std::uint32_t seed = 300;
    for (const Moment& moment : moments) {
        const Game& saved = *moment.game;
        std::vector<std::string> lines = FileLines(SaveGameText(saved));
        ASSERT_EQ(lines.size(),
                  static_cast<std::size_t>(SaveGameLines + SavedDecisionLines + SavedShownLines));
        lines[ComputerRoleLine - 1] = " 4";
        // Also as the last version wrote it, without what the window showed.
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "this version's file" : "the last version's file");
            std::vector<std::string> kept = lines;
            if (!shown) kept.resize(SaveGameLines + SavedDecisionLines);
            const std::string path = dir.file("VUDSave.dat", FileOf(kept));
            auto w = FreshProgram();
            int snaps = 0;
            w->g.beforeSnap = [&](Game&) { ++snaps; };
            const OpenGameResult result = OpenGame(w->g, path, GameDat);
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(result.resume, ResumePoint::ComputerTakesOver);
            NothingPlayed(*w, saved, snaps);
            // Leaving a lineup offers nobody the decision either.
            ReturnFromLineup(w->g);
            EXPECT_FALSE(w->panels.optionsVisible);
            w->g.beforeSnap = nullptr;
            AfterAnswer check;
            int lineupTeam = -1;
            const std::string problem =
                AnswerAndPlayOut(*w, ByTheComputer, seed++, check, &lineupTeam);
            EXPECT_EQ(problem, "") << w->g.screen.DisplayText;
            EXPECT_EQ(w->g.state.GameOverState, GameOverState::GameOver);
            // The decision was answered once: the ball never snapped from where it waited.
            if (saved.state.PendingChoice == PendingChoice::KickoffChoice) {
                EXPECT_EQ(KickoffsKicked(w->g) > KickoffsKicked(saved), true);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Decisions, ComputerBothFile,
                         ::testing::Values("6", "14", "3 convert", "8"), KindName);

// A game the computer played on both sides, stopped right after the engine settled a penalty
// (enforced, or the declined play finished) or took the ball after a field goal, and saved:
// Open Game plays nothing, and Game Options' Done carries none of it out again. The snap after
// Done starts where the settled play left the ball.
TEST(SavedComputerGame, ASettledDecisionIsNeverCarriedOutTwice) {
    TempDir dir("vud_saved_settled");
    const std::string path = dir.path("VUDSave.dat");
    int found = 0;
    for (int n = 0; n < 40 && found < 6; ++n) {
        window_fixture::WindowGame w;
        w.ReadSeason();
        w.NewGame(n % 9, (n + 3) % 9, 4, 700 + static_cast<std::uint64_t>(n));
        PendingChoice stoppedAt = PendingChoice::None;
        w.g.beforeSnap = [&](Game& g) {
            if (SettledWhenPostedByLoop(g.state.PendingChoice) &&
                g.state.PendingChoice != PendingChoice::PenaltyAccepted) {
                stoppedAt = g.state.PendingChoice;
                throw std::runtime_error("stopped");
            }
        };
        try {
            CoinToss(w.g);
        } catch (const std::runtime_error&) {
        }
        w.g.beforeSnap = nullptr;
        if (stoppedAt == PendingChoice::None) continue;
        ++found;
        SCOPED_TRACE("game " + std::to_string(n) + " stopped at decision " +
                     std::to_string(PendingChoiceNumber(stoppedAt)));
        std::string error;
        ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
        const std::vector<std::string> lines = FileLines(Slurp(path));
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "this version's file" : "the last version's file");
            std::vector<std::string> kept = lines;
            if (!shown) kept.resize(SaveGameLines + SavedDecisionLines);
            const std::string file = dir.file("kept.dat", FileOf(kept));
            auto fresh = FreshProgram();
            int snaps = 0;
            GameState atFirstSnap;
            sim::GameChecker checker;
            fresh->g.beforeSnap = [&](Game& g) {
                if (snaps++ == 0) atFirstSnap = g.state;
                checker.BeforeSnap(g);
            };
            const OpenGameResult result = OpenGame(fresh->g, file, GameDat);
            ASSERT_TRUE(result.ok) << result.error;
            NothingPlayed(*fresh, w.g, snaps);
            OpenGameOptions(fresh->g);
            EXPECT_EQ(PressDone(fresh->g).outcome, DoneOutcome::PlayedByComputer);
            ASSERT_GT(snaps, 0);
            EXPECT_EQ(atFirstSnap.BallPosition, w.g.state.BallPosition);
            EXPECT_EQ(atFirstSnap.Down, w.g.state.Down);
            EXPECT_EQ(atFirstSnap.YardsToGo, w.g.state.YardsToGo);
            EXPECT_EQ(atFirstSnap.Possession, w.g.state.Possession);
            for (int side : {TeamSide::Visitors, TeamSide::Home})
                EXPECT_EQ(atFirstSnap.Score[side], w.g.state.Score[side]);
            checker.AtEnd(fresh->g);
            EXPECT_EQ(checker.problem, "");
        }
    }
    EXPECT_GE(found, 3);
}

// The game saved to path as Save Game writes it (without its wait for the disk) and opened in a
// program that has played nothing: it opens and is its file, Save Game writing the same bytes
// back and ending it losing nothing. What went wrong, a line each named by where; empty when all
// held.
std::string SavedAndOpenedAgain(const Game& g, const std::string& path, const std::string& where) {
    std::string error;
    const std::string text = SaveGameText(g, &error);
    if (text.empty()) return where + ": not saved: " + error + "\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    WindowGame fresh;
    fresh.g.league = g.league;
    const OpenGameResult result = OpenGame(fresh.g, path, GameDat);
    if (!result.ok) return where + ": " + result.error + "\n";
    std::string failures;
    if (const std::string differ = FirstDifference(text, SaveGameText(fresh.g)); !differ.empty())
        failures += where + ": saved again otherwise, " + differ + "\n";
    if (WhatEndingLoses(fresh.g, path) != GameAtStake::Nothing)
        failures += where + ": ending the game opened loses it\n";
    return failures;
}

// Seeded games of each role saved at each kind of decision they meet and at a sample of other
// moments (the computer's own games between its snaps, and wherever its engine settled a
// decision), each opened in a program that has played nothing: every one opens, and is its file:
// Save Game writes the same bytes back, and ending it loses nothing. Bounded for the sanitizers'
// build: an opening there costs about a tenth of a second.
TEST(SavedGameSearch, EveryMomentSavedOpensAgain) {
    TempDir dir("vud_saved_search");
    const std::string path = dir.path("VUDSave.dat");
    int opened = 0;
    std::string failures;
    const auto saveAndOpen = [&](const Game& g, const std::string& where) {
        ++opened;
        failures += SavedAndOpenedAgain(g, path, where);
    };
    for (int n = 0; n < 9; ++n) {
        PlayedGame p = StartGame(1000 + n);
        std::set<std::string> kinds;
        for (int i = 0; i < 20000; ++i) {
            const bool newKind = DecisionShown(*p.w) && kinds.insert(DecisionKey(p.w->g)).second;
            if (newKind || i % 200 == 0)
                saveAndOpen(p.w->g,
                            "game " + std::to_string(1000 + n) + " step " + std::to_string(i));
            if (!p.person->Step()) break;
        }
    }
    for (int n = 0; n < 3; ++n) {
        WindowGame w;
        w.ReadSeason();
        w.NewGame(n % 9, (n + 2) % 9, 4, 5000 + static_cast<std::uint64_t>(n));
        int snap = 0;
        std::set<PendingChoice> kinds;
        w.g.beforeSnap = [&](Game& g) {
            const PendingChoice c = g.state.PendingChoice;
            if (++snap % 50 == 0 || (c != PendingChoice::None && kinds.insert(c).second))
                saveAndOpen(g,
                            "computer game " + std::to_string(n) + " snap " + std::to_string(snap));
        };
        CoinToss(w.g);
        w.g.beforeSnap = nullptr;
    }
    // And a moment of every decision a person meets, some of which these games do not reach
    // (the injury decision, the safety a computer side receives after).
    for (const auto& [key, places] : Places())
        saveAndOpen(*Replay(places[0]).game, "decision " + key);
    EXPECT_GT(opened, 140);
    EXPECT_EQ(failures, "");
}

// Games tied late in the fourth quarter with overtime on (the test form's boxes put them there),
// played on by a person or by the computer's loop, saved at a sample of their moments through
// the end of regulation, overtime and the end of the game: every one opens in a program that has
// played nothing, and is its file.
TEST(SavedGameSearch, EveryMomentOfOvertimeOpensAgain) {
    TempDir dir("vud_saved_overtime");
    const std::string path = dir.path("VUDSave.dat");
    int opened = 0, pastRegulation = 0, over = 0;
    std::string failures;
    const auto saveAndOpen = [&](const Game& g, const std::string& where) {
        ++opened;
        pastRegulation += g.state.Quarter > 4;
        over += g.state.GameOverState == GameOverState::GameOver;
        failures += SavedAndOpenedAgain(g, path, where);
    };
    for (int n = 0; n < 16; ++n) {
        const std::string game = "game " + std::to_string(n);
        WindowGame w;
        w.ReadSeason();
        w.NewGame(n % 9, (n + 4) % 9, 1 + n % 3, 7000 + static_cast<std::uint64_t>(n));
        w.g.options.OvertimeRule = OvertimeRule::PlayOvertime;
        Clicker person(w, 900 + static_cast<std::uint32_t>(n));
        ASSERT_TRUE(person.Step()); // the toss
        for (int i = 0; i < 200 && w.g.state.PendingChoice != PendingChoice::None; ++i)
            ASSERT_TRUE(person.Step());
        for (const auto& [box, typed] : {std::pair{TestBox::Quarter, std::string("4")},
                                         std::pair{TestBox::Time, std::to_string(780 + 6 * n)},
                                         std::pair{TestBox::VisitorPoints, std::string("7")},
                                         std::pair{TestBox::HomePoints, std::string("7")}})
            ASSERT_EQ(EditTestBox(w.g, box, typed), TestEdit::Stored);
        LeaveTestForm(w.g);
        if (n % 4 == 3) {
            // The computer takes both sides over: saved between its snaps and at its end.
            OpenGameOptions(w.g);
            ChooseComputerRole(w.g, 4);
            int snap = 0;
            w.g.beforeSnap = [&](Game& g) {
                if (++snap % 4 == 0) saveAndOpen(g, game + " snap " + std::to_string(snap));
            };
            EXPECT_EQ(PressDone(w.g).outcome, DoneOutcome::PlayedByComputer);
            w.g.beforeSnap = nullptr;
        } else {
            std::set<std::string> kinds;
            for (int i = 0; i < 20000; ++i) {
                const GameState& s = w.g.state;
                const std::string kind = std::to_string(s.Quarter > 4) + " " +
                                         std::to_string(PendingChoiceNumber(s.PendingChoice));
                if (kinds.insert(kind).second || i % 12 == 0)
                    saveAndOpen(w.g, game + " step " + std::to_string(i));
                if (!person.Step()) break;
            }
        }
        ASSERT_EQ(w.g.state.GameOverState, GameOverState::GameOver) << game;
        saveAndOpen(w.g, game + " over");
    }
    EXPECT_EQ(failures, "");
    EXPECT_GT(pastRegulation, 40);
    EXPECT_GE(over, 16);
    std::printf("%d opened, %d past regulation\n", opened, pastRegulation);
}

// A file edited by hand to say that overtime is starting (line 28 at 2) past regulation, with no
// decision waiting: a game that can be under way. Handed to the computer on both sides, it is
// played on to its end, rather than left with a clock that never runs out.
TEST(SavedComputerGame, OvertimeStartingIsPlayedOnToTheEnd) {
    constexpr int QuarterLine = 24, GameOverLine = 28;
    TempDir dir("vud_saved_overtime_starting");
    const std::string path = dir.path("VUDSave.dat");
    WindowGame w;
    w.ReadSeason();
    w.NewGame(0, 1, 2, 31);
    Clicker person(w, 77);
    ASSERT_TRUE(person.Step()); // the toss
    for (int i = 0; i < 200 && w.g.state.PendingChoice != PendingChoice::None; ++i)
        ASSERT_TRUE(person.Step());
    std::string error;
    ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
    std::vector<std::string> lines = FileLines(Slurp(path));
    lines[QuarterLine - 1] = " 5";
    lines[GameOverLine - 1] = " 2";
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << FileOf(lines); }
    auto fresh = FreshProgram();
    const OpenGameResult result = OpenGame(fresh->g, path, GameDat);
    ASSERT_TRUE(result.ok) << result.error;
    OpenGameOptions(fresh->g);
    ChooseComputerRole(fresh->g, 4);
    int snaps = 0;
    fresh->g.beforeSnap = [&](Game&) { ++snaps; };
    EXPECT_EQ(PressDone(fresh->g).outcome, DoneOutcome::PlayedByComputer);
    EXPECT_GT(snaps, 0);
    EXPECT_EQ(fresh->g.state.GameOverState, GameOverState::GameOver);
}

// Games saved at decisions: by the version before the saved file kept what an answer needs
// (files of 28000 lines), and by this one where the ball lies beyond an end line. Each opens in a
// fresh program and plays on, whoever answers.
struct SavedFile {
    const char* name;
    PendingChoice choice;
    int injuredSide; // the side whose lineup an injury decision opens: the human's
    int lines = SaveGameLines;
};

void PrintTo(const SavedFile& file, std::ostream* out) {
    *out << file.name;
}

class OlderSavedGame : public ::testing::TestWithParam<SavedFile> {};

TEST_P(OlderSavedGame, OpensAndPlaysOnWhoeverAnswers) {
    const SavedFile& file = GetParam();
    const std::string path = std::string(VUD_FIXTURES) + "/window/saved_games/" + file.name;
    ASSERT_EQ(CountLines(Slurp(path)), file.lines);
    const std::unique_ptr<WindowGame> opened = OpenedInFreshProgram(path);
    const Game saved = opened->g;
    ASSERT_EQ(saved.state.PendingChoice, file.choice);
    // Just opened, the game is its file, though Save Game would write it with more.
    EXPECT_EQ(WhatEndingLoses(saved, path), GameAtStake::Nothing);
    AnswerEveryWay([&] { return OpenedInFreshProgram(path); }, saved, {file.injuredSide}, 77);
}

std::string FileName(const ::testing::TestParamInfo<SavedFile>& info) {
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
        SavedFile{"declined_run_penalty.dat", PendingChoice::RunPenaltyDeclined, 0},
        SavedFile{"declined_pass_penalty.dat", PendingChoice::PassPenaltyDeclined, 0},
        SavedFile{"penalty_to_accept_or_decline.dat", PendingChoice::AcceptOrDecline, 0},
        SavedFile{"kick_down_in_end_zone.dat", PendingChoice::ConcedeOrReturn, 0},
        SavedFile{"home_convert.dat", PendingChoice::ConvertChoice, 0},
        SavedFile{"visitors_convert.dat", PendingChoice::ConvertChoice, 0},
        SavedFile{"visitor_injured.dat", PendingChoice::InjuryLineup, TeamSide::Visitors}),
    FileName);

constexpr int TheseLines = SaveGameLines + SavedDecisionLines + SavedShownLines;
// The ball where a return scored: 30 yards and 7 yards beyond an end line, the convert waiting;
// and a pass intercepted 5 yards beyond the home end line, a penalty on it to accept or decline.
INSTANTIATE_TEST_SUITE_P(BeyondAnEndLine, OlderSavedGame,
                         ::testing::Values(SavedFile{"visitors_convert_ball_140.dat",
                                                     PendingChoice::ConvertChoice, 0, TheseLines},
                                           SavedFile{"home_convert_ball_minus_27.dat",
                                                     PendingChoice::ConvertChoice, 0, TheseLines},
                                           SavedFile{"interception_beyond_end_line_ball_135.dat",
                                                     PendingChoice::AcceptOrDecline, 0,
                                                     TheseLines}),
                         FileName);

// A file of the earlier layout at a declined pass penalty after an interception in an end zone:
// the play the penalty waits on is not in the file, and it is rebuilt from the nearest spot of
// the field, never from behind the goal line.
TEST(OlderSavedGameRebuilt, ADeclinedPenaltyNeverSnapsFromBehindAGoalLine) {
    const std::string path = FixturePath("window/saved_games", "declined_pass_penalty.dat");
    std::vector<std::string> lines = FileLines(Slurp(path));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(SaveGameLines));
    for (const int ball : {112, 125, -3, -20}) {
        SCOPED_TRACE(ball);
        lines[42 - 1] = std::to_string(ball);
        TempDir dir("vud_older_rebuilt");
        const std::string file = dir.file("VUDSave.dat", FileOf(lines));
        const std::unique_ptr<WindowGame> w = OpenedInFreshProgram(file);
        const Game& g = w->g;
        EXPECT_GE(g.snap.BallPosition, Field::FirstSpot);
        EXPECT_LE(g.snap.BallPosition, Field::LastSpot);
        EXPECT_EQ(g.snap.BallPosition, g.state.BallPosition);
        int lineupTeam = -1;
        const std::string problem =
            AnswerAndPlayOut(*OpenedInFreshProgram(file), 1, 5, {}, &lineupTeam);
        EXPECT_EQ(problem, "");
    }
}

// Values each within its range that together would make a game the engine never holds are
// refused, naming their line, and change nothing.
TEST(SavedGameLegality, ValuesThatMakeAnIllegalGameAreRefused) {
    const std::vector<Moment> moments = MomentsOf("11"); // a run's penalty, declined
    ASSERT_FALSE(moments.empty());
    const Game& saved = *moments[0].game;
    ASSERT_TRUE(IsTeamSide(saved.snap.Possession));
    const std::vector<std::string> good = FileLines(SaveGameText(saved));
    constexpr int Gain = 28008, SnapDown = 28017, PenaltyYards = 28023, Down = 41;
    struct Case {
        const char* name;
        int line;
        std::string value;
        const char* said;
    } cases[] = {
        {"a run past the goal line with no touchdown", Gain, " 150",
         "as yards of a play (line 28008)"},
        {"a snap on down 0", SnapDown, " 0", "as the down (line 28017)"},
        {"penalty yards of -150", PenaltyYards, "-150", "as penalty yards (line 28023)"},
    };
    TempDir dir("vud_illegal_saved");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = good;
        lines[c.line - 1] = c.value;
        const std::string file = dir.file("VUDSave.dat", FileOf(lines));
        auto w = FreshProgram();
        const OpenGameResult result = OpenGame(w->g, file, GameDat);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.said), std::string::npos) << result.error;
        EXPECT_EQ(w->g.state.Quarter, 0);
        EXPECT_FALSE(w->g.tables.Loaded);
    }
    // The ball where no decision of its kind waits: a kick to return or concede that lies on
    // the field, a punt called from behind a goal line.
    const struct {
        const char* kind;
        int ball;
    } spots[] = {{"6", 50}, {"4 out of range", 0}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.kind);
        const std::vector<Moment> at = MomentsOf(spot.kind);
        ASSERT_FALSE(at.empty());
        std::vector<std::string> lines = FileLines(SaveGameText(*at[0].game));
        lines[42 - 1] = " " + std::to_string(spot.ball);
        auto w = FreshProgram();
        const OpenGameResult result =
            OpenGame(w->g, dir.file("VUDSave.dat", FileOf(lines)), GameDat);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("as the ball position (line 42)"), std::string::npos)
            << result.error;
    }
    // A snap comes next: the down, the ball and the distance are a snap's.
    std::vector<std::string> lines = good;
    lines[50 - 1] = " 0"; // no decision waits
    lines[Down - 1] = " 0";
    auto w = FreshProgram();
    const OpenGameResult result = OpenGame(w->g, dir.file("VUDSave.dat", FileOf(lines)), GameDat);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("as the down (line 41); it must be 1 to 3"), std::string::npos)
        << result.error;
}

// The lines of the game's situation in a saved file.
constexpr int DownLine = 41, BallLine = 42, ToGoLine = 44;

// Save Game writes nothing Open Game would refuse: the test form's edits that make a game the
// engine never holds (the ball moved onto the field, or the ball given to the kickers, while a
// kick down in the receivers' end zone waits to be conceded or returned; no yards to go when a
// snap comes next; a quarter typed before the toss) replace nothing, and the refusal is the
// reader's own, naming the value and its line, and the box that set it. A legal game still saves
// and opens again.
TEST(SaveGame, NeverWritesWhatOpenGameRefuses) {
    const std::vector<Moment> kicks = MomentsOf("6"), enforced = MomentsOf("10");
    ASSERT_FALSE(kicks.empty());
    ASSERT_FALSE(enforced.empty());
    TempDir dir("vud_save_refused");
    const std::string path = dir.path("VUDSave.dat");
    std::string error;
    ASSERT_TRUE(SaveGame(*enforced[0].game, &error, path)) << error;
    const std::string before = Slurp(path);
    const bool homeReceives = kicks[0].game->state.Possession == TeamSide::Home;
    const struct {
        const Moment& moment;
        TestBox box;
        const char* typed;
        std::string said;
    } cases[] = {
        {kicks[0], TestBox::YardLine, "46",
         std::string("The game cannot be saved: Open Game would refuse a file that holds 46 as "
                     "the ball position (line 42); it must be ") +
             (homeReceives ? "111 to 130" : "-20 to -1") +
             " for a kick down in the receivers' end zone. Nothing was written. It was set in "
             "the test form's Yard Line box, which cannot put it right: answer the decision and "
             "save again."},
        {enforced[0], TestBox::YardsToGo, "0",
         "The game cannot be saved: Open Game would refuse a file that holds 0 as the yards to "
         "go (line 44); it must be 1 to 110 when a snap comes next. Nothing was written. Put "
         "right the test form's Yds To FD box and save again."},
        // The kick lies in the receivers' end zone as it came down: the Team box gave the ball
        // to the kickers.
        {kicks[0], TestBox::Team, homeReceives ? "1" : "2",
         std::string("The game cannot be saved: Open Game would refuse a file that holds ") +
             (homeReceives ? "1" : "2") + " as the side with the ball (line 23); it must be " +
             (homeReceives ? "2" : "1") + " for a kick down in the end zone of the " +
             (homeReceives ? "home team" : "visitors") + " (the ball on " +
             std::to_string(kicks[0].game->state.BallPosition) +
             "). Nothing was written. Put right the test form's Team box and save again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::unique_ptr<WindowGame> w = Restore(c.moment);
        ASSERT_EQ(EditTestBox(w->g, c.box, c.typed), TestEdit::Stored);
        error.clear();
        EXPECT_FALSE(SaveGame(w->g, &error, path));
        EXPECT_EQ(error, c.said);
        EXPECT_EQ(Slurp(path), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir),
                                std::filesystem::directory_iterator()),
                  1); // no temporary file left beside it
    }
    // A game set up for its toss saves (no side kicks off the second half yet); the Quarter box
    // typed before the toss makes one that skipped it, with nobody to give the ball to at half
    // time, which no box takes back before the toss.
    WindowGame beforeToss;
    beforeToss.ReadSeason();
    beforeToss.NewGame(0, 1, 2, 9);
    ASSERT_EQ(beforeToss.g.state.SecondHalfKicker, 0);
    ASSERT_TRUE(SaveGame(beforeToss.g, &error, path)) << error;
    const std::string setUp = Slurp(path);
    const struct {
        TestBox box;
        const char* typed;
        const char* said;
    } skipped[] = {
        {TestBox::Quarter, "2", "gives the ball to no side in a game under way"},
        {TestBox::Team, "1",
         "holds 0 as the second-half kicker (line 49); it must be 1 to 2 once the coin toss is "
         "done (the quarter is 2)"},
    };
    for (const auto& edit : skipped) {
        SCOPED_TRACE(TestBoxCaption(edit.box));
        ASSERT_EQ(EditTestBox(beforeToss.g, edit.box, edit.typed), TestEdit::Stored);
        error.clear();
        EXPECT_FALSE(SaveGame(beforeToss.g, &error, path));
        EXPECT_EQ(error, std::string("The game cannot be saved: Open Game would refuse a file "
                                     "that ") +
                             edit.said +
                             ". Nothing was written. It was set in the test form's Quarter box, "
                             "which cannot put it right.");
        EXPECT_EQ(Slurp(path), setUp);
    }

    // The kick as it came down saves, and opens at its decision.
    ASSERT_TRUE(SaveGame(*kicks[0].game, &error, path)) << error;
    const std::unique_ptr<WindowGame> opened = OpenedInFreshProgram(path);
    EXPECT_EQ(opened->g.state.PendingChoice, PendingChoice::ConcedeOrReturn);
    EXPECT_EQ(opened->g.state.BallPosition, kicks[0].game->state.BallPosition);
}

// A saved file edited by hand at a decision: a down, a ball or a distance no snap has, where the
// answer leads to a snap from the game's own situation (a penalty enforced already, an injury,
// a safety whose restart a period's end took over, the choice after a field goal, whose answer
// may leave its kickoff to the next snap, a declined play finished from where it was snapped:
// the same side, down, ball and distance, a gain that agrees with the play), a kickoff left
// pending behind a decision that kicks none, no second-half kicker after the toss, or the game
// over or overtime starting before regulation has run out, is refused naming its line, and names
// no box of the test form; where the answer sets them itself first,
// the game opens and plays on legally, whoever answers.
TEST(SavedGameLegality, AHandEditedSituationIsRefusedOrPlaysOnLegally) {
    constexpr int GameOverLine = 28, SideLine = 23, ToGoalLine = 43, KickoffLine = 45,
                  KickerLine = 49;
    constexpr int GainLine = 28008, FirstDownLine = 28010, OutcomeLine = 28012;
    const std::string atTheSnap = "where the play the penalty waits on was snapped";
    struct Edit {
        int line;
        const char* value;
    };
    const struct {
        const char* kind;
        std::vector<Edit> edits;
        const char* refused; // null: opens and plays on
        std::string because = {};
        // The yards to the goal follow the ball and the side edited, as the test form's boxes
        // make them.
        bool toGoalFollows = false;
        std::size_t moment = 0; // which of the decision's moments
    } cases[] = {
        {"10", {{DownLine, " 0"}}, "holds 0 as the down (line 41); it must be 1 to 3 when a snap"},
        {"10",
         {{BallLine, " 125"}},
         "holds 125 as the ball position (line 42); it must be 1 to 109"},
        {"10", {{ToGoLine, " 0"}}, "holds 0 as the yards to go (line 44); it must be 1 to 110"},
        {"19", {{DownLine, " 0"}}, "holds 0 as the down (line 41); it must be 1 to 3 when a snap"},
        {"19",
         {{BallLine, " 125"}},
         "holds 125 as the ball position (line 42); it must be 1 to 109"},
        {"19", {{ToGoLine, " 0"}}, "holds 0 as the yards to go (line 44); it must be 1 to 110"},
        {"14",
         {{DownLine, " 0"}},
         "holds 0 as the down (line 41); it must be 1 to 3 when a kickoff may come next"},
        {"14", {{BallLine, " 125"}}, nullptr},
        {"14", {{ToGoLine, " 0"}}, nullptr},
        {"12",
         {{BallLine, " 55"}},
         "as the yards to the goal (line 43); it must be 55 with the ball on 55"},
        {"13",
         {{BallLine, " 55"}},
         "as the yards to the goal (line 43); it must be 55 with the ball on 55"},
        {"11",
         {{BallLine, " 125"}},
         "holds 125 as the ball position (line 42); it must be 1 to 109 when the play the "
         "penalty waits on is finished"},
        {"8",
         {{ToGoLine, " 0"}},
         "holds 0 as the yards to go (line 44); it must be 1 to 110 when the play the penalty "
         "waits on is finished"},
        {"6", {{DownLine, " 0"}}, nullptr},
        {"17", {{BallLine, " 125"}}, nullptr},
        // A declined play is finished from the game: it stands where the play was snapped.
        {"8",
         {{BallLine, " 1"}},
         "holds 1 as the ball position (line 42); it must be",
         atTheSnap,
         true},
        {"8", {{ToGoLine, " 1"}}, "holds 1 as the yards to go (line 44); it must be", atTheSnap},
        {"8", {{DownLine, " 3"}}, "holds 3 as the down (line 41); it must be", atTheSnap},
        {"8",
         {{SideLine, " 1"}},
         "holds 1 as the side with the ball (line 23); it must be 2",
         atTheSnap,
         true},
        {"9",
         {{BallLine, " 109"}},
         "holds 109 as the ball position (line 42); it must be",
         atTheSnap,
         true},
        {"11", {{DownLine, " 1"}}, "holds 1 as the down (line 41); it must be", atTheSnap},
        // Only the ball of a pass intercepted has moved: the return is run from where it lies.
        {"9", {{BallLine, " 20"}}, nullptr, {}, false, 1},
        // The play as it was decided: an incomplete pass gains nothing, a pass has an outcome,
        // and the first-down flag says what the gain made of the distance.
        {"9",
         {{OutcomeLine, " 3"}, {GainLine, " 73"}},
         "holds 73 as yards of a play (line 28008); it must be 0 for an incomplete pass"},
        {"9",
         {{OutcomeLine, " 3"}, {GainLine, "-90"}},
         "holds -90 as yards of a play (line 28008); it must be 0 for an incomplete pass"},
        {"9",
         {{OutcomeLine, " 4"}},
         "holds 4 as a pass outcome (line 28012); it must be 1 to 3 for a pass whose penalty"},
        {"11",
         {{FirstDownLine, " 0"}},
         "holds 0 as the first-down flag (line 28010); it must be 1 for a gain of"},
        // A kickoff is pending only behind the kickoff after a convert or a field goal.
        {"8", {{KickoffLine, " 1"}}, "holds 1 as the pending kickoff (line 45); it must be 0"},
        {"11", {{KickoffLine, " 1"}}, "holds 1 as the pending kickoff (line 45); it must be 0"},
        {"17", {{KickoffLine, " 1"}}, "holds 1 as the pending kickoff (line 45); it must be 0"},
        // The toss settles who kicks off the second half: without a side the half would end
        // with the ball given to none.
        {"3 toss",
         {{KickerLine, " 0"}},
         "holds 0 as the second-half kicker (line 49); it must be 1 to 2 once the coin toss is "
         "done (the quarter is 1)"},
        {"18",
         {{KickerLine, " 0"}},
         "holds 0 as the second-half kicker (line 49); it must be 1 to 2 once the coin toss is "
         "done (the quarter is 3)"},
        {"10",
         {{KickerLine, " 0"}},
         "holds 0 as the second-half kicker (line 49); it must be 1 to 2 once the coin toss is "
         "done"},
        // The end of a period finds the game over or overtime starting only once regulation has
        // run out: before that the computer's loop would stop at once, the clock never run out.
        {"3 toss",
         {{GameOverLine, " 2"}},
         "holds 2 as the end-of-game state (line 28); it must be 0 before the fourth quarter has "
         "run out (the quarter is 1)"},
        {"18",
         {{GameOverLine, " 1"}},
         "holds 1 as the end-of-game state (line 28); it must be 0 before the fourth quarter has "
         "run out (the quarter is 3)"},
        {"10",
         {{GameOverLine, " 2"}},
         "holds 2 as the end-of-game state (line 28); it must be 0 before the fourth quarter has "
         "run out"},
        {"10",
         {{GameOverLine, " 1"}},
         "holds 1 as the end-of-game state (line 28); it must be 0 before the fourth quarter has "
         "run out"},
    };
    TempDir dir("vud_hand_edited");
    std::uint32_t seed = 500;
    for (const auto& c : cases) {
        std::string edited;
        for (const Edit& e : c.edits)
            edited += ", line " + std::to_string(e.line) + " holding" + e.value;
        SCOPED_TRACE(std::string("decision ") + c.kind + " (moment " + std::to_string(c.moment) +
                     ")" + edited);
        const std::vector<Moment> at = MomentsOf(c.kind);
        ASSERT_GT(at.size(), c.moment);
        std::vector<std::string> lines = FileLines(SaveGameText(*at[c.moment].game));
        ASSERT_FALSE(lines.empty());
        for (const Edit& e : c.edits) lines[e.line - 1] = e.value;
        if (c.toGoalFollows)
            lines[ToGoalLine - 1] =
                " " + std::to_string(YardsToGoalFrom(std::stoi(lines[SideLine - 1]),
                                                     std::stoi(lines[BallLine - 1])));
        const std::string file = dir.file("VUDSave.dat", FileOf(lines));
        auto w = FreshProgram();
        const OpenGameResult result = OpenGame(w->g, file, GameDat);
        if (c.refused) {
            EXPECT_FALSE(result.ok);
            EXPECT_NE(result.error.find(c.refused), std::string::npos) << result.error;
            EXPECT_NE(result.error.find(c.because), std::string::npos) << result.error;
            // A file is named by its lines: no box of the test form set them.
            EXPECT_EQ(result.error.find("test form"), std::string::npos) << result.error;
            EXPECT_EQ(w->g.state.Quarter, 0);
            continue;
        }
        ASSERT_TRUE(result.ok) << result.error;
        for (int answer : AnswersOf(w->g)) {
            SCOPED_TRACE(AnswerName(answer));
            auto opened = FreshProgram();
            ASSERT_TRUE(OpenGame(opened->g, file, GameDat).ok);
            int lineupTeam = -1;
            EXPECT_EQ(AnswerAndPlayOut(*opened, answer, seed++, {}, &lineupTeam), "");
            EXPECT_EQ(opened->g.state.GameOverState, GameOverState::GameOver);
        }
    }
}

// The game is over, or overtime starts, only past regulation: the test form's Quarter box typed
// back into regulation after the end makes a game the engine never holds, which Save Game
// refuses naming that box; a file edited by hand so (before the toss too) is refused naming line
// 28 and changes nothing. The game as it ended, and as set up for its toss, saves and opens.
TEST(SaveGame, AnEndOfGameBeforeRegulationHasRunOutIsRefused) {
    constexpr int GameOverLine = 28;
    TempDir dir("vud_save_game_over");
    const std::string path = dir.path("VUDSave.dat");
    WindowGame ended;
    ended.ReadSeason();
    ended.NewGame(1, 2, 4, 77);
    CoinToss(ended.g); // the computer plays it to its end
    ASSERT_EQ(ended.g.state.GameOverState, GameOverState::GameOver);
    ASSERT_GT(ended.g.state.Quarter, 4);
    WindowGame setUp;
    setUp.ReadSeason();
    setUp.NewGame(3, 4, 2, 9);
    std::string error;
    for (const Game* g : {&ended.g, &setUp.g}) {
        ASSERT_TRUE(SaveGame(*g, &error, path)) << error;
        auto w = FreshProgram();
        const OpenGameResult result = OpenGame(w->g, path, GameDat);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(FirstDifference(Slurp(path), SaveGameText(w->g)), "");
    }
    const std::string beforeToss = Slurp(path);

    ASSERT_EQ(EditTestBox(ended.g, TestBox::Quarter, "3"), TestEdit::Stored);
    EXPECT_FALSE(SaveGame(ended.g, &error, path));
    EXPECT_EQ(error, "The game cannot be saved: Open Game would refuse a file that holds 1 as the "
                     "end-of-game state (line 28); it must be 0 before the fourth quarter has run "
                     "out (the quarter is 3). Nothing was written. Put right the test form's "
                     "Quarter box and save again.");
    EXPECT_EQ(Slurp(path), beforeToss);

    for (const char* state : {" 1", " 2"}) {
        SCOPED_TRACE(state);
        std::vector<std::string> lines = FileLines(beforeToss);
        lines[GameOverLine - 1] = state;
        auto w = FreshProgram();
        const OpenGameResult result =
            OpenGame(w->g, dir.file("edited.dat", FileOf(lines)), GameDat);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(std::string("holds") + state +
                                    " as the end-of-game state (line 28); it must be 0 before "
                                    "the fourth quarter has run out (the quarter is 0)"),
                  std::string::npos)
            << result.error;
        EXPECT_EQ(result.error.find("test form"), std::string::npos) << result.error;
        EXPECT_FALSE(w->g.tables.Loaded);
    }
}

// The test form's edits at a penalty that waits for its answer, as Save Game meets them: a box
// that moves the game from where the play was snapped is refused, naming the box as the form
// captions it and the line, and the previous file stays; the Team box alone gives the ball and
// its yards to the goal to the other side, which saves and opens again.
TEST(SaveGame, ATestFormEditIsRefusedNamingItsBox) {
    const std::vector<Moment> penalties = MomentsOf("8"), enforced = MomentsOf("10");
    ASSERT_FALSE(penalties.empty());
    ASSERT_FALSE(enforced.empty());
    const Game& atPenalty = *penalties[0].game;
    // A run: its ball is the snap's (an intercepted pass's ball is where it was caught).
    ASSERT_TRUE(IsRunCode(atPenalty.call.PlayCode));
    ASSERT_NE(atPenalty.state.BallPosition, 1);
    TempDir dir("vud_save_test_form");
    const std::string path = dir.path("VUDSave.dat");
    std::string error;
    ASSERT_TRUE(SaveGame(atPenalty, &error, path)) << error;
    const std::string before = Slurp(path);
    const int side = atPenalty.state.Possession;
    const struct {
        TestBox box;
        std::string typed;
        std::string said;
    } cases[] = {
        {TestBox::YardLine, "1",
         "holds 1 as the ball position (line 42); it must be " +
             std::to_string(atPenalty.snap.BallPosition) +
             " where the play the penalty waits on was snapped. Nothing was written. Put right "
             "the test form's Yard Line box and save again."},
        {TestBox::Team, std::to_string(OtherSide(side)),
         "holds " + std::to_string(OtherSide(side)) +
             " as the side with the ball (line 23); it "
             "must be " +
             std::to_string(side) +
             " where the play the penalty waits on was snapped. "
             "Nothing was written. Put right the test form's Team box and save again."},
        {TestBox::Down, "3",
         "holds 3 as the down (line 41); it must be " + std::to_string(atPenalty.snap.Down) +
             " where the play the penalty waits on was snapped. Nothing was written. Put right "
             "the test form's Down box and save again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TestBoxCaption(c.box));
        const std::unique_ptr<WindowGame> w = Restore(penalties[0]);
        ASSERT_EQ(EditTestBox(w->g, c.box, c.typed), TestEdit::Stored);
        error.clear();
        EXPECT_FALSE(SaveGame(w->g, &error, path));
        EXPECT_EQ(error, "The game cannot be saved: Open Game would refuse a file that " + c.said);
        EXPECT_EQ(Slurp(path), before);
    }

    // The Team box alone where the next snap is the game's (a penalty enforced already).
    const std::unique_ptr<WindowGame> w = Restore(enforced[0]);
    const int other = OtherSide(w->g.state.Possession);
    ASSERT_EQ(EditTestBox(w->g, TestBox::Team, std::to_string(other)), TestEdit::Stored);
    EXPECT_EQ(w->g.state.YardsToGoal, YardsToGoalFrom(other, w->g.state.BallPosition));
    ASSERT_TRUE(SaveGame(w->g, &error, path)) << error;
    const std::unique_ptr<WindowGame> opened = OpenedInFreshProgram(path);
    EXPECT_EQ(opened->g.state.Possession, other);
    EXPECT_EQ(opened->g.state.YardsToGoal, w->g.state.YardsToGoal);
}

} // namespace
