#pragma once
// A game of the sample season set up through the new-game form's model, with a recording
// window, and a player that clicks through the
// window's models as a person would: panels, player labels, play buttons, the options frame.

#include "common/league_file.h"
#include "engine/recording_window.h"
#include "game/engine/coin_toss.h"
#include "game/engine/game.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"
#include "game/window/core/human_play_calling.h"
#include "game/window/core/new_game.h"
#include "game/window/core/option_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace window_fixture {

// The points the scoring log credits to a side.
inline int LoggedPoints(const Game& g, int side) {
    int points = 0;
    for (int row = 1; row <= g.state.ScoringPlays && row <= ScoringLogRows; ++row)
        if (g.state.ScoringLog[row][2] == g.team[side].Name)
            points += ScoringTypePoints(std::atoi(g.state.ScoringLog[row][1].c_str()));
    return points;
}

inline int CountLogRows(const Game& g, std::initializer_list<int> types) {
    int n = 0;
    for (int row = 1; row <= g.state.ScoringPlays && row <= ScoringLogRows; ++row)
        for (int t : types)
            if (std::atoi(g.state.ScoringLog[row][1].c_str()) == t) ++n;
    return n;
}

inline int KickoffsKicked(const Game& g) {
    int n = 0;
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        for (int row = 1; row <= MaxPlayers; ++row) n += g.side[side].GameStats[row][SC::Kickoffs];
    return n;
}

// The sums of what a game has counted: all 0 in a game that starts clean.
struct GameFigures {
    int score = 0, stats = 0, tally = 0, injured = 0, scoringPlays = 0, logged = 0, gameOver = 0,
        pending = 0, settings = 0; // settings: a side's coverage, hurry-up or shotgun set
    bool operator==(const GameFigures&) const = default;
};
inline GameFigures FiguresOf(const Game& g) {
    GameFigures f;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        f.score += g.state.Score[side];
        for (const auto& row : g.side[side].GameStats)
            for (int value : row) f.stats += value != 0;
        const TeamTally& t = g.tally[side];
        f.tally += t.FirstDownsRushing + t.FirstDownsPassing + t.FirstDownsPenalty + t.Penalties +
                   t.PenaltyYards + t.PossessionSeconds;
        for (int row = 1; row <= MaxPlayers; ++row)
            f.injured += g.side[side].GamesInjured[row] != 0;
        const SideInGame& set = g.side[side];
        f.settings += (set.Coverage != 0) + (set.HurryUp != 0) + (set.Shotgun != 0);
    }
    f.scoringPlays = g.state.ScoringPlays;
    for (const auto& row : g.state.ScoringLog)
        for (const auto& text : row) f.logged += !text.empty();
    f.gameOver = g.state.GameOverState;
    f.pending = PendingChoiceNumber(g.state.PendingChoice);
    return f;
}
inline std::ostream& operator<<(std::ostream& out, const GameFigures& f) {
    return out << "score " << f.score << ", statistics " << f.stats << ", counters " << f.tally
               << ", injured " << f.injured << ", scoring plays " << f.scoringPlays
               << ", log texts " << f.logged << ", game over " << f.gameOver << ", decision "
               << f.pending << ", settings " << f.settings;
}

// Every kickoff lines up by hiding the options frame before its clock runs and its statistics
// count: the state seen there is the state just before that kickoff. The coin of a toss is
// shown before its first draw: the figures and the generator seen there are those a game starts
// from.
class KickoffWatch : public RecordingWindow {
  public:
    std::vector<GameFigures> atToss; // one per coin toss
    std::vector<Random> generatorAtToss;

    void ShowCoinPicture(CoinFace face) override {
        RecordingWindow::ShowCoinPicture(face);
        if (face != CoinFace::Tossed || !game) return;
        atToss.push_back(FiguresOf(*game));
        generatorAtToss.push_back(game->rng);
    }

    struct Snapshot {
        int score = -1, half = -1;
    };
    const Game* game = nullptr;
    std::vector<Snapshot> beforeKickoff; // by kickoffs kicked so far

    void DrawPanels(const MainPanels& panels, PanelOperation operation) override {
        RecordingWindow::DrawPanels(panels, operation);
        if (operation != PanelOperation::HideOptionsFrame) return;
        const Game& g = *game;
        const int kicked = KickoffsKicked(g);
        if (static_cast<int>(beforeKickoff.size()) <= kicked) beforeKickoff.resize(kicked + 1);
        const int q = g.state.Quarter;
        beforeKickoff[kicked] = {g.state.Score[TeamSide::Visitors] + g.state.Score[TeamSide::Home],
                                 q <= 2   ? 1
                                 : q <= 4 ? 2
                                          : q};
    }
};

struct WindowGame {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    KickoffWatch recording;
    MainPanels& panels = g.panels;

    WindowGame() {
        InitGame(g);
        g.window = &recording;
        recording.game = &g;
    }

    // The sample season read with its team files named from the data folder.
    void ReadSeason() {
        namespace fs = std::filesystem;
        const fs::path data(VUD_DATA);
        std::string error;
        ASSERT_TRUE(ReadLeagueFile((data / "sample.vud").string(), g.league, &error)) << error;
        for (int row = 1; row <= g.league.NumTeams; ++row)
            g.league.Teams[row].TeamFile = (data / g.league.Teams[row].TeamFile).string();
        const NewGameFormLoad load = LoadNewGameForm(g, (data / "Game.dat").string());
        ASSERT_TRUE(load.tablesLoaded) << load.error;
    }

    // New Game with two teams (list positions) and a computer role button, then Done.
    void NewGame(int visitors, int home, int roleButton, std::uint64_t seed) {
        StartNewGame(g);
        std::string error;
        ASSERT_TRUE(ChooseTeam(g, TeamSide::Visitors, visitors, &error)) << error;
        ASSERT_TRUE(ChooseTeam(g, TeamSide::Home, home, &error)) << error;
        ChooseComputerRole(g, roleButton);
        ChooseSound(g, 0);
        g.rng.Seed(seed);
        ASSERT_EQ(PressDone(g).outcome, DoneOutcome::ReadyForCoinToss);
    }
};

// A person at the window: every choice from its own seeded generator, every action through
// the window's models. Checks after every OK that the frame cannot carry the decision out
// again and that no kickoff is kicked twice.
class Clicker {
  public:
    Clicker(WindowGame& w, std::uint32_t seed) : w_(w), pick_(seed) {}

    int oks = 0, plays = 0, defenses = 0, lineups = 0;

    int Pick(int n) { return static_cast<int>(pick_() % static_cast<std::uint32_t>(n)); }

    // One action; false when the game is over or nothing can be done.
    bool Step() {
        Game& g = w_.g;
        MainPanels& p = w_.panels;
        if (g.state.GameOverState == GameOverState::GameOver) return false;
        if (!p.mainWindowVisible) {
            LeaveLineup();
            return true;
        }
        if (g.state.Quarter == 0) {
            return Act([&] { CoinToss(g); });
        }
        if (g.state.PendingChoice != PendingChoice::None && p.optionsVisible) {
            AnswerDecision();
            return true;
        }
        if (HumanMayCallPlay(g) && p.playTypeButtonsEnabled) {
            CallPlay();
            return true;
        }
        if (p.defenseVisible) {
            ClickDefensiveCall(g, 1 + Pick(7));
            ClickAlignment(g, 1 + Pick(4));
            ClickCoverage(g, 1 + Pick(2));
            ++defenses;
            return Act([&] { EXPECT_TRUE(ClickDefenseOk(g)); });
        }
        std::string recent;
        const auto& calls = w_.recording.calls;
        for (std::size_t i = calls.size() > 40 ? calls.size() - 40 : 0; i < calls.size(); ++i)
            recent += calls[i] + " ";
        ADD_FAILURE() << "nothing to click: quarter " << g.state.Quarter << " at "
                      << g.state.QuarterSeconds << " s, choice " << g.state.PendingChoice
                      << "; the window's last operations: " << recent << "\n"
                      << g.screen.DisplayText;
        return false;
    }

    // Plays until the game is over (or maxSteps actions).
    void PlayOut(int maxSteps = 20000) {
        for (int i = 0; i < maxSteps && Step(); ++i) {
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    // The decision in the frame: an option the frame shows (or OK alone), then OK.
    void AnswerDecision() {
        Game& g = w_.g;
        MainPanels& p = w_.panels;
        if (!IsOkOnly(g.state.PendingChoice)) {
            int visible[3], n = 0;
            for (int i = 1; i <= 3; ++i)
                if (p.optionVisible[i]) visible[n++] = i;
            ASSERT_GT(n, 0) << "choice " << g.state.PendingChoice << " shows no option";
            EXPECT_FALSE(p.okEnabled) << "OK usable before an option was clicked";
            ASSERT_TRUE(ClickOption(g, visible[Pick(n)]));
        }
        ASSERT_TRUE(p.OkUsable()) << "choice " << g.state.PendingChoice;
        ++oks;
        OkOutcome outcome = OkOutcome::NothingToDo;
        Act([&] { outcome = PressOk(g); });
        EXPECT_NE(outcome, OkOutcome::NothingToDo);
        // The decision carried out cannot be carried out again.
        if (g.state.PendingChoice == PendingChoice::None) {
            EXPECT_TRUE(!p.optionsVisible || !p.okEnabled) << "OK still usable after its decision";
            const int kicked = KickoffsKicked(g);
            EXPECT_EQ(PressOk(g), OkOutcome::NothingToDo);
            EXPECT_EQ(KickoffsKicked(g), kicked);
        }
        if (outcome == OkOutcome::OpenInjuredLineup) {
            ++lineups;
            p.mainWindowVisible = false;
        }
    }

    // Run, Pass or (on third down far out) Kick, with a player and a play button.
    void CallPlay() {
        Game& g = w_.g;
        MainPanels& p = w_.panels;
        const int side = g.state.Possession;
        ++plays;
        if (g.state.Down == 3 && (g.state.YardsToGo > 3 || Pick(4) == 0)) {
            ASSERT_TRUE(ClickPlayType(g, PlayType::Kick));
            return; // the kick choice is answered next
        }
        const bool run = Pick(100) < 45;
        ASSERT_TRUE(ClickPlayType(g, run ? PlayType::Run : PlayType::Pass));
        ClickReceivers(g, 1 + Pick(4));
        const int place = run ? 1 + Pick(7) : 2 + Pick(6);
        ASSERT_TRUE(ClickPlayerLabel(g, side, place));
        if (run) {
            int shown[RunButtons], n = 0;
            for (int i = 1; i <= RunButtons; ++i)
                if (p.runButtons[i].visible) shown[n++] = i;
            ASSERT_GT(n, 0);
            const int button = shown[Pick(n)];
            Act([&] { ASSERT_TRUE(ClickRunButton(g, button)); });
        } else {
            const int button = Pick(PassButtons);
            ASSERT_TRUE(p.passButtons[button].visible);
            Act([&] { ASSERT_TRUE(ClickPassButton(g, button)); });
        }
    }

    // The lineup form's exit, as the form does it, then the decision it hid.
    void LeaveLineup() {
        w_.panels.mainWindowVisible = true;
        ReturnFromLineup(w_.g);
    }

  private:
    // Runs an action and checks that each kickoff it kicked came after a score or in a new
    // half (or overtime period) since the kickoff before it. (One action can kick twice: a
    // kickoff that runs out a tied fourth quarter is followed by the overtime kickoff.)
    template <typename F> bool Act(F action) {
        Game& g = w_.g;
        const int kicked = KickoffsKicked(g);
        const PendingChoice choice = g.state.PendingChoice;
        action();
        const auto& before = w_.recording.beforeKickoff;
        for (int k = std::max(kicked, 1); k < KickoffsKicked(g); ++k) {
            if (static_cast<int>(before.size()) <= k) break;
            const auto& last = before[k - 1];
            const auto& kick = before[k];
            EXPECT_FALSE(kick.score == last.score && kick.half == last.half)
                << "a kickoff with no score and in the same half as the last one, quarter "
                << g.state.Quarter << ", choice " << choice << ":\n"
                << g.screen.DisplayText;
        }
        return true;
    }

    WindowGame& w_;
    std::mt19937 pick_;
};

} // namespace window_fixture

namespace window_fixture {

// A copy of a game at a moment worth testing, with the panels as they stood (Game::panels).
struct Moment {
    std::shared_ptr<Game> game;
    std::string what;
};

// A fresh window game holding a copy of the moment.
inline std::unique_ptr<WindowGame> Restore(const Moment& m) {
    auto w = std::make_unique<WindowGame>();
    *w->game = *m.game;
    w->g.window = &w->recording;
    return w;
}

inline Moment Capture(const WindowGame& w, std::string what) {
    return {std::make_shared<Game>(*w.game), std::move(what)};
}

// The key of the decision a moment shows: its number, and for the kick choice whether a field
// goal is in range, for the kickoff choice whether it follows the toss or a convert.
inline std::string DecisionKey(const Game& g) {
    const PendingChoice c = g.state.PendingChoice;
    std::string key = std::to_string(PendingChoiceNumber(c));
    if (c == PendingChoice::KickChoice)
        key += g.state.YardsToGoal < FieldGoalRange ? " in range" : " out of range";
    if (c == PendingChoice::KickoffChoice) key += g.state.ScoringPlays == 0 ? " toss" : " convert";
    return key;
}
inline constexpr std::size_t DecisionKinds = 21; // 19 values, two of them met in two situations

// Up to perKind moments of each decision a person meets in seeded games of every human role,
// each from another game: the decision shown in the frame, for the kick choice both in and out
// of field-goal range, for the kickoff choice both after the toss and after a convert.
inline std::map<std::string, std::vector<Moment>> HarvestDecisionMoments(int perKind, int games) {
    std::map<std::string, std::vector<Moment>> found;
    const auto complete = [&] {
        if (found.size() < DecisionKinds) return false;
        for (const auto& [key, moments] : found)
            if (static_cast<int>(moments.size()) < perKind) return false;
        return true;
    };
    for (int n = 0; n < games && !complete(); ++n) {
        const int role = 1 + n % 3;
        WindowGame w;
        w.ReadSeason();
        w.NewGame(n % 9, (n + 4) % 9, role, 4242 + static_cast<std::uint64_t>(n));
        Clicker person(w, static_cast<std::uint32_t>(n) + 11);
        std::set<std::string> inThisGame;
        for (int i = 0; i < 20000; ++i) {
            const Game& g = w.g;
            if (g.state.PendingChoice != PendingChoice::None && w.panels.optionsVisible &&
                w.panels.mainWindowVisible) {
                const std::string key = DecisionKey(g);
                auto& moments = found[key];
                if (static_cast<int>(moments.size()) < perKind && inThisGame.insert(key).second)
                    moments.push_back(Capture(w, key));
            }
            if (!person.Step()) break;
        }
    }
    return found;
}

// The first moment of each decision a person meets (HarvestDecisionMoments).
inline std::map<std::string, Moment> HarvestDecisions(int games = 60) {
    std::map<std::string, Moment> first;
    for (auto& [key, moments] : HarvestDecisionMoments(1, games)) first.emplace(key, moments[0]);
    return first;
}

} // namespace window_fixture
