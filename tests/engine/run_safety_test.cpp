// A run or a kneel that ends behind the offence's own goal line is a safety touch.
#include "game/engine/kneel_sneak.h"
#include "game/engine/running.h"
#include "running_fixture.h"

#include <gtest/gtest.h>

using namespace running_fixture;

TEST(RunSafety, RunBehindTheOwnGoalLineScoresTwoForTheDefense) {
    struct Case {
        int side;
        int ball;
        int down;
        int loss;
        int endBall;
    };
    const Case cases[] = {
        {TeamSide::Visitors, 2, 1, 3, -1},
        {TeamSide::Home, 108, 3, 5, 113}, // third down: a safety, not a turnover on downs
    };
    for (const auto& c : cases) {
        Driver f;
        Game& g = f.g;
        g.state.Possession = c.side;
        f.SetBall(c.ball);
        g.state.Down = c.down;
        f.InsideRunFor(-c.loss);
        f.Draws(0.3f);
        RunPlay(g);
        const int defense = OtherSide(c.side);
        EXPECT_EQ(g.result.Gain, -c.loss);
        EXPECT_EQ(g.state.BallPosition, c.endBall);
        EXPECT_EQ(g.state.Score[defense], 2);
        EXPECT_EQ(g.state.Score[c.side], 0);
        EXPECT_EQ(g.state.ScoringPlays, 1);
        EXPECT_EQ(g.state.ScoringLog[1][1], "8");
        EXPECT_EQ(g.state.ScoringLog[1][2], g.team[defense].Name);
        // The side scored against makes the restart choice; no down is played out.
        EXPECT_EQ(g.state.Possession, c.side);
        EXPECT_EQ(g.state.Down, c.down);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyChoice);
        EXPECT_NE(g.screen.DisplayText.find("Safety touch"), std::string::npos);
        EXPECT_EQ(g.side[c.side].GameStats[2][SC::RushingYards], -c.loss);
    }
}

TEST(RunSafety, KneelBehindTheOwnGoalLine) {
    Driver f;
    Game& g = f.g;
    f.SetBall(1);
    g.state.Down = 3;
    f.Draws(0.3f);
    KneelDown(g);
    EXPECT_EQ(g.state.Score[TeamSide::Home], 2);
    EXPECT_EQ(g.state.Possession, TeamSide::Visitors);
    EXPECT_EQ(g.state.Down, 3);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyChoice);
}

TEST(RunSafety, RestartKickedOffAtOnceMakesTheEndOfPeriodChecksItself) {
    // The computer plays both teams: the safety is restarted at once, and the kickoff runs out
    // the half. The half ends once.
    for (const bool kneel : {false, true}) {
        Driver f;
        Game& g = f.g;
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        g.state.Quarter = 2;
        g.state.QuarterSeconds = 870;
        f.SetBall(kneel ? 1 : 2);
        f.InsideRunFor(-3);
        f.Draws(0.3f);
        if (kneel)
            KneelDown(g);
        else
            RunPlay(g);
        EXPECT_EQ(g.state.Score[TeamSide::Home], 2);
        const std::string& text = g.screen.DisplayText;
        const auto first = text.find("Half Over");
        ASSERT_NE(first, std::string::npos) << "kneel " << kneel;
        EXPECT_EQ(text.find("Half Over", first + 1), std::string::npos) << "kneel " << kneel;
    }
}
