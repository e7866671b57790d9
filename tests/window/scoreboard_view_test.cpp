#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"
#include "game/window/core/field_view.h"
#include "game/window/core/scoreboard_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ScoreboardTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;
    void SetUp() override {
        InitGame(*g);
        g->window = &window;
        GameTeam& v = g->team[TeamSide::Visitors];
        GameTeam& h = g->team[TeamSide::Home];
        v.Name = "Quillmoor";
        v.Color1 = 14;
        v.Color2 = 0;
        h.Name = "Tarrowvale";
        h.Color1 = 2;
        h.Color2 = 15;
        v.OffenseTotal = 301;
        v.DefenseTotal = 288;
        h.OffenseTotal = 310;
        h.DefenseTotal = 276;
    }
};

} // namespace

// Ball On counts from the nearer goal line; below 55 in the visitors' colours (Color1 on
// Color2), from 55 on in the home colours (Color2 on Color1). A ball on a goal line or in an
// end zone (a touchdown, a safety, a kick) reads 0, never a negative yard line.
TEST_F(ScoreboardTest, BallOnTextAndColors) {
    const struct {
        int ball;
        const char* text;
        int fore, back;
    } cases[] = {{1, "1", 14, 0},   {54, "54", 14, 0}, {55, "55", 15, 2}, {56, "54", 15, 2},
                 {109, "1", 15, 2}, {0, "0", 14, 0},   {-1, "0", 14, 0},  {-16, "0", 14, 0},
                 {-25, "0", 14, 0}, {110, "0", 15, 2}, {111, "0", 15, 2}, {126, "0", 15, 2},
                 {135, "0", 15, 2}};
    for (const auto& c : cases) {
        g->state.BallPosition = c.ball;
        const ScoreboardView v = MakeScoreboardView(*g);
        EXPECT_EQ(v.ballOn.text, c.text) << c.ball;
        EXPECT_EQ(v.ballOn.foreColor, c.fore) << c.ball;
        EXPECT_EQ(v.ballOn.backColor, c.back) << c.ball;
    }
}

TEST_F(ScoreboardTest, ClockText) {
    const struct {
        int minutes, seconds;
        const char* text;
    } cases[] = {{0, 0, " 0:00"}, {5, 7, " 5:07"}, {12, 0, " 12:00"}, {14, 59, " 14:59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClockText(c.minutes, c.seconds), c.text);
        g->state.ClockMinutes = c.minutes;
        g->state.ClockSeconds = c.seconds;
        const ScoreboardView v = MakeScoreboardView(*g);
        EXPECT_EQ(v.clock.text, c.text);
        EXPECT_EQ(v.clock.foreColor, PaletteBrightWhite);
        EXPECT_FALSE(v.clock.backColor);
    }
}

TEST_F(ScoreboardTest, NamesPointsAndUnitRatings) {
    g->state.Score[TeamSide::Visitors] = 17;
    g->state.Score[TeamSide::Home] = 3;
    g->state.Down = 2;
    g->state.Quarter = 4;
    g->state.Possession = TeamSide::Visitors;
    ScoreboardView v = MakeScoreboardView(*g);
    EXPECT_EQ(v.visitorName.text, "Quillmoor");
    EXPECT_EQ(v.visitorName.foreColor, 14);
    EXPECT_EQ(v.homeName.text, "Tarrowvale");
    EXPECT_EQ(v.homeName.foreColor, 15);
    EXPECT_EQ(v.homeName.backColor, 2);
    EXPECT_EQ(v.visitorPoints.text, "17");
    EXPECT_EQ(v.homePoints.text, "3");
    EXPECT_EQ(v.homePoints.backColor, 2);
    EXPECT_EQ(v.visitorRating.text, "301");
    EXPECT_EQ(v.homeRating.text, "276");
    EXPECT_EQ(v.down.text, "2");
    EXPECT_EQ(v.quarter.text, "4");
    // Before the opening kickoff (possession 0) the home offence is shown against the
    // visitors' defence.
    g->state.Possession = 0;
    v = MakeScoreboardView(*g);
    EXPECT_EQ(v.visitorRating.text, "288");
    EXPECT_EQ(v.homeRating.text, "310");
}

// The short-yardage draw is made by every refresh at one yard to go, and only then; the
// label turns yellow when it came out above one half.
TEST_F(ScoreboardTest, LongOneYardDrawOnlyAtOneYardToGo) {
    const struct {
        int toGo;
        float draw;
        unsigned draws;
        int flag;
        int color;
        const char* text;
    } cases[] = {{1, 0.51f, 1, 1, PaletteYellow, "1"},
                 {1, 0.5f, 1, 0, PaletteBrightWhite, "1"},
                 {2, 0.9f, 0, 0, PaletteBrightWhite, "2"},
                 {10, 0.9f, 0, 0, PaletteBrightWhite, "10"},
                 {0, 0.9f, 0, 0, PaletteBrightWhite, "0"}};
    for (const auto& c : cases) {
        g->state.LongOneYard = 1; // whatever the last refresh left
        g->state.YardsToGo = c.toGo;
        g->rng.Script({c.draw});
        const auto before = g->rng.Draws();
        RefreshScoreboard(*g);
        EXPECT_EQ(g->rng.Draws() - before, c.draws) << c.toGo;
        if (c.draws == 0) g->rng.R(); // use up the unused script entry
        EXPECT_EQ(g->state.LongOneYard, c.flag) << c.toGo;
        const ScoreboardView v = MakeScoreboardView(*g);
        EXPECT_EQ(v.yardsToGo.text, c.text);
        EXPECT_EQ(v.yardsToGo.foreColor, c.color) << c.toGo;
    }
}

TEST(FieldView, YardLinesNumbersBallAndArrow) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    // Start-up: the ball at midfield, nobody in possession: the arrow points left.
    auto prims = DrawFieldPrimitives(*g);
    using K = FieldPrimitive::Kind;
    ASSERT_FALSE(prims.empty());
    EXPECT_EQ(prims.front().kind, K::Clear);
    std::vector<int> whiteLines;
    int yellowLines = 0;
    std::vector<std::pair<int, std::string>> texts;
    const FieldPrimitive* ball = nullptr;
    for (const auto& p : prims) {
        if (p.kind == K::Line && p.color == PaletteBrightWhite) {
            EXPECT_EQ(p.x1, p.x2);
            EXPECT_EQ(p.y1, 0);
            EXPECT_EQ(p.y2, 720);
            whiteLines.push_back(p.x1);
        }
        if (p.kind == K::Line && p.color == PaletteYellow) {
            EXPECT_EQ(p.x1, 4500);
            ++yellowLines;
        }
        if (p.kind == K::Text) texts.emplace_back(p.x1, p.text);
        if (p.kind == K::Ellipse) ball = &p;
    }
    EXPECT_EQ(whiteLines, (std::vector<int>{1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400, 6000,
                                            6600, 7200, 7800}));
    EXPECT_EQ(yellowLines, 1);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], (std::pair<int, std::string>{1700, "10"}));
    EXPECT_EQ(texts[4], (std::pair<int, std::string>{4100, "50"}));
    EXPECT_EQ(texts[5], (std::pair<int, std::string>{4700, "50"}));
    EXPECT_EQ(texts[9], (std::pair<int, std::string>{7100, "10"}));
    EXPECT_EQ(texts[10], (std::pair<int, std::string>{4340, "<"}));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->x1, 4500);
    EXPECT_EQ(ball->y1, 360);
    EXPECT_EQ(ball->x2, 60);
    EXPECT_EQ(ball->y2, 36);

    // The visitors attack to the right: the arrow stands right of the ball.
    g->state.Possession = TeamSide::Visitors;
    g->state.BallPosition = 20;
    prims = DrawFieldPrimitives(*g);
    EXPECT_EQ(prims.back().text, ">");
    EXPECT_EQ(prims.back().x1, 2400 + 80);
    EXPECT_EQ(prims.back().y1, 240);

    // An automatic season keeps the last drawing.
    g->screen.AutoSeason = 1;
    EXPECT_TRUE(DrawFieldPrimitives(*g).empty());
}

// A game over shows the end of the period its last play began in: the fourth quarter at 15:00
// for a game that ended in regulation, not the fifth that the clock ran into. While the game
// goes on the clock shows the period it is in.
TEST_F(ScoreboardTest, AFinishedGameShowsThePeriodItEndedIn) {
    const struct {
        int quarter, seconds, gameOver;
        const char* shownQuarter;
        const char* shownClock;
    } cases[] = {
        {5, 0, GameOverState::GameOver, "4", " 15:00"}, // regulation
        {6, 0, GameOverState::GameOver, "5", " 15:00"}, // one overtime period
        {3, 0, GameOverState::Playing, "3", " 0:00"},   // half time
        {4, 512, GameOverState::Playing, "4", " 8:32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownQuarter);
        GameState& s = g->state;
        s.Quarter = c.quarter;
        s.QuarterSeconds = c.seconds;
        s.ClockMinutes = c.seconds / 60;
        s.ClockSeconds = c.seconds % 60;
        s.GameOverState = c.gameOver;
        const ScoreboardView v = MakeScoreboardView(*g);
        EXPECT_EQ(v.quarter.text, c.shownQuarter);
        EXPECT_EQ(v.clock.text, c.shownClock);
    }
}
