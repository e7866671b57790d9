#include "game/engine/random.h"

#include <gtest/gtest.h>

TEST(Random, SameSeedGivesSameDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.R(), b.R());
}

TEST(Random, DrawsStayInUnitInterval) {
    Random r(7);
    for (int i = 0; i < 100000; ++i) {
        const float x = r.R();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
    }
}

TEST(Random, RollKeepsWithinRangeAtTheEnds) {
    struct Case {
        float r;
        int n;
        int roll;
    };
    // R*n + 0.5 rounded to even, then kept within 1..n.
    const Case cases[] = {{0.0f, 10, 1},
                          {0.05f, 10, 1},
                          {0.15f, 10, 2},
                          {0.25f, 10, 3},
                          {0.35f, 10, 4},
                          {0.999f, 10, 10},
                          {0.999f, 100, 100},
                          // R*n whole leaves a tie after + 0.5: it goes to the even roll.
                          {0.2f, 10, 2},
                          {0.3f, 10, 4},
                          {0.5f, 4, 2},
                          {0.75f, 4, 4}};
    for (const auto& c : cases) {
        Random r;
        r.Script({c.r});
        EXPECT_EQ(r.Roll(c.n), c.roll) << "R=" << c.r << " n=" << c.n;
    }
}

TEST(Random, ScriptedDrawsComeFirstAndLeaveTheGeneratorWhereItWas) {
    Random plain(9), scripted(9);
    scripted.Script({0.25f, 0.5f});
    EXPECT_EQ(scripted.R(), 0.25f);
    scripted.Script({0.75f}); // added behind the one still waiting
    EXPECT_EQ(scripted.ScriptedLeft(), 2u);
    EXPECT_EQ(scripted.R(), 0.5f);
    EXPECT_EQ(scripted.R(), 0.75f);
    EXPECT_EQ(scripted.ScriptedLeft(), 0u);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(scripted.R(), plain.R());
    scripted.Script({0.125f}); // a script after the generator's draws
    EXPECT_EQ(scripted.R(), 0.125f);
    EXPECT_EQ(scripted.R(), plain.R());
    EXPECT_EQ(scripted.Draws(), 15u);
    scripted.Seed(9); // a new seed drops what is left of a script
    scripted.Script({0.5f});
    scripted.Seed(9);
    EXPECT_EQ(scripted.ScriptedLeft(), 0u);
    EXPECT_EQ(scripted.Draws(), 0u);
}

// The first draws of a few seeds, as the 24 bits each R is made of, and the first rolls of 1..10.
// Every seeded game and every figure of the simulator rests on these: a change of the generator
// fails here, beside its cause, before it fails the games.
TEST(Random, FirstDrawsOfASeedArePinned) {
    struct Case {
        std::uint64_t seed;
        std::uint32_t bits[5];
        int rolls[5];
    };
    const Case cases[] = {
        {0, {10087519, 12545567, 1728388, 6989204, 12297645}, {7, 8, 2, 5, 8}},
        {1, {11793071, 8731477, 9631895, 6565404, 11696712}, {8, 6, 6, 4, 7}},
        {20261216, {4309665, 11245871, 2307792, 14883330, 13237502}, {3, 7, 2, 9, 8}},
    };
    for (const Case& c : cases) {
        Random draws(c.seed), rolls(c.seed);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(draws.R(), static_cast<float>(c.bits[i]) / 16777216.0f)
                << "seed " << c.seed << " draw " << i + 1;
            EXPECT_EQ(rolls.Roll(10), c.rolls[i]) << "seed " << c.seed << " roll " << i + 1;
        }
    }
}
