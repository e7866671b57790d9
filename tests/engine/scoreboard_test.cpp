/*
 * Tests RefreshScoreboard on a freshly initialised Game that draws into a RecordingWindow. The
 * one-yard flag is redrawn from the scripted random stream only when one yard is left to go. In an
 * auto season the labels are still refreshed, but the field is not drawn.
 */
#include "game/engine/game.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ScoreboardTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
    }
};

TEST_F(ScoreboardTest, ShortYardageFlagIsDrawnOnlyWithOneYardToGo) {
    struct Case {
        int toGo;
        float r;
        int flag, draws;
    };
    // 0.50000006f is the next float above 0.5, so the flag is set only for a draw above 0.5. With
    // more than one yard to go, the flag is cleared without any draw.
    const Case cases[] = {{1, 0.5f, 0, 1},
                          {1, 0.50000006f, 1, 1},
                          {1, 0.0f, 0, 1},
                          {2, 0.9f, 0, 0},
                          {10, 0.9f, 0, 0}};
    for (const Case& c : cases) {
        // A fresh Random for each case makes the draw count start at zero.
        Random fresh;
        g->rng = fresh;
        g->state.YardsToGo = c.toGo;
        // The flag is preset to 1 so that a 0 afterwards proves the refresh rewrote it.
        g->state.LongOneYard = 1;
        g->rng.Script({c.r});
        RefreshScoreboard(*g);
        EXPECT_EQ(g->state.LongOneYard, c.flag) << c.toGo << " " << c.r;
        EXPECT_EQ(static_cast<int>(g->rng.Draws()), c.draws) << c.toGo << " " << c.r;
    }
}

TEST_F(ScoreboardTest, LabelsAreRefreshedInAutoSeasonButTheFieldIsNotDrawn) {
    RefreshScoreboard(*g);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"RefreshScoreboard", "DrawField"}));
    window.Clear();
    g->screen.AutoSeason = 1;
    g->state.YardsToGo = 1;
    g->rng.Script({0.9f});
    RefreshScoreboard(*g);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"RefreshScoreboard"}));
    EXPECT_EQ(g->state.LongOneYard, 1); // the draw is the same with or without the window
}

} // namespace
