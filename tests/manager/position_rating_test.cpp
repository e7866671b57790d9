// The rating at the first position.

#include "ratings_fixture.h"

// Each case sets six passing fields and expects a Rating1 between 1 and 5. The completion counts
// out of 200 put the rate exactly on the band edges: 116 gives 0.58 and rating 4, while 115 just
// below gives 3; 108 gives 0.54, 122 gives 0.61 and 100 gives 0.50.
TEST_F(RatingsTest, QuarterbackRating) {
    struct Case {
        float attempts, completions, touchdowns, interceptions, games, allStar;
        int rating;
    };
    const Case cases[] = {
        {300, 186, 30, 10, 16, 0, 5}, // 5 + 1 + 1 bounded
        {150, 93, 30, 10, 16, 0, 3},  // no additions, 5 lowered to 3
        {120, 66, 5, 5, 16, 3, 5},    // rate 0.55: 3 + 2
        {200, 116, 10, 10, 18, 0, 4}, // 0.58 exactly gives 4, not 3
        {200, 115, 10, 10, 18, 0, 3},
        {200, 108, 10, 10, 18, 0, 3}, // 0.54 exactly
        {200, 122, 10, 10, 18, 0, 5}, // 0.61 exactly
        {200, 100, 8, 5, 18, 0, 2},   // 0.50 exactly
        {200, 99, 10, 10, 18, 0, 1},
        {200, 102, 10, 12, 18, 0, 1}, // rate 0.51: more interceptions than touchdowns
        {40, 40, 2, 0, 18, 0, 2},     // above 2 with fewer than 50 attempts
        {0, 0, 0, 0, 18, 0, 1},       // no attempts: 0.30 (type 2)
    };
    // The position text picks the rating rule, and every case here goes through the QB rule.
    p().text(PT::Position1) = "QB";
    for (const auto& c : cases) {
        set({{PF::PassAttempts, c.attempts},
             {PF::PassCompletions, c.completions},
             {PF::PassTouchdowns, c.touchdowns},
             {PF::InterceptionsThrown, c.interceptions},
             {PF::Games, c.games},
             {PF::AllStar, c.allStar}});
        // An empty message means the calculation ran.
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::Rating1), c.rating) << c.completions << "/" << c.attempts;
        // After a calculation that sets the rating, focus goes to box 2; the ticked-ratings test
        // below expects 0 instead.
        EXPECT_EQ(form.FocusBox, 2);
    }
    // 29 of 50 are held as 0.58, the same single as the bound.
    set({{PF::PassAttempts, 50}, {PF::PassCompletions, 29}});
    // Fields that this set does not name keep the last case's values.
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::CompletionRate), 0.58f);
}

TEST_F(RatingsTest, RunningBackRating) {
    struct Case {
        float carries, yards, catches, games, platoon, block, runShare;
        int rating;
        const char* projectedCatches;
    };
    // The run share changes the projected catches: at 0.5, 20 catches project to "24", while at
    // 0.35 the projection equals the catches.
    const Case cases[] = {
        {240, 1200, 20, 18, 1, 0, 0.5f, 4, "24"},  {0, 0, 0, 18, 1, 0, 0.35f, 1, "0"},
        {240, 1200, 55, 18, 1, 0, 0.35f, 5, "55"}, // 4 + 1 for catches
        {240, 1200, 55, 18, 1, 3, 0.35f, 5, "55"}, // bounded
        {60, 200, 0, 18, 1, 0, 0.35f, 1, "0"},     // 1, -1 below 4 a carry, 0 bounded... then 2
        {150, 1000, 10, 18, 2, 0, 0.35f, 5, "15"}, // 1500 projected, 6.7 a carry: 5 + 1
        {40, 400, 0, 18, 1, 2, 0.35f, 3, "0"},     // 2 + 1, at most 3 below 50 carries
        {120, 700, 0, 9, 1, 0, 0.35f, 4, "0"},     // 1400 projected, 5 lowered below 1000 yards
    };
    p().text(PT::Position1) = "RB";
    for (const auto& c : cases) {
        // The run share is stored on the team, not on the player record, and is set before each
        // case's figures.
        team->RunFreq = c.runShare;
        set({{PF::Carries, c.carries},
             {PF::RushingYards, c.yards},
             {PF::RushLong, 30},
             {PF::Catches, c.catches},
             {PF::ReceivingYards, c.catches * 8},
             {PF::ReceptionLong, 20},
             {PF::Games, c.games},
             {PF::Platoon, c.platoon},
             {PF::BlockRating, c.block}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::Rating1), c.rating) << c.yards << " yards";
        // txtSR shows the projected catches as text.
        EXPECT_EQ(form.txtSR, c.projectedCatches) << c.yards << " yards";
    }
}

TEST_F(RatingsTest, ReceiverRating) {
    struct Case {
        const char* position;
        float catches, yards, runShare, allStar;
        int rating;
        const char* projection;
    };
    // At a run share of 0.35 the projection equals the catches (25, 95, 10), while 0.25 lowers 70
    // to 61 and 0.45 raises it to 79. All-star 0, 1 and 3 on the same 10 catches give ratings 2, 4
    // and 5.
    const Case cases[] = {
        {"WR", 25, 300, 0.35f, 0, 2, "25"},  {"WR", 70, 840, 0.25f, 0, 4, "61"}, // 70 - 10 x 0.9
        {"SB", 70, 840, 0.45f, 0, 4, "79"},                                      // 70 + 10 x 0.9
        {"WR", 95, 760, 0.35f, 0, 4, "95"},  // 8 a catch takes 1
        {"WR", 95, 1900, 0.35f, 0, 5, "95"}, // 20 a catch adds 1, bounded
        {"WR", 10, 150, 0.35f, 0, 2, "10"},  // 1, more than 7 catches
        {"WR", 10, 150, 0.35f, 1, 4, "10"},  {"WR", 10, 150, 0.35f, 3, 5, "10"},
    };
    for (const auto& c : cases) {
        p().text(PT::Position1) = c.position;
        team->RunFreq = c.runShare;
        set({{PF::Catches, c.catches},
             {PF::ReceivingYards, c.yards},
             {PF::ReceptionLong, 40},
             {PF::AllStar, c.allStar}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::Rating1), c.rating) << c.position << " " << c.catches;
        EXPECT_EQ(form.txtSR, c.projection) << c.position << " " << c.catches;
    }
}

TEST_F(RatingsTest, LinemenLinebackersBacksAndKickers) {
    struct Case {
        const char* position;
        float allStar, years, import, platoon, tackles, games, sacks, previous;
        int rating;
    };
    // The previous column goes into Rating1 before the calculation. Where a rule leaves the rating
    // alone, that value is what comes back, as in the 4 for the tackle with 0 years.
    const Case cases[] = {
        {"T", 0, 5, 0, 1, 0, 18, 0, 4, 3},
        {"T", 0, 0, 0, 1, 0, 18, 0, 4, 4}, // years 0: the previous rating stays
        {"G", 0, 1, 1, 3, 0, 18, 0, 4, 2},
        {"C", 0, 1, 0, 3, 0, 18, 0, 4, 1},
        {"C", 3, 1, 0, 3, 0, 18, 0, 4, 5},
        {"MLB", 0, 1, 0, 2, 5, 16, 0, 4, 4}, // exactly 5 tackles: the previous rating stays
        {"MLB", 0, 1, 0, 2, 4, 16, 0, 4, 1},
        {"OLB", 0, 3, 0, 2, 72, 16, 0, 4, 4}, // 4.5 a game
        {"DE", 0, 1, 0, 2, 5, 16, 0, 4, 2},
        {"DE", 0, 1, 0, 2, 4, 16, 0, 4, 1},
        {"DT", 0, 3, 0, 2, 10, 16, 9, 4, 3}, // sack rating 10
        {"DT", 0, 1, 1, 1, 0, 1, 0, 4, 1},
        {"S", 0, 3, 0, 2, 10, 16, 0, 4, 3},
        {"S", 0, 3, 0, 3, 10, 16, 0, 4, 1},
        {"CB", 0, 3, 0, 3, 40, 16, 0, 4, 3}, // 2.5 tackles a game
        {"K", 0, 1, 0, 1, 0, 18, 0, 4, 2},
        {"K", 2, 1, 0, 1, 0, 18, 0, 1, 4},
        {"TE", 3, 5, 0, 1, 0, 18, 0, 4, 4},
        {"qb", 0, 5, 0, 1, 0, 18, 0, 4, 4}, // small letters match no block
    };
    for (const auto& c : cases) {
        p().text(PT::Position1) = c.position;
        set({{PF::AllStar, c.allStar},
             {PF::Years, c.years},
             {PF::ImportStatus, c.import},
             {PF::Platoon, c.platoon},
             {PF::Tackles, c.tackles},
             {PF::Games, c.games},
             {PF::Sacks, c.sacks},
             {PF::Rating1, c.previous}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::Rating1), c.rating) << c.position << " years " << c.years;
        // The box of Rating1 is rewritten with the new whole rating.
        EXPECT_EQ(form.txtRecords[PF::Rating1], std::to_string(c.rating));
        EXPECT_EQ(form.FocusBox, 2);
    }
}

// With chkRatings ticked, the typed Rating1 of 2 stands despite 200 completions out of 300, and
// focus stays on box 0.
TEST_F(RatingsTest, TickedRatingsKeepRating1AsTyped) {
    form.chkRatings = true;
    p().text(PT::Position1) = "QB";
    set({{PF::Rating1, 2}, {PF::PassAttempts, 300}, {PF::PassCompletions, 200}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::Rating1), 2);
    EXPECT_EQ(form.FocusBox, 0);
}
