#include "game/engine/field_goals.h"
#include "game/engine/singles.h"
#include "kicking_fixture.h"

using namespace kicking_test;

namespace {

class FieldGoals : public KickingTest {
  protected:
    void SetUp() override {
        KickingTest::SetUp();
        // A rate of its own for each band, so the band used can be read off the chart column.
        const float rates[] = {0.11f, 0.22f, 0.33f, 0.44f, 0.55f};
        const int fields[] = {PF::FieldGoalRateUnder20, PF::FieldGoalRate20To29,
                              PF::FieldGoalRate30To39, PF::FieldGoalRate40To49,
                              PF::FieldGoalRate50Plus};
        for (int side : {TeamSide::Visitors, TeamSide::Home})
            for (int i = 0; i < 5; ++i) Player(side, FieldGoalKickerRow).num(fields[i]) = rates[i];
    }
    // A try by the side from the spot.
    void SetTry(int kicking, int spot) {
        g.state.Possession = kicking;
        g.state.BallPosition = spot;
        g.state.YardsToGoal = kicking == TeamSide::Visitors ? 110 - spot : spot;
    }
    // Clock, success draw and flight: a roll of 1 for the clock, the flight 40 + roll.
    void TryDraws(float success, int flightRoll) { Script({0, success, RollDraw(flightRoll, 7)}); }
    static std::string Tag(int side) { return side == TeamSide::Visitors ? "V" : "H"; }
    static std::string Name(int side) { return side == TeamSide::Visitors ? "Visitors" : "Home"; }
};

TEST_F(FieldGoals, DistanceBandsChooseTheRateAndTheColumns) {
    struct Case {
        int yardsToGoal, distance, column;
        float rate;
    };
    const Case cases[] = {
        {12, 19, SC::FieldGoalAttemptsUnder20, 0.11f}, {13, 20, SC::FieldGoalAttempts20To29, 0.22f},
        {22, 29, SC::FieldGoalAttempts20To29, 0.22f},  {23, 30, SC::FieldGoalAttempts30To39, 0.33f},
        {32, 39, SC::FieldGoalAttempts30To39, 0.33f},  {33, 40, SC::FieldGoalAttempts40To49, 0.44f},
        {42, 49, SC::FieldGoalAttempts40To49, 0.44f},  {43, 50, SC::FieldGoalAttempts50Plus, 0.55f},
    };
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            SetTry(kicking, kicking == 1 ? 110 - c.yardsToGoal : c.yardsToGoal);
            TryDraws(c.rate, 1); // a draw equal to the rate is good
            FieldGoal(g);
            SCOPED_TRACE(c.distance);
            EXPECT_EQ(g.kick.FieldGoalDistance, c.distance);
            EXPECT_EQ(g.kick.FieldGoalBandColumn, c.column);
            EXPECT_EQ(g.result.ChartColumn, c.rate);
            EXPECT_EQ(g.kick.FieldGoalGood, 1);
            EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, c.column), 1);
            EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, c.column + 1), 1);
            EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::FieldGoalYards), c.distance);
            EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::FieldGoalLong), c.distance);
            EXPECT_EQ(g.state.Score[kicking], 3);
            EXPECT_EQ(g.screen.DisplayText,
                      " Field goal good!\r\nChoose an option below and click on OK");
            EXPECT_EQ(LastLogRow(), (std::vector<std::string>{"4", Name(kicking), "1", "104",
                                                              std::to_string(c.distance),
                                                              Tag(kicking) + "Foot", ""}));
            // The scoring side keeps the ball at the spot until the choice is carried out.
            EXPECT_EQ(g.state.Possession, kicking);
            EXPECT_EQ(g.state.BallPosition, kicking == 1 ? 110 - c.yardsToGoal : c.yardsToGoal);
        }
    }
    // A draw just above the rate misses: the attempt counts, the make does not.
    SetUp();
    SetTry(TeamSide::Visitors, 80);
    TryDraws(0.34f, 1);
    FieldGoal(g);
    EXPECT_EQ(g.kick.FieldGoalGood, 0);
    EXPECT_EQ(Stat(1, FieldGoalKickerRow, SC::FieldGoalAttempts30To39), 1);
    EXPECT_EQ(Stat(1, FieldGoalKickerRow, SC::FieldGoalsGood30To39), 0);
    EXPECT_EQ(Stat(1, FieldGoalKickerRow, SC::FieldGoalYards), 0);
}

TEST_F(FieldGoals, RateOfOneNeverMissesAndZeroOnlyOnADrawOfZero) {
    struct Case {
        float rate, draw;
        int good;
    };
    for (const Case c : {Case{1.0f, 0.9999f, 1}, Case{0.0f, 0.0f, 1}, Case{0.0f, 0.0001f, 0}}) {
        Player(1, FieldGoalKickerRow).num(PF::FieldGoalRate20To29) = c.rate;
        g.state.Possession = TeamSide::Visitors;
        g.kick.FieldGoalDistance = 25;
        Script({c.draw});
        DrawFieldGoalSuccess(g);
        EXPECT_EQ(g.kick.FieldGoalGood, c.good) << c.rate << " " << c.draw;
    }
}

TEST_F(FieldGoals, SideScoredUponChoosesWhatFollows) {
    // A human side scored upon (or a human on both offences) is asked.
    for (int role : {1, 3}) {
        SetUp();
        g.options.ComputerRole = role;
        SetTry(TeamSide::Visitors, 90);
        TryDraws(0, 1);
        FieldGoal(g);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::AfterFieldGoalChoice) << role;
        EXPECT_EQ(g.panels.OfferedOptions(),
                  (std::vector<std::string>{"Receive KO", "Take at 35"}));
        EXPECT_TRUE(window.Called("DisablePlayButtons"));
        EXPECT_FALSE(g.panels.playTypeButtonsEnabled);
    }

    // The side scored upon is the computer's, alone or with the computer on both sides.
    struct Case {
        bool computerBoth;
        float choice;
        PendingChoice pending;
        int kickoffPending;
        bool takenAtOnce;
    };
    const Case cases[] = {
        {false, 0.51f, PendingChoice::ComputerReceivesAfterFieldGoal, 0, false},
        {false, 0.5f, PendingChoice::ComputerTakesBallAfterFieldGoal, 0, false},
        {true, 0.51f, PendingChoice::ComputerReceivesAfterFieldGoal, 1, false},
        // With the computer on both sides the ball is taken at once at the own 35.
        {true, 0.5f, PendingChoice::ComputerTakesBallAfterFieldGoal, 0, true},
    };
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        for (const Case& c : cases) {
            SetUp();
            const int scoredUpon = OtherSide(kicking);
            const int spot = kicking == 1 ? 90 : 20;
            g.options.ComputerRole = c.computerBoth ? ComputerRole::ComputerBoth : scoredUpon;
            SetTry(kicking, spot);
            TryDraws(0, 1);
            g.rng.Script({c.choice});
            FieldGoal(g);
            SCOPED_TRACE(std::to_string(kicking) + " " + std::to_string(c.choice));
            EXPECT_EQ(g.state.PendingChoice, c.pending);
            EXPECT_EQ(g.state.KickoffPending, c.kickoffPending);
            if (c.pending == PendingChoice::ComputerReceivesAfterFieldGoal) {
                EXPECT_TRUE(
                    Shows("\r\nThey have chosen to receive a kickoff\r\nClick on OK to continue"));
                EXPECT_TRUE(window.Called("ShowOkOnly"));
            } else {
                EXPECT_TRUE(Shows("\r\nThey have chosen to take the ball at their 35\r\nClick on "
                                  "OK to continue"));
                EXPECT_TRUE(window.Called("EnableOkButton"));
                EXPECT_TRUE(g.panels.okEnabled);
                EXPECT_TRUE(g.panels.OfferedOptions().empty());
            }
            if (c.takenAtOnce) {
                EXPECT_EQ(g.state.Possession, scoredUpon);
                EXPECT_EQ(g.state.BallPosition, scoredUpon == 1 ? 35 : 75);
                EXPECT_EQ(g.state.Down, 1);
                EXPECT_EQ(g.state.YardsToGo, 10);
                EXPECT_EQ(g.state.YardsToGoal, 75);
            } else {
                // The scoring side keeps the ball at the spot until OK is pressed.
                EXPECT_EQ(g.state.Possession, kicking);
                EXPECT_EQ(g.state.BallPosition, spot);
            }
        }
    }
}

TEST_F(FieldGoals, MissThroughTheEndZoneIsASingleForTheKicker) {
    struct Case {
        int kicking, spot, flightRoll;
        int distance, missedYards, restart;
    };
    const Case cases[] = {
        {1, 100, 1, 17, 31, 75}, // from 100 every miss goes through; the home 35 is farther out
        {1, 84, 7, 33, 47, 75},  // comes down at 131
        {2, 10, 1, 17, 31, 35},
        {2, 26, 7, 33, 47, 35}, // comes down at -21
    };
    for (const Case& c : cases) {
        SetUp();
        const int receiving = OtherSide(c.kicking);
        SetTry(c.kicking, c.spot);
        TryDraws(0.9f, c.flightRoll);
        FieldGoal(g);
        SCOPED_TRACE(c.spot);
        EXPECT_EQ(g.kick.MissedFieldGoalFlight, MissedFieldGoalFlight::ThroughEndZone);
        EXPECT_EQ(g.screen.DisplayText,
                  " Field goal missed!  Goes through endzone for a single point.");
        EXPECT_EQ(g.state.Score[c.kicking], 1);
        EXPECT_EQ(Stat(c.kicking, FieldGoalKickerRow, SC::FieldGoalSingles), 1);
        EXPECT_EQ(Stat(c.kicking, FieldGoalKickerRow, SC::MissedFieldGoals), 1);
        EXPECT_EQ(Stat(c.kicking, FieldGoalKickerRow, SC::MissedFieldGoalYards), c.missedYards);
        EXPECT_EQ(LastLogRow(), (std::vector<std::string>{"5", Name(c.kicking), "1", "104",
                                                          std::to_string(c.distance),
                                                          Tag(c.kicking) + "Foot", ""}));
        EXPECT_EQ(g.state.Possession, receiving);
        EXPECT_EQ(g.state.BallPosition, c.restart);
        EXPECT_EQ(g.state.Down, 1);
        EXPECT_EQ(g.state.YardsToGo, 10);
        EXPECT_EQ(g.state.YardsToGoal, 75);
        EXPECT_TRUE(window.Called("ShowOffensePanel"));
    }
}

TEST_F(FieldGoals, MissIntoTheEndZoneIsConcededOrReturned) {
    // A human side is asked, with the punt's words.
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        SetUp();
        SetTry(kicking, kicking == 1 ? 84 : 26);
        TryDraws(0.9f, 6); // comes down on the end line, 20 deep
        FieldGoal(g);
        EXPECT_EQ(g.kick.MissedFieldGoalFlight, MissedFieldGoalFlight::InEndZone);
        EXPECT_EQ(g.screen.DisplayText, " Field goal missed!  Fielded in the endzone,20 yds deep."
                                        "  Return punt or concede single point?");
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConcedeOrReturn);
        EXPECT_EQ(g.state.Possession, OtherSide(kicking));
        EXPECT_EQ(g.kick.ReceivingTeam, OtherSide(kicking));
        EXPECT_EQ(g.state.BallPosition, kicking == 1 ? 130 : -20);
        EXPECT_EQ(g.kick.SingleSource, SingleSource::MissedFieldGoal);
        EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::MissedFieldGoalYards), 46);

        // The answer "Concede" then scores it as a missed field goal's single.
        ConcedeSingle(g);
        EXPECT_EQ(LastLogRow()[0], "5");
        EXPECT_EQ(LastLogRow()[4], "46");
        EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::FieldGoalSingles), 1);
    }

    // A computer side concedes a deep one and restarts at the spot of the try.
    SetUp();
    g.options.ComputerRole = TeamSide::Home;
    SetTry(TeamSide::Visitors, 70);
    TryDraws(0.9f, 7); // 47 yards: 7 deep
    FieldGoal(g);
    EXPECT_TRUE(Shows(" Single Point Conceded."));
    EXPECT_EQ(LastLogRow(),
              (std::vector<std::string>{"5", "Visitors", "1", "104", "47", "VFoot", ""}));
    EXPECT_EQ(g.state.Possession, TeamSide::Home);
    EXPECT_EQ(g.state.BallPosition, 70);

    // ... and runs a shallow one out, with the missed-field-goal bonus.
    SetUp();
    g.options.ComputerRole = TeamSide::Home;
    SetTry(TeamSide::Visitors, 70);
    TryDraws(0.9f, 5); // 45 yards: 5 deep
    Script({0, 0, 0, 0, 0, 0, 0, 0});
    FieldGoal(g);
    EXPECT_TRUE(Shows("for a return of 15"));
    EXPECT_EQ(Stat(TeamSide::Home, PuntReturner1Row, SC::MissedFieldGoalReturns), 1);
    EXPECT_EQ(g.state.BallPosition, 100);
}

TEST_F(FieldGoals, MissShortIsReturnedLikeAPunt) {
    for (int kicking : {TeamSide::Visitors, TeamSide::Home}) {
        SetUp();
        const int receiving = OtherSide(kicking);
        SetTry(kicking, kicking == 1 ? 50 : 60);
        TryDraws(0.9f, 1); // 41 yards: down at the receivers' 19
        Script({0, 0, 0, 0, 0, 0, 0, 0});
        FieldGoal(g);
        EXPECT_EQ(g.kick.MissedFieldGoalFlight, MissedFieldGoalFlight::Short);
        EXPECT_EQ(g.kick.MissedFieldGoalLanding, kicking == 1 ? 91 : 19);
        EXPECT_EQ(g.screen.DisplayText.rfind(
                      " Field goal attempt comes up short.  \r\nFielded by " + Tag(receiving) +
                          "First6 " + Tag(receiving) + "Catcher for a return of 15",
                      0),
                  0u);
        EXPECT_EQ(Stat(kicking, FieldGoalKickerRow, SC::MissedFieldGoalYards), 41);
        EXPECT_EQ(Stat(receiving, PuntReturner1Row, SC::MissedFieldGoalReturnYards), 15);
        EXPECT_EQ(g.state.Possession, receiving);
        EXPECT_EQ(g.state.YardsToGoal, 76); // from its own 19 to its 34
    }
}

TEST_F(FieldGoals, HumanScoredUponIsAskedWithTheFrameShownBeforeThePlayButtonsGoOff) {
    SetTry(TeamSide::Visitors, 90);
    AskAfterFieldGoal(g);
    EXPECT_EQ(g.screen.DisplayText, "\r\nChoose an option below and click on OK");
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"ShowPlayResult", "HideDefensePanel", "HideOffensePanel",
                                        "ShowOptionsFrame", "DisablePlayButtons", "OfferOptions"}));
    EXPECT_EQ(g.panels.OfferedOptions(), (std::vector<std::string>{"Receive KO", "Take at 35"}));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::AfterFieldGoalChoice);
}

TEST_F(FieldGoals, GoodFieldGoalOnTheLastPlayOfTheHalf) {
    g.options.ComputerRole = TeamSide::Home;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 898;
    SetTry(TeamSide::Visitors, 90);
    TryDraws(0, 1);
    FieldGoal(g);
    EXPECT_EQ(g.state.Score[TeamSide::Visitors], 3);
    EXPECT_TRUE(Shows("Half Over"));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
    EXPECT_FALSE(Shows("They have chosen"));
}

// A kick on the last play of a period scores in that period, at its end, even though the clock
// ran into the next one before the kick: the end of each quarter, the good kick and the single
// of a miss through the end zone alike. Without overtime the fourth quarter's ends the game.
TEST_F(FieldGoals, AKickThatRunsThePeriodOutScoresInIt) {
    struct Case {
        int quarter;
        float success; // 0 good, 0.9 a miss through the end zone
        const char* type;
        int points;
    };
    const Case cases[] = {{1, 0, "4", 3}, {2, 0, "4", 3},    {3, 0, "4", 3},
                          {4, 0, "4", 3}, {4, 0.9f, "5", 1}, {2, 0.9f, "5", 1}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(std::to_string(c.quarter) + " " + c.type);
        g.options.ComputerRole = TeamSide::Home;
        g.state.Quarter = c.quarter;
        g.state.QuarterSeconds = 898; // the try takes 4 seconds
        SetTry(TeamSide::Visitors, 84);
        TryDraws(c.success, 7);
        FieldGoal(g);
        EXPECT_EQ(g.state.Score[TeamSide::Visitors], c.points);
        EXPECT_EQ(g.state.Quarter, c.quarter + 1);
        EXPECT_EQ(LastLogRow(),
                  (std::vector<std::string>{c.type, "Visitors", std::to_string(c.quarter), "900",
                                            "33", "VFoot", ""}));
        EXPECT_EQ(Shows("Game over!"), c.quarter == 4);
    }
}

TEST_F(FieldGoals, NoTryOnceRegulationIsOverWithTheScoresDifferent) {
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    g.state.Score[TeamSide::Home] = 3;
    SetTry(TeamSide::Visitors, 90);
    FieldGoal(g);
    EXPECT_TRUE(Shows("Game over!"));
    EXPECT_EQ(g.rng.Draws(), 0u);
    EXPECT_EQ(Stat(1, FieldGoalKickerRow, SC::FieldGoalAttempts20To29), 0);
}

} // namespace
