#include "window_game_fixture.h"

#include <gtest/gtest.h>

using namespace window_fixture;

namespace {

struct Outcome {
    int visitors = 0, home = 0, scoringPlays = 0, oks = 0, plays = 0;
    bool operator==(const Outcome&) const = default;
};

// A whole game from New Game to the final whistle, a person clicking for the human's side.
Outcome PlayWholeGame(int roleButton, std::uint64_t seed) {
    WindowGame w;
    w.ReadSeason();
    w.NewGame(0, 1, roleButton, seed);
    Clicker person(w, static_cast<std::uint32_t>(seed) * 7 + 3);
    person.PlayOut();
    const Game& g = w.g;
    EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver) << "seed " << seed;
    if (g.state.ScoringPlays < ScoringLogRows) {
        EXPECT_EQ(g.state.Score[TeamSide::Visitors], LoggedPoints(g, TeamSide::Visitors))
            << "seed " << seed;
        EXPECT_EQ(g.state.Score[TeamSide::Home], LoggedPoints(g, TeamSide::Home))
            << "seed " << seed;
    }
    EXPECT_LE(CountLogRows(g, {ScoringType::Convert, ScoringType::TwoPointConvert}),
              CountLogRows(
                  g, {ScoringType::RushingTouchdown, ScoringType::PassingTouchdown,
                      ScoringType::InterceptionReturnTouchdown, ScoringType::FumbleReturnTouchdown,
                      ScoringType::KickoffReturnTouchdown, ScoringType::PuntReturnTouchdown}));
    EXPECT_GT(person.oks, 0);
    EXPECT_GT(person.plays, 10);
    return {g.state.Score[TeamSide::Visitors], g.state.Score[TeamSide::Home], g.state.ScoringPlays,
            person.oks, person.plays};
}

} // namespace

// The human calls the visitors' offence and defends against the computer's home offence; the
// same seeds replay the same game.
TEST(WholeGameThroughTheWindow, HumanOffenseForOneSideIsReplayable) {
    const Outcome first = PlayWholeGame(2, 20261216);
    EXPECT_EQ(PlayWholeGame(2, 20261216), first);
    EXPECT_GT(first.visitors + first.home, 0);
}

// Every kind of human side, over a few seeds: each game reaches its end with every posted
// decision answered through the frame, the invariants holding after every OK.
TEST(WholeGameThroughTheWindow, EveryHumanRoleOverSeveralSeeds) {
    for (int role : {1, 2, 3}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "role " << role << " seed " << seed);
            PlayWholeGame(role, seed * 1009 + static_cast<std::uint64_t>(role));
            if (testing::Test::HasFailure()) return;
        }
    }
}

// Game Options with "Computer plays both teams" in the middle of a game: the computer answers
// the human's open decision once and plays the game out.
TEST(WholeGameThroughTheWindow, ComputerTakesOverFromGameOptions) {
    int handedOver = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        WindowGame w;
        w.ReadSeason();
        w.NewGame(2, 3, 1, seed * 31); // the computer plays the visitors
        Game& g = w.g;
        Clicker person(w, static_cast<std::uint32_t>(seed));
        // Play until the human has a decision open in the second quarter or later.
        for (int i = 0; i < 20000; ++i) {
            const bool humanDecision = g.state.PendingChoice != PendingChoice::None &&
                                       w.panels.optionsVisible && g.state.Quarter >= 2 &&
                                       w.panels.mainWindowVisible;
            if (humanDecision && static_cast<int>(seed % 3) == handedOver % 3) break;
            if (humanDecision && person.oks > static_cast<int>(seed) * 3) break;
            if (!person.Step()) break;
        }
        if (g.state.GameOverState == GameOverState::GameOver) continue;
        ++handedOver;
        const PendingChoice open = g.state.PendingChoice;
        OpenGameOptions(g);
        ChooseComputerRole(g, 4);
        const DoneResult done = PressDone(g);
        EXPECT_EQ(done.outcome, DoneOutcome::PlayedByComputer) << "choice " << open;
        EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver) << "choice " << open;
        if (g.state.ScoringPlays < ScoringLogRows) {
            EXPECT_EQ(g.state.Score[TeamSide::Visitors], LoggedPoints(g, TeamSide::Visitors));
            EXPECT_EQ(g.state.Score[TeamSide::Home], LoggedPoints(g, TeamSide::Home));
        }
        EXPECT_LE(CountLogRows(g, {ScoringType::Convert, ScoringType::TwoPointConvert}),
                  CountLogRows(g, {ScoringType::RushingTouchdown, ScoringType::PassingTouchdown,
                                   ScoringType::InterceptionReturnTouchdown,
                                   ScoringType::FumbleReturnTouchdown,
                                   ScoringType::KickoffReturnTouchdown,
                                   ScoringType::PuntReturnTouchdown}));
        // Game Options afterwards only returns: the game is over.
        OpenGameOptions(g);
        EXPECT_EQ(PressDone(g).outcome, DoneOutcome::Returned);
    }
    EXPECT_GT(handedOver, 6);
}

// Who plays which side changed through Game Options during the game, at any moment: the game
// still reaches its end through the window, every decision answered once.
TEST(WholeGameThroughTheWindow, RolesChangedDuringTheGame) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        WindowGame w;
        w.ReadSeason();
        w.NewGame(5, 6, 1, seed * 97);
        Clicker person(w, static_cast<std::uint32_t>(seed) + 40);
        const int roles[] = {2, 3, 1, 3, 2};
        for (int i = 0, changes = 0; i < 20000; ++i) {
            if (i > 0 && i % 150 == 0 && changes < 5 && w.panels.mainWindowVisible) {
                OpenGameOptions(w.g);
                ChooseComputerRole(w.g, roles[changes++]);
                EXPECT_EQ(PressDone(w.g).outcome, DoneOutcome::Returned);
            }
            if (!person.Step()) break;
            if (testing::Test::HasFailure()) return;
        }
        EXPECT_EQ(w.g.state.GameOverState, GameOverState::GameOver);
        EXPECT_EQ(w.g.state.Score[TeamSide::Visitors], LoggedPoints(w.g, TeamSide::Visitors));
        EXPECT_EQ(w.g.state.Score[TeamSide::Home], LoggedPoints(w.g, TeamSide::Home));
    }
}
