// Returns, interceptions, sacks, kicking, fumbles and the injury level.

#include "ratings_fixture.h"

// Checks the rates, columns and levels that Calculate derives from one player's counts, using
// cut-offs that make each column the whole number at or above the value looked up. Each case sets
// fields, calls calculate() to fill the form and press Calculate, then reads results from the
// player's fields and the form's average boxes. Return columns use the yards outside the longest
// return over the other returns, and fall back to the plain average when that leaves no yards or
// no other return. Ratings scale a count over the player's games to 18. Rates are clamped into
// bands, and zero counts take defaults set by player type or position.
TEST_F(RatingsTest, KickReturnColumns) {
    struct Case {
        int type;
        float n, yards, longest;
        int column;
        float longAfter;
        const char* average;
    };
    // The first case's 33.33 rounds up to column 34. In the second, the column leaves out the 30
    // long while the box shows the plain 110 / 5 = 22. With no returns, the column and longest
    // come from the player type alone.
    const Case cases[] = {
        {2, 3, 100, 100, 34, 100, "33.33333"}, // all the yards on the longest: 100 / 3
        {2, 5, 110, 30, 20, 30, "22"},         // 80 / 4
        {2, 1, 17, 17, 17, 17, "17"},          {2, 0, 0, 0, 18, 12, "0"}, {4, 0, 0, 0, 35, 25, "0"},
    };
    for (const auto& c : cases) {
        set({{PF::PlayerType, static_cast<float>(c.type)},
             {PF::KickoffReturns, c.n},
             {PF::KickoffReturnYards, c.yards},
             {PF::KickoffReturnLong, c.longest}});
        // An empty message means the calculation ran, so the fields read below hold its results.
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::KickoffReturnColumn), c.column) << c.n;
        // With returns, the longest stays as typed; with none, it is replaced by the type's
        // default, 12 for type 2 or 25 for type 4.
        EXPECT_EQ(f(PF::KickoffReturnLong), c.longAfter) << c.n;
        EXPECT_EQ(form.txtAvgKOReturn, c.average);
    }
}

TEST_F(RatingsTest, PuntReturnColumns) {
    set({{PF::PuntReturns, 0}, {PF::PlayerType, 4}});
    ASSERT_EQ(calculate(), "");
    // With no returns, the column and longest follow the player type: 18 and 10 for type 4 here, 8
    // and 5 for type 2 below.
    EXPECT_EQ(f(PF::PuntReturnColumn), 18);
    EXPECT_EQ(f(PF::PuntReturnLong), 10);
    set({{PF::PlayerType, 2}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::PuntReturnColumn), 8);
    EXPECT_EQ(f(PF::PuntReturnLong), 5);
    // One return for -3: the lookup takes -3.
    set({{PF::PuntReturns, 1}, {PF::PuntReturnYards, -3}, {PF::PuntReturnLong, -3}});
    ASSERT_EQ(calculate(), "");
    // -3 lies below the first cut-off of 1, so the lookup gives the lowest column.
    EXPECT_EQ(f(PF::PuntReturnColumn), 1);
    EXPECT_EQ(form.txtPuntRetAvg, "-3");
    EXPECT_EQ(f(PF::PuntReturnLong), -3); // left as typed
}

TEST_F(RatingsTest, InterceptionRating) {
    struct Case {
        float interceptions, games, yards, longest;
        int rating, column;
    };
    // A rating is interceptions / games x 18, rounded half to even, so 3 / 12 x 18 = 4.5 gives 4.
    // The cap of 6 that fewer than 6 games impose leaves the fourth case's 4 alone. With one
    // interception there is no other return, so the column is that return's 25 yards. No
    // interceptions give rating 0 and the lowest column.
    const Case cases[] = {
        {3, 12, 30, 20, 4, 5},  // 4.5 to even; (30 - 20) / 2
        {8, 5, 80, 10, 6, 10},  // 28.8 -> 29, then 6 below 6 games
        {1, 12, 25, 25, 2, 25}, // 18 / 12 = 1.5 -> 2
        {1, 4, 25, 25, 4, 25},  // 18 / 4 = 4.5 -> 4
        {0, 18, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        set({{PF::Interceptions, c.interceptions},
             {PF::Games, c.games},
             {PF::InterceptionReturnYards, c.yards},
             {PF::InterceptionReturnLong, c.longest}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::InterceptionRating), c.rating) << c.interceptions << " in " << c.games;
        EXPECT_EQ(f(PF::InterceptionReturnColumn), c.column) << c.interceptions;
    }
}

TEST_F(RatingsTest, SackRatingAndFumbleReturns) {
    set({{PF::Sacks, 8},
         {PF::Games, 16},
         {PF::FumbleReturns, 2},
         {PF::FumbleReturnYards, 14},
         {PF::FumbleReturnLong, 10}});
    ASSERT_EQ(calculate(), "");
    // Two returns for 14 with a 10 long give (14 - 10) / 1 = 4 for the column, while the box shows
    // 14 / 2.
    EXPECT_EQ(f(PF::SackRating), 9); // 8 / 16 x 18
    EXPECT_EQ(f(PF::FumbleReturnColumn), 4);
    EXPECT_EQ(form.txtFumAvg, "7");
    set({{PF::Sacks, 4}, {PF::Games, 3}, {PF::FumbleReturns, 0}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::SackRating), 6); // 24 lowered to 6 below 6 games
    // With no fumble returns, the column falls to the lowest, 1.
    EXPECT_EQ(f(PF::FumbleReturnColumn), 1);
}

TEST_F(RatingsTest, FieldGoalRatesFromSubtotals) {
    // With the subtotals box checked, each band's rate is its made over attempted kicks, clamped
    // into that band's range.
    form.chkFG = true;
    set({{PF::FieldGoalAttemptsUnder20, 10},
         {PF::FieldGoalsGoodUnder20, 10},
         {PF::FieldGoalAttempts20To29, 10},
         {PF::FieldGoalsGood20To29, 7},
         {PF::FieldGoalAttempts30To39, 0},
         {PF::FieldGoalRate30To39, 0.9f},
         {PF::FieldGoalAttempts40To49, 4},
         {PF::FieldGoalsGood40To49, 1},
         {PF::FieldGoalAttempts50Plus, 10},
         {PF::FieldGoalsGood50Plus, 1}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::FieldGoalRateUnder20), 0.95f); // 1.0 lowered
    EXPECT_EQ(f(PF::FieldGoalRate20To29), 0.7f);
    EXPECT_EQ(f(PF::FieldGoalRate30To39), 0.8f); // as typed, lowered to its band
    EXPECT_EQ(f(PF::FieldGoalRate40To49), 0.3f); // 0.25 raised
    EXPECT_EQ(f(PF::FieldGoalRate50Plus), 0.1f);
    // The totals add the bands: 10 + 10 + 0 + 4 + 10 = 34 tries and 10 + 7 + 0 + 1 + 1 = 19 made,
    // and 19 / 34 = 0.5588235.
    EXPECT_EQ(f(PF::FieldGoalAttemptsTotal), 34);
    EXPECT_EQ(f(PF::FieldGoalsGoodTotal), 19);
    EXPECT_EQ(f(PF::FieldGoalRateTotal), 0.5588235f);
    set({{PF::FieldGoalsGood50Plus, 5}});
    ASSERT_EQ(calculate(), "");
    // 5 of 10 is 0.5, which the 50-plus band lowers to 0.3.
    EXPECT_EQ(f(PF::FieldGoalRate50Plus), 0.3f);
}

TEST_F(RatingsTest, FieldGoalRatesFromTheSeasonTotal) {
    struct Case {
        float attempts, good, longest;
        std::array<float, 5> rates;
    };
    // Without subtotals, the bands are spread from the season's made and attempted kicks and the
    // longest. The same 20 of 25 gives 0.04 or 0.12 beyond 50 yards as the longest is 48 or 51.
    const Case cases[] = {
        {25, 20, 48, {0.95f, 0.9f, 0.8f, 0.7f, 0.04f}},
        {25, 20, 51, {0.95f, 0.9f, 0.8f, 0.7f, 0.12f}},
        {10, 5, 55, {0.95f, 0.65f, 0.5f, 0.4f, 0.2f}},
        {10, 2, 60, {0.95f, 0.35f, 0.2f, 0.2f, 0.3f}},
    };
    for (const auto& c : cases) {
        set({{PF::FieldGoalAttemptsTotal, c.attempts},
             {PF::FieldGoalsGoodTotal, c.good},
             {PF::FieldGoalLong, c.longest}});
        ASSERT_EQ(calculate(), "");
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(f(PF::FieldGoalRateUnder20 + b), c.rates[b]) << c.good << " band " << b;
        // The total rate stays the plain quotient, e.g. 20 / 25 = 0.8, not clamped like the bands.
        EXPECT_EQ(f(PF::FieldGoalRateTotal), c.good / c.attempts);
    }
}

TEST_F(RatingsTest, NoFieldGoalAttemptsTakeTheDefaultsAndClearTheBands) {
    // With no attempts, in both modes, the rates take defaults that depend only on whether the
    // position is K, and the band counts end at 0.
    for (bool subtotals : {false, true}) {
        form.chkFG = subtotals;
        for (const char* position : {"K", "WR"}) {
            p().text(PT::Position1) = position;
            set({{PF::FieldGoalAttemptsTotal, 0}, {PF::FieldGoalsGood40To49, 3}});
            for (int field = PF::FieldGoalAttemptsUnder20; field <= PF::FieldGoalsGood50Plus;
                 field += 2)
                p().num(field) = 0;
            ASSERT_EQ(calculate(), "");
            const bool kicker = std::string(position) == "K";
            const std::array<float, 5> rates =
                kicker ? std::array<float, 5>{0.6f, 0.4f, 0.3f, 0.2f, 0.03f}
                       : std::array<float, 5>{0.3f, 0.2f, 0.1f, 0.05f, 0.01f};
            for (int b = 0; b < 5; ++b) EXPECT_EQ(f(PF::FieldGoalRateUnder20 + b), rates[b]);
            EXPECT_EQ(f(PF::FieldGoalsGood40To49), 0);
        }
    }
}

TEST_F(RatingsTest, ConvertsKickoffsAndPunts) {
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::ConvertRate), 0.1f);
    EXPECT_EQ(f(PF::KickoffColumn), 66);
    EXPECT_EQ(f(PF::PuntColumn), 51);
    EXPECT_EQ(form.txtAvgMissedFG, "0");
    set({{PF::ConvertAttempts, 40},
         {PF::ConvertsGood, 39},
         {PF::Kickoffs, 10},
         {PF::KickoffYards, 605},
         {PF::Punts, 4},
         {PF::PuntYards, 181},
         {PF::MissedFieldGoals, 2},
         {PF::MissedFieldGoalYards, 91}});
    ASSERT_EQ(calculate(), "");
    // 39 / 40 = 0.975. Kickoffs 605 / 10 = 60.5 and punts 181 / 4 = 45.25 round up to columns 61
    // and 46. Missed kicks average 91 / 2 = 45.5.
    EXPECT_EQ(f(PF::ConvertRate), 0.975f);
    EXPECT_EQ(f(PF::KickoffColumn), 61); // 60.5
    EXPECT_EQ(form.txtKOAvg, "60.5");
    EXPECT_EQ(f(PF::PuntColumn), 46); // 45.25
    EXPECT_EQ(form.txtAvgMissedFG, "45.5");
}

TEST_F(RatingsTest, FumbleRate) {
    struct Case {
        float carries, catches, fumbles;
        float rate;
    };
    // The rate is fumbles over carries plus catches, then clamped: 4 / 20 = 0.2 falls to the cap
    // of 0.1, and 4 / 325 = 0.0123 is kept at the box's 0.012. Anything under 0.01, including zero
    // or negative fumbles, is raised to 0.01, and a player who handled no ball gets 0.05.
    const Case cases[] = {
        {0, 0, 0, 0.05f},     // handled no ball
        {15, 5, 4, 0.1f},     // 0.2 lowered
        {250, 50, 0, 0.01f},  // none in 300
        {300, 25, 4, 0.012f}, // 0.0123 as the box shows it
        // A real rate below that of a player who never fumbled is raised to it too.
        {150, 50, 1, 0.01f},   // 0.005
        {2500, 500, 1, 0.01f}, // 0.00033, which the box would show as 0
        {270, 30, 3, 0.01f},   // 0.01 exactly
        {150, 50, -1, 0.01f},  // a negative count of fumbles
    };
    for (const auto& c : cases) {
        set({{PF::Carries, c.carries},
             {PF::RushingYards, c.carries * 4},
             {PF::RushLong, 30},
             {PF::Catches, c.catches},
             {PF::ReceivingYards, c.catches * 9},
             {PF::ReceptionLong, 30},
             {PF::Fumbles, c.fumbles}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::FumbleRate), c.rate) << c.carries;
    }
}

TEST_F(RatingsTest, InjuryLevelByGames) {
    struct Case {
        float games;
        int level;
        const char* box;
    };
    // With 18 team games, the level grows as games fall, from 0 at 18 to 5 at 9. A player with 19
    // games, more than the team's 18, gets 0 with the box left empty.
    const Case cases[] = {{18, 0, "0"}, {17, 1, "1"}, {16, 1, "1"}, {15, 2, "2"}, {12, 3, "3"},
                          {11, 4, "4"}, {10, 4, "4"}, {9, 5, "5"},  {19, 0, ""}};
    for (const auto& c : cases) {
        set({{PF::Games, c.games}, {PF::InjuryLevel, 3}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::InjuryLevel), c.level) << c.games;
        EXPECT_EQ(form.txtRecords[PF::InjuryLevel], c.box);
    }
    // With the injury box checked, the typed level is kept: 2 stays although 9 games would give 5.
    form.chkInjury = true;
    set({{PF::Games, 9}, {PF::InjuryLevel, 2}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::InjuryLevel), 2);
}

TEST_F(RatingsTest, ShownValuesReachTheFieldEvenWhenTheBoxAlreadyShowsThem) {
    p().num(PF::SackLossColumn) = 28;
    form.Fill();
    // Fields changed behind the boxes, which still show 0, 28 and 18.
    p().num(PF::FieldGoalsGood40To49) = 3;
    p().num(PF::SackLossColumn) = 5;
    p().num(PF::Games) = 5;
    ASSERT_EQ(ClickCalculate(form, tables), "");
    // Shown in their boxes: the fields hold what the boxes show.
    EXPECT_EQ(f(PF::FieldGoalsGood40To49), 0);
    EXPECT_EQ(f(PF::SackLossColumn), 28);
    // The games box is only read and left as it is: the games are 18, the field keeps 5.
    EXPECT_EQ(f(PF::Games), 5);
    // The level 0 follows from the 18 games the box shows, not the 5 in the field.
    EXPECT_EQ(f(PF::InjuryLevel), 0);
}
