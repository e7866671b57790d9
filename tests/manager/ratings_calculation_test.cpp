// Preparation, passing, rushing and receiving, and the Calculate button's checks.

#include "ratings_fixture.h"

// A games figure of 0 becomes 18 in both the field and the box, and a platoon figure of 0 becomes
// 1, so the rush frequency divides 9 carries by 18.
TEST_F(RatingsTest, EmptyGamesBoxBecomes18AndPlatoon0Becomes1) {
    set({{PF::Games, 0},
         {PF::Platoon, 0},
         {PF::Carries, 9},
         {PF::RushingYards, 40},
         {PF::RushLong, 12}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(form.txtRecords[PF::Games], "18");
    EXPECT_EQ(f(PF::Games), 18);
    EXPECT_EQ(f(PF::Platoon), 1);
    EXPECT_FLOAT_EQ(f(PF::RushFreq), 0.5f); // 9 carries / 18 games
}

// With CurrentTeamGames at 0, the calculation returns a message that names games and leaves every
// number of the record as it was.
TEST_F(RatingsTest, TeamGamesOfZeroAreRefusedAndChangeNothing) {
    form.CurrentTeamGames = 0;
    set({{PF::PassAttempts, 100}, {PF::PassCompletions, 60}});
    const PlayerRecord before = p();
    const std::string message = calculate();
    EXPECT_NE(message.find("games"), std::string::npos);
    EXPECT_EQ(p().Num, before.Num);
}

TEST_F(RatingsTest, CalculateWithoutTheTablesIsRefusedAndChangesNothing) {
    // Tables that were never read: every cut-off 0, so an ordinary back's run columns would lie
    // beyond the chart.
    tables = ManagerTables{};
    set({{PF::Carries, 120}, {PF::RushingYards, 540}, {PF::RushLong, 35}});
    form.Fill();
    // Calculate fills an empty type box with 2 (see CalculateButtonChecks), so the box still being
    // empty shows that nothing ran.
    form.SetRecordsText(PF::PlayerType, "");
    const PlayerRecord before = p();
    EXPECT_EQ(ClickCalculate(form, tables), ManagerTablesMissing);
    EXPECT_EQ(p().Num, before.Num);
    EXPECT_EQ(form.txtRecords[PF::PlayerType], ""); // not even the type is chosen
    std::string error;
    // The record-level calculation checks the tables too and reports the same ManagerTablesMissing
    // text.
    EXPECT_FALSE(CalculatePlayerRatings(p(), OptionsFromRecord(p(), form.CurrentTeamGames, 0),
                                        tables, nullptr, &error));
    EXPECT_EQ(error, ManagerTablesMissing);
    EXPECT_EQ(p().Num, before.Num);
}

// The carry check comes first. With both longest figures at 0, only the carry message appears, and
// SackLossColumn, which the Passing test sees set to 28, stays 0.
TEST_F(RatingsTest, CalculateButtonChecks) {
    // Carries without a longest run: refused, nothing calculated.
    set({{PF::Carries, 10}, {PF::RushLong, 0}, {PF::Catches, 5}, {PF::ReceptionLong, 0}});
    EXPECT_EQ(calculate(), "Check longest carry for error");
    EXPECT_EQ(f(PF::SackLossColumn), 0);
    set({{PF::RushLong, 12}});
    // Once the longest carry is set, the reception check gives its message.
    EXPECT_EQ(calculate(), "Check longest reception for error");
    set({{PF::RushLong, -1}, {PF::ReceptionLong, 9}});
    // Only a longest run of 0 is refused; -1 passes.
    EXPECT_EQ(calculate(), ""); // a negative longest run is calculated
    // An empty type box selects "Possession".
    form.SetRecordsText(PF::PlayerType, "");
    EXPECT_EQ(ClickCalculate(form, tables), "");
    EXPECT_EQ(form.txtRecords[PF::PlayerType], "2");
    EXPECT_EQ(f(PF::PlayerType), 2);
}

// Each change of text stores its leading number at once, ignoring trailing words and storing an
// empty box as 0.
TEST_F(RatingsTest, BoxesStoreTheLeadingNumberOnEveryChange) {
    form.Fill();
    form.SetRecordsText(PF::Games, "1");
    EXPECT_EQ(f(PF::Games), 1);
    form.SetRecordsText(PF::Games, "12");
    EXPECT_EQ(f(PF::Games), 12);
    form.SetRecordsText(PF::Games, "4.5 games");
    EXPECT_EQ(f(PF::Games), 4.5f);
    form.SetRecordsText(PF::Games, "");
    EXPECT_EQ(f(PF::Games), 0);
    // The box already reads "", so setting "" again is no change, and the 7 written straight into
    // the field stays.
    p().num(PF::Games) = 7; // the same text again stores nothing
    form.SetRecordsText(PF::Games, "");
    EXPECT_EQ(f(PF::Games), 7);
    // ClickType stores the chosen option straight into PlayerType.
    form.ClickType(4);
    EXPECT_EQ(f(PF::PlayerType), 4);
}

// With attempts, the rate is completions over attempts: 60/100 gives 0.6 and 29/50 gives 0.58.
// With no attempts, the type sets the rate: types 5 and 7 take 0.45 with a cutoff of 0.48, and
// type 0 takes 0.30 with 0.40. SackLossColumn comes out 28 in every case.
TEST_F(RatingsTest, Passing) {
    struct Case {
        float attempts, completions, interceptions;
        int type;
        float rate, cutoff;
    };
    const Case cases[] = {
        {100, 60, 0, 2, 0.6f, 0.61f}, {50, 29, 2, 5, 0.58f, 0.62f}, {0, 0, 0, 7, 0.45f, 0.48f},
        {0, 0, 0, 5, 0.45f, 0.48f},   {0, 0, 0, 0, 0.30f, 0.40f},
    };
    for (const auto& c : cases) {
        set({{PF::PassAttempts, c.attempts},
             {PF::PassCompletions, c.completions},
             {PF::InterceptionsThrown, c.interceptions},
             {PF::PlayerType, static_cast<float>(c.type)}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::CompletionRate), c.rate) << c.attempts << " type " << c.type;
        EXPECT_EQ(f(PF::InterceptionCutoff), c.cutoff) << c.attempts << " type " << c.type;
        EXPECT_EQ(f(PF::SackLossColumn), 28);
    }
}

// At 3 years, mobility steps down as sacks rise: 26 gives 5, 36 gives 4, 45 gives 3, 54 gives 2
// and 55 gives 1. At the same sack count, years 1 and 5 move the result, as the cases at 18 and 60
// show.
TEST_F(RatingsTest, QuarterbackMobilityFromTeamSacksPerGame) {
    struct Case {
        float sacked, years;
        int mobility;
    };
    const Case cases[] = {{36, 3, 4}, {45, 3, 3}, {54, 3, 2}, {55, 3, 1}, {26, 3, 5},
                          {18, 1, 4}, {18, 5, 5}, {60, 5, 2}, {60, 1, 1}};
    for (const auto& c : cases) {
        set({{PF::TimesSacked, c.sacked}, {PF::Years, c.years}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::QBMobility), c.mobility) << c.sacked << " sacked, years " << c.years;
    }
    set({{PF::TimesSacked, 0}});
    // A times-sacked figure of 0 is replaced by 27 in both the field and the box.
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::TimesSacked), 27);
    EXPECT_EQ(form.txtRecords[PF::TimesSacked], "27");
}

TEST_F(RatingsTest, RushingColumns) {
    struct Case {
        float carries, yards, longest;
        int type;
        int in, out;
        const char* average;
    };
    const Case cases[] = {
        {2, 1, 1, 2, 1, 1, "1"},         // 0.5 raised to 1: column 1 - 1, at least 1
        {2, 1, 1, 3, 3, 3, "1"},         // a tailback at least 3
        {10, 50, 20, 2, 3, 4, "5"},      // the lookup takes 30 / 9
        {10, 50, 20, 0, 3, 2, "5"},      // lineman: column - 1, column - 2, at least 2
        {10, 50, 20, 3, 5, 3, "5"},      // tailback
        {10, 50, 20, 1, 4, 2, "5"},      // blocker
        {10, 50, 20, 4, 2, 6, "5"},      // speedster: column - 2 at least 2, column + 2
        {3, 300, 100, 4, 82, 86, "100"}, // a lookup of 84 gives the speedster 86 outside
    };
    // The average box is yards over carries: 50 in 10 shows "5" and 300 in 3 shows "100".
    for (const auto& c : cases) {
        set({{PF::Carries, c.carries},
             {PF::RushingYards, c.yards},
             {PF::RushLong, c.longest},
             {PF::PlayerType, static_cast<float>(c.type)}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::RushInColumn), c.in) << c.carries << " carries type " << c.type;
        EXPECT_EQ(f(PF::RushOutColumn), c.out) << c.carries << " carries type " << c.type;
        EXPECT_EQ(form.txtRushAvg, c.average);
    }
}

// A type outside 0..9 matches no rule of the table, so the columns keep what they held; the
// bound of at least 2 for three or more carries holds whatever the type.
TEST_F(RatingsTest, RushingColumnsOfAnUnknownTypeAreStillAtLeastTwo) {
    struct Case {
        float type, typedIn, typedOut;
        int in, out;
    };
    // Worked through: type 12 raises typed columns of 0 and 1 to 2, type -1 raises -5 to 2 and
    // keeps 2, and type 10 keeps 7 and 9, which are already above the bound.
    const Case cases[] = {{12, 0, 1, 2, 2}, {-1, -5, 2, 2, 2}, {10, 7, 9, 7, 9}};
    for (const auto& c : cases) {
        set({{PF::Carries, 10},
             {PF::RushingYards, 50},
             {PF::RushLong, 20},
             {PF::PlayerType, c.type},
             {PF::RushInColumn, c.typedIn},
             {PF::RushOutColumn, c.typedOut}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::RushInColumn), c.in) << "type " << c.type;
        EXPECT_EQ(f(PF::RushOutColumn), c.out) << "type " << c.type;
    }
}

// Without carries, both columns and a longest run of 0 take values set by the type, RushFreq is 0
// and the average box reads "0".
TEST_F(RatingsTest, NoCarriesTakeTheTypeDefaults) {
    struct Case {
        int type, in, out, longest;
    };
    const Case cases[] = {{0, 2, 1, 5}, {1, 3, 1, 10}, {2, 2, 1, 6},  {3, 3, 3, 10}, {4, 1, 3, 10},
                          {5, 1, 1, 5}, {6, 2, 1, 5},  {7, 2, 3, 10}, {8, 1, 2, 7},  {9, 1, 2, 10}};
    for (const auto& c : cases) {
        set({{PF::PlayerType, static_cast<float>(c.type)}, {PF::RushLong, 0}});
        ASSERT_EQ(calculate(), "");
        EXPECT_EQ(f(PF::RushInColumn), c.in) << c.type;
        EXPECT_EQ(f(PF::RushOutColumn), c.out) << c.type;
        EXPECT_EQ(f(PF::RushLong), c.longest) << c.type;
        EXPECT_EQ(f(PF::RushFreq), 0);
        EXPECT_EQ(form.txtRushAvg, "0");
    }
}

TEST_F(RatingsTest, ReceivingWithoutCatchesByPosition) {
    using Routes = std::array<float, 7>;
    struct Case {
        const char* position;
        Routes routes;
        float longest, freq;
    };
    // WR and RB share one route set, a longest reception of 20 and a frequency of 0.5. TE takes
    // another set with 10 and 0.25, and lowercase "wr" gets the TE values, so the position match
    // is case-sensitive.
    const Case cases[] = {{"WR", {31, 30, 23, 23, 43, 42, 55}, 20, 0.5f},
                          {"RB", {31, 30, 23, 23, 43, 42, 55}, 20, 0.5f},
                          {"TE", {29, 28, 18, 18, 39, 39, 51}, 10, 0.25f},
                          {"wr", {29, 28, 18, 18, 39, 39, 51}, 10, 0.25f}};
    for (const auto& c : cases) {
        p().text(PT::Position1) = c.position;
        ASSERT_EQ(calculate(), "");
        // HookColumn and the six fields after it hold the seven route columns.
        for (int k = 0; k < 7; ++k) EXPECT_EQ(f(PF::HookColumn + k), c.routes[k]) << c.position;
        EXPECT_EQ(f(PF::ReceptionLong), c.longest);
        EXPECT_EQ(f(PF::ReceivingFreq), c.freq);
    }
}

TEST_F(RatingsTest, ReceivingRoutesByTypeWithinTheirBands) {
    using Routes = std::array<float, 7>;
    struct Case {
        float catches, yards, longest;
        int type;
        Routes routes;
        float freq;
    };
    // 10 catches for 130 with a long of 22: the lookup takes 108 / 9 = 12.
    const Case cases[] = {
        {10, 130, 22, 5, {30, 30, 18, 23, 38, 38, 51}, 0.5555556f}, // type 5 as 2, 8, 9
        {72, 1000, 64, 4, {30, 30, 18, 23, 38, 38, 51}, 4.0f},
        {60, 1500, 75, 4, {30, 30, 20, 23, 38, 38, 55}, 3.333333f}, // 1425/59 -> 25
        {60, 2400, 75, 4, {36, 36, 29, 31, 45, 45, 61}, 3.333333f}, // 2325/59 -> 40
        {2, 30, 20, 2, {30, 30, 18, 23, 38, 38, 51}, 0.5f},         // 15 -> 14, 14, 12, ...
        {2, 60, 40, 2, {30, 30, 27, 27, 40, 40, 51}, 0.5f},         // 30 -> 29, 29, 27, 27, 40
        {4, 40, 10, 2, {30, 30, 18, 23, 38, 38, 51}, 0.5f},         // 4 in 18 games: 0.5
    };
    // The frequency is catches per 18 games: 10/18 gives 0.5555556, 72/18 gives 4 and 60/18 gives
    // 3.333333. Both 2/18 and 4/18 come out as 0.5, so a smaller quotient is raised to that value.
    for (const auto& c : cases) {
        set({{PF::Catches, c.catches},
             {PF::ReceivingYards, c.yards},
             {PF::ReceptionLong, c.longest},
             {PF::PlayerType, static_cast<float>(c.type)}});
        ASSERT_EQ(calculate(), "");
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(f(PF::HookColumn + k), c.routes[k]) << c.catches << " route " << k;
        EXPECT_EQ(f(PF::ReceivingFreq), c.freq) << c.catches;
    }
    // One or two catches take the rounded longest; more leave it as typed.
    set({{PF::Catches, 2}, {PF::ReceivingYards, 30}, {PF::ReceptionLong, 20.4f}});
    // With two catches, a longest reception of 20.4 is stored as 20.
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(f(PF::ReceptionLong), 20);
}

TEST_F(RatingsTest, FillingTheFormShowsTheRowAndItsAverages) {
    set({{PF::Carries, 10}, {PF::RushingYards, 43}, {PF::CompletionRate, 0.6f}});
    p().text(PT::LastName) = "Vell";
    form.Fill();
    // 43 yards in 10 carries shows "4.3". The fumble average shows "0", while the punt average box
    // stays empty.
    EXPECT_EQ(form.txtRushAvg, "4.3");
    EXPECT_EQ(form.txtFumAvg, "0");
    EXPECT_EQ(form.txtPuntAvg, "");
    EXPECT_EQ(form.txtRecords[PF::CompletionRate], "0.6");
    EXPECT_EQ(form.txtRecords[PF::Carries], "10");
    EXPECT_EQ(form.txtNames[PT::LastName], "Vell");
    // Typing into a name box stores the text as it stands, blanks and all.
    form.SetNamesText(PT::LastName, " Vel");
    EXPECT_EQ(p().text(PT::LastName), " Vel");
}

// AverageText gives seven significant digits of the double with trailing zeros dropped. Very small
// and very large values switch to E notation with a signed two-digit exponent, so 1.5e-5 reads
// "1.5E-05".
TEST(AverageText, SevenDigitsOfTheDoubleItself) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {40.0 / 9, "4.444444"}, // the nearest single would show 4.444445
        {200.0 / 3, "66.66667"}, {6.0 / 11, "0.5454545"},    {0, "0"}, {-3, "-3"}, {60.5, "60.5"},
        {1.5e-5, "1.5E-05"},     {12345678, "1.234568E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(AverageText(c.value), c.text) << c.value;
}

// Each box shows the double quotient, so 40/9, 57/7, 200/3, 193/3 and 197/3 give the seven-digit
// texts below.
TEST_F(RatingsTest, AverageBoxesShowTheDoubleAverages) {
    set({{PF::Carries, 9},
         {PF::RushingYards, 40},
         {PF::RushLong, 10},
         {PF::Catches, 7},
         {PF::ReceivingYards, 57},
         {PF::ReceptionLong, 20},
         {PF::KickoffReturns, 3},
         {PF::KickoffReturnYards, 200},
         {PF::KickoffReturnLong, 90},
         {PF::Punts, 3},
         {PF::PuntYards, 193},
         {PF::MissedFieldGoals, 3},
         {PF::MissedFieldGoalYards, 197}});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(form.txtRushAvg, "4.444444");
    EXPECT_EQ(form.txtRecAvg, "8.142857");
    EXPECT_EQ(form.txtAvgKOReturn, "66.66667");
    EXPECT_EQ(form.txtPuntAvg, "64.33333");
    EXPECT_EQ(form.txtAvgMissedFG, "65.66667");
}

// 1e39 is beyond the float range, so the field and its box keep 77.
TEST_F(RatingsTest, FiguresBeyondTheirRangeAreRefused) {
    // A number beyond the field's range is not stored; the box shows the value kept.
    form.Fill();
    form.SetRecordsText(PF::RushingYards, "77");
    form.SetRecordsText(PF::RushingYards, "1e39");
    EXPECT_EQ(f(PF::RushingYards), 77);
    EXPECT_EQ(form.txtRecords[PF::RushingYards], "77");
    // A raw figure outside 16 bits once rounded refuses the calculation and changes nothing.
    struct Case {
        int field;
        float value;
        const char* name;
    };
    // 3e9 and -40000 are outside 16 bits. 32767.6 rounds to 32768 and is refused, while 32767.4 at
    // the end rounds to 32767 and passes. Each message names the field and the range.
    const Case cases[] = {{PF::RushingYards, 3e9f, "rushing yards"},
                          {PF::ReceptionLong, -40000, "longest reception"},
                          {PF::KickoffReturnYards, 32767.6f, "kickoff return yards"}};
    for (const auto& c : cases) {
        set({{PF::Carries, 10},
             {PF::RushingYards, 50},
             {PF::RushLong, 20},
             {PF::Catches, 3},
             {PF::ReceivingYards, 30},
             {PF::ReceptionLong, 15},
             {PF::KickoffReturns, 2},
             {PF::KickoffReturnYards, 40},
             {c.field, c.value}});
        form.Fill();
        const PlayerRecord before = p();
        const std::string message = ClickCalculate(form, tables);
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        EXPECT_NE(message.find("-32768 to 32767"), std::string::npos) << message;
        EXPECT_EQ(p().Num, before.Num) << c.name;
    }
    set({{PF::KickoffReturnYards, 32767.4f}});
    EXPECT_EQ(calculate(), "");
}

TEST_F(RatingsTest, TheRecordAloneGivesWhatTheFormGives) {
    // A back and a quarterback of every type: the calculation over the record, with no form,
    // writes every field as Calculate on the form does, and the form shows each field it wrote.
    set({{PF::Carries, 120},
         {PF::RushingYards, 610},
         {PF::RushLong, 45},
         {PF::Catches, 21},
         {PF::ReceivingYards, 187},
         {PF::ReceptionLong, 31},
         {PF::PassAttempts, 9},
         {PF::PassCompletions, 4},
         {PF::KickoffReturns, 3},
         {PF::KickoffReturnYards, 61},
         {PF::KickoffReturnLong, 30},
         {PF::Fumbles, 3},
         {PF::Games, 13}});
    for (const char* position : {"RB", "QB"}) {
        for (int type = 0; type < PlayerTypeCount; ++type) {
            p().text(PT::Position1) = position;
            set({{PF::PlayerType, static_cast<float>(type)}});
            form.Fill();
            PlayerRecord alone = p();
            std::string error;
            // For the two results to match, 18 and 0.35 must be the games and run share the form
            // calculates with.
            ASSERT_TRUE(CalculatePlayerRatings(alone, OptionsFromRecord(alone, 18, 0.35f), tables,
                                               nullptr, &error))
                << error;
            ASSERT_EQ(ClickCalculate(form, tables), "");
            EXPECT_EQ(alone.Num, p().Num) << position << " type " << type;
            // Read back by its leading number, the box of each written field equals the stored
            // value.
            for (int field : {PF::RushInColumn, PF::CompletionRate, PF::FumbleRate, PF::Rating1})
                EXPECT_EQ(static_cast<float>(LeadingNumber(form.txtRecords[field])), p().num(field))
                    << field;
        }
    }
}
