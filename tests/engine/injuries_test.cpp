/*
 * Tests of the injury procedures, run on the penalty fixture's game and recording window.
 * CheckForInjury takes its draws in a fixed order: the chance, the side, the slot and the
 * severity. A confirmed injury then draws its length. HandleInjuryReplacement either fills the
 * place at once or posts the lineup choice for a human. If another decision is still open, it
 * parks the injury, and OfferWaitingInjury offers it later. Each test scripts the generator's
 * draws and then checks the injury state, the lineups, the pending choice and the window calls.
 */
#include "draws.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "penalty_fixture.h"

#include <gtest/gtest.h>

using penalty_fixture::Fixture;

namespace {

struct InjuryFixture : Fixture {
    InjuryFixture() {
        g.options.InjuryMode = InjuryMode::InjuriesEnforced;
        g.options.InjuryChance = 0.03f;
        g.options.SoundOn = 1;
    }
    PlayerRecord& player(int side, int row) { return g.team[side].Players[row]; }
    int& gamesInjured(int side, int row) { return g.side[side].GamesInjured[row]; }
    // Reads the lineup entry for a slot in the team's current formation of that unit: the
    // offensive formation for Unit::Offense, the defensive one for anything else.
    int place(int side, int slot, int unit) {
        const GameTeam& t = g.team[side];
        return t.Lineup.at(slot, unit == Unit::Offense ? t.OffFormation : t.DefFormation, unit);
    }
};

} // namespace

// With injuries off, CheckForInjury returns before its first draw and before it resets
// InjuryOccurred, so the stale 1 set here survives.
TEST(CheckForInjury, NoDrawWithInjuriesOff) {
    InjuryFixture f;
    f.g.options.InjuryMode = InjuryMode::NoInjuries;
    f.g.injury.InjuryOccurred = 1;
    CheckForInjury(f.g);
    EXPECT_EQ(f.g.rng.Draws(), 0u);
    EXPECT_EQ(f.g.injury.InjuryOccurred, 1); // not even cleared
}

// The draw of 0.031 is above the 0.03 chance: the check stops after that single draw and clears
// the flag.
TEST(CheckForInjury, OneDrawWhenTheChanceFails) {
    InjuryFixture f;
    f.g.injury.InjuryOccurred = 1;
    f.g.rng.Script({0.031f});
    CheckForInjury(f.g);
    EXPECT_EQ(f.g.rng.Draws(), 1u);
    EXPECT_EQ(f.g.injury.InjuryOccurred, 0);
}

// The side draw picks the visitors below 0.5 and the home team at 0.5 or above. The unit is
// offense when that side has the ball and defense otherwise: 0.5 with the visitors in possession
// gives the home defense.
TEST(CheckForInjury, PicksTheSideUnitAndSlotAfterThePlay) {
    struct Case {
        float sideDraw;
        int possession;
        int side;
        int unit;
    };
    const Case cases[] = {
        {0.49f, TeamSide::Visitors, TeamSide::Visitors, Unit::Offense},
        {0.5f, TeamSide::Visitors, TeamSide::Home, Unit::Defense},
        {0.1f, TeamSide::Home, TeamSide::Visitors, Unit::Defense},
        {0.9f, TeamSide::Home, TeamSide::Home, Unit::Offense},
    };
    for (const auto& c : cases) {
        InjuryFixture f;
        f.g.state.Possession = c.possession;
        f.g.team[c.side].OffFormation = 2;
        f.g.team[c.side].DefFormation = 3;
        f.g.team[c.side].Lineup.at(7, c.unit == Unit::Offense ? 2 : 3, c.unit) = 25;
        // A stored level of 2.6 reaches InjuryState as the whole number 3.
        f.player(c.side, 25).num(PF::InjuryLevel) = 2.6f;
        f.g.tables.PositionLabel[7][c.unit == Unit::Offense ? 2 : 3][c.unit] = "LB";
        // The four draws in order: 0.01 beats the chance, then the side, the roll that lands on
        // slot 7 of 12, and the severity draw.
        f.g.rng.Script({0.01f, c.sideDraw, RollDraw(7, 12), 0.5f});
        CheckForInjury(f.g);
        const InjuryState& inj = f.g.injury;
        SCOPED_TRACE(c.sideDraw);
        EXPECT_EQ(inj.InjuredTeam, c.side);
        EXPECT_EQ(inj.InjuredUnit, c.unit);
        EXPECT_EQ(inj.InjuredSlot, 7);
        EXPECT_EQ(inj.InjuredPlayer, 25);
        EXPECT_EQ(inj.InjuryLevel, 3);
        EXPECT_EQ(inj.InjuredPosition, "LB");
        EXPECT_EQ(inj.InjuryOccurred, 0); // 0.5 is above 3 x 0.1
    }
}

// Levels 1 to 5 are confirmed when the draw is below a tenth of the level: level 3 takes 0.29 but
// not 0.31. Level 0 fails even on a draw of 0, while 6, 7 and -1 are confirmed even on 0.99. Every
// case spends exactly one draw.
TEST(TestInjurySeverity, LevelRule) {
    struct Case {
        int level;
        float r;
        int injured;
    };
    const Case cases[] = {{0, 0.0f, 0},  {1, 0.09f, 1}, {1, 0.11f, 0}, {3, 0.29f, 1},
                          {3, 0.31f, 0}, {5, 0.49f, 1}, {5, 0.51f, 0}, {6, 0.99f, 1},
                          {7, 0.99f, 1}, {-1, 0.99f, 1}};
    for (const auto& c : cases) {
        InjuryFixture f;
        f.g.injury.InjuryLevel = c.level;
        f.g.rng.Script({c.r});
        TestInjurySeverity(f.g);
        EXPECT_EQ(f.g.injury.InjuryOccurred, c.injured) << c.level << " " << c.r;
        EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u);
    }
}

// The length lies between 2 and level + 1 games. At level 3, draws of 0, 0.5 and 0.99 give 2, 3
// and 4. The result is written both to InjuryGames and to the side's GamesInjured row.
TEST(SetInjuryLength, GamesMissedAreTwoToLevelPlusOne) {
    struct Case {
        int level;
        float r;
        int games;
    };
    const Case cases[] = {{1, 0.0f, 2},  {1, 0.99f, 2}, {3, 0.0f, 2}, {3, 0.5f, 3},
                          {3, 0.99f, 4}, {5, 0.0f, 2},  {5, 0.99f, 6}};
    for (const auto& c : cases) {
        InjuryFixture f;
        f.g.injury.InjuryLevel = c.level;
        f.g.injury.InjuredTeam = TeamSide::Home;
        f.g.injury.InjuredPlayer = 20;
        f.g.rng.Script({c.r});
        SetInjuryLength(f.g);
        EXPECT_EQ(f.g.injury.InjuryGames, c.games) << c.level << " " << c.r;
        EXPECT_EQ(f.gamesInjured(TeamSide::Home, 20), c.games);
    }
}

// The draw of 0.0 beats the chance, and 0.9 picks the home team, who defend here. The roll then
// picks slot 4. A severity of 0.2 is below 0.5 for level 5, and 0.99 gives that level's longest
// stay of 6 games. The computer's side is filled at once, so no lineup choice is posted.
TEST(CheckForInjury, AnnouncesWithThreeBeepsAndSubstitutesForTheComputer) {
    InjuryFixture f;
    f.g.options.ComputerRole = ComputerRole::ComputerHome;
    f.g.state.Possession = TeamSide::Visitors;
    // Home defender in slot 4 (row 16), a "DT" of level 5; row 27 is a spare "DT".
    f.player(TeamSide::Home, 16).num(PF::InjuryLevel) = 5;
    f.g.tables.PositionLabel[4][1][Unit::Defense] = "DT";
    f.player(TeamSide::Home, 27).text(PT::Position1) = "DT";
    f.g.screen.DisplayText = "Run for 3.";
    f.g.rng.Script({0.0f, 0.9f, RollDraw(4, 12), 0.2f, 0.99f});
    CheckForInjury(f.g);
    EXPECT_EQ(f.g.injury.InjuryOccurred, 1);
    EXPECT_EQ(f.g.injury.InjuryGames, 6);
    EXPECT_EQ(f.g.screen.Message, "\r\nInjury on the play to F16 Home16 for 6 games.");
    // The injury line is appended to the play's text rather than replacing it.
    EXPECT_EQ(f.g.screen.DisplayText,
              "Run for 3.\r\nInjury on the play to F16 Home16 for 6 games.");
    // One announcement with sound on beeps three times.
    EXPECT_EQ(f.window.TimesCalled("Beep"), 3);
    EXPECT_EQ(f.place(TeamSide::Home, 4, Unit::Defense), 27);
    EXPECT_TRUE(f.window.Called("DrawFormation"));
    EXPECT_NE(f.g.state.PendingChoice, PendingChoice::InjuryLineup);
}

namespace {

// Visitors' offensive slot 5 (row 5) is hurt at a place labelled "WR".
void InjureVisitorWideReceiver(InjuryFixture& f) {
    // Starts from a default InjuryState so nothing from the fixture or an earlier call carries
    // into the case.
    f.g.injury = InjuryState{};
    f.g.injury.InjuryOccurred = 1;
    f.g.injury.InjuredTeam = TeamSide::Visitors;
    f.g.injury.InjuredPlayer = 5;
    f.g.injury.InjuredUnit = Unit::Offense;
    f.g.injury.InjuredSlot = 5;
    f.g.injury.InjuredPosition = "WR";
    // The injured row is marked out for 3 games, which keeps him out of his own substitute search.
    f.gamesInjured(TeamSide::Visitors, 5) = 3;
    f.player(TeamSide::Visitors, 5).text(PT::Position1) = "WR";
}

} // namespace

// The search scans the bench from row 26 upward and takes the first player whose first or second
// position matches the place's label exactly. It passes over anyone in a lineup, anyone injured,
// anyone whose first position is QB, and anyone sharing a lineup player's id. When an empty lineup
// place is present, it also passes over players with no id. With nobody found the place keeps row
// 5.
TEST(AutoSubstitute, SubstituteSearch) {
    struct Case {
        const char* what;
        void (*bench)(InjuryFixture&);
        int substitute; // 5 when nobody qualifies
    };
    const Case cases[] = {
        {"first position", [](InjuryFixture& f) { f.player(1, 26).text(PT::Position1) = "WR"; },
         26},
        {"second position", [](InjuryFixture& f) { f.player(1, 26).text(PT::Position2) = "WR"; },
         26},
        {"the first that qualifies",
         [](InjuryFixture& f) {
             f.player(1, 27).text(PT::Position1) = "WR";
             f.player(1, 29).text(PT::Position1) = "WR";
         },
         27},
        {"the last roster row",
         [](InjuryFixture& f) { f.player(1, 30).text(PT::Position2) = "WR"; }, 30},
        {"not a lineup player",
         [](InjuryFixture& f) {
             f.player(1, 8).text(PT::Position1) = "WR";  // offence
             f.player(1, 20).text(PT::Position1) = "WR"; // defence
             f.player(1, 28).text(PT::Position1) = "WR";
         },
         28},
        {"not an injured player",
         [](InjuryFixture& f) {
             f.player(1, 26).text(PT::Position1) = "WR";
             f.gamesInjured(1, 26) = 1;
             f.player(1, 27).text(PT::Position2) = "WR";
         },
         27},
        {"never a quarterback by first position",
         [](InjuryFixture& f) {
             f.player(1, 26).text(PT::Position1) = "QB";
             f.player(1, 26).text(PT::Position2) = "WR";
         },
         5},
        {"exact text", [](InjuryFixture& f) { f.player(1, 26).text(PT::Position1) = "wr"; }, 5},
        {"a player who shares a lineup player's id",
         [](InjuryFixture& f) {
             f.player(1, 26).text(PT::Position1) = "WR";
             f.player(1, 26).text(PT::PlayerId) = "Vis-3";
         },
         5},
        {"an empty lineup place bars players without an id",
         [](InjuryFixture& f) {
             f.g.team[TeamSide::Visitors].Lineup.at(9, 1, Unit::Offense) = 0;
             f.player(1, 26).text(PT::Position1) = "WR";
             f.player(1, 26).text(PT::PlayerId) = "";
             f.player(1, 27).text(PT::Position1) = "WR";
         },
         27},
        {"nobody on the bench", [](InjuryFixture&) {}, 5},
    };
    for (const auto& c : cases) {
        InjuryFixture f;
        f.g.options.ComputerRole = ComputerRole::ComputerVisitors;
        InjureVisitorWideReceiver(f);
        c.bench(f);
        HandleInjuryReplacement(f.g);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.place(TeamSide::Visitors, 5, Unit::Offense), c.substitute);
        // The formation is redrawn only when a substitute actually went in.
        EXPECT_EQ(f.window.Called("DrawFormation"), c.substitute != 5);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);
    }
}

// For a QB place, row 26, whose first position is QB, is passed over; row 27, with QB as his
// second position, is taken.
TEST(AutoSubstitute, QuarterbackPlaceTakesOnlyASecondPositionQuarterback) {
    InjuryFixture f;
    f.g.options.ComputerRole = ComputerRole::ComputerBoth;
    InjureVisitorWideReceiver(f);
    f.g.injury.InjuredSlot = 1;
    f.g.injury.InjuredPlayer = 1;
    f.g.injury.InjuredPosition = "QB";
    f.player(1, 26).text(PT::Position1) = "QB";
    f.player(1, 27).text(PT::Position1) = "RB";
    f.player(1, 27).text(PT::Position2) = "QB";
    HandleInjuryReplacement(f.g);
    EXPECT_EQ(f.place(TeamSide::Visitors, 1, Unit::Offense), 27);
}

// Injuries that are only reported never change a lineup. The computer's side gets no choice, but
// once the visitors are human, the same injury posts the lineup choice anyway.
TEST(AutoSubstitute, ReportedModeKeepsTheComputersPlayerButAsksTheHuman) {
    InjuryFixture f;
    f.g.options.InjuryMode = InjuryMode::InjuriesReported;
    f.g.options.ComputerRole = ComputerRole::ComputerVisitors;
    InjureVisitorWideReceiver(f);
    f.player(1, 26).text(PT::Position1) = "WR";
    HandleInjuryReplacement(f.g);
    EXPECT_EQ(f.place(TeamSide::Visitors, 5, Unit::Offense), 5);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);

    // The second call reuses the same injury state with only the role changed.
    f.g.options.ComputerRole = ComputerRole::ComputerHome;
    HandleInjuryReplacement(f.g);
    EXPECT_EQ(f.place(TeamSide::Visitors, 5, Unit::Offense), 5);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::InjuryLineup);
}

// A human side gets no automatic substitution even though row 26 qualifies. The play panels are
// hidden, and the options frame is shown with just its OK button.
TEST(HandleInjuryReplacement, HumanSideGetsTheLineupChoice) {
    InjuryFixture f;
    f.g.options.ComputerRole = ComputerRole::ComputerHome;
    InjureVisitorWideReceiver(f);
    f.player(1, 26).text(PT::Position1) = "WR";
    HandleInjuryReplacement(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::InjuryLineup);
    EXPECT_EQ(f.place(TeamSide::Visitors, 5, Unit::Offense), 5);
    for (const char* call :
         {"HideDefensePanel", "HideOffensePanel", "ShowOptionsFrame", "ShowOkOnly"})
        EXPECT_TRUE(f.window.Called(call)) << call;
}

// A human injury arrives while a decision is open, or just as the half has ended at 0 seconds of
// quarter 3. It is parked with InjuryWaiting set, and no panel is shown.
TEST(HandleInjuryReplacement, HumanInjuryWaitsForAnOpenDecision) {
    struct Case {
        const char* what;
        PendingChoice pending;
        int quarter;
        int seconds;
    };
    const Case cases[] = {
        {"accept or decline", PendingChoice::AcceptOrDecline, 2, 500},
        {"automatic penalty", PendingChoice::AutomaticPenalty, 2, 500},
        {"safety", PendingChoice::SafetyChoice, 2, 500},
        {"convert", PendingChoice::ConvertChoice, 2, 500},
        {"the half has just ended", PendingChoice::None, 3, 0},
    };
    for (const auto& c : cases) {
        InjuryFixture f;
        f.g.options.ComputerRole = ComputerRole::HumanBothOffenses;
        f.g.state.Quarter = c.quarter;
        f.g.state.QuarterSeconds = c.seconds;
        f.g.state.PendingChoice = c.pending;
        InjureVisitorWideReceiver(f);
        HandleInjuryReplacement(f.g);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.g.state.PendingChoice, c.pending);
        EXPECT_EQ(f.g.injury.InjuryWaiting, 1);
        EXPECT_FALSE(f.window.Called("ShowOkOnly"));

        // Still open (the end of the half posts its choice after the injury check).
        if (c.pending == PendingChoice::None) f.g.state.PendingChoice = PendingChoice::HalfOver;
        // Any choice still pending keeps the injury waiting and leaves that choice untouched.
        OfferWaitingInjury(f.g);
        EXPECT_NE(f.g.state.PendingChoice, PendingChoice::InjuryLineup);
        EXPECT_EQ(f.g.injury.InjuryWaiting, 1);

        // The dispatcher carries the decision out and nothing new is open.
        f.g.state.PendingChoice = PendingChoice::None;
        // Moves the clock off zero so that the half-ended case no longer holds.
        f.g.state.QuarterSeconds = 40;
        // With nothing open, the waiting injury becomes the lineup choice, its flag is cleared,
        // and the OK panel appears.
        OfferWaitingInjury(f.g);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::InjuryLineup);
        EXPECT_EQ(f.g.injury.InjuryWaiting, 0);
        EXPECT_TRUE(f.window.Called("ShowOkOnly"));
    }
}

// A waiting injury gives way to each new decision in turn. Once the game is over it is dropped:
// the flag is cleared and no choice is posted.
TEST(HandleInjuryReplacement, WaitingInjuryYieldsToTheNextDecisionAndIsDroppedAtGameOver) {
    InjuryFixture f;
    f.g.state.PendingChoice = PendingChoice::ConvertChoice;
    InjureVisitorWideReceiver(f);
    HandleInjuryReplacement(f.g);
    // The convert was carried out and posted the kickoff choice.
    f.g.state.PendingChoice = PendingChoice::KickoffChoice;
    OfferWaitingInjury(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::KickoffChoice);
    EXPECT_EQ(f.g.injury.InjuryWaiting, 1);

    f.g.state.PendingChoice = PendingChoice::None;
    f.g.state.GameOverState = GameOverState::GameOver;
    OfferWaitingInjury(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);
    EXPECT_EQ(f.g.injury.InjuryWaiting, 0);
}

// A computer side substitutes at once even with a decision open: nothing waits, and the open
// choice stays as it was.
TEST(HandleInjuryReplacement, ComputerSideSubstitutesAtOnceWhileADecisionIsOpen) {
    InjuryFixture f;
    f.g.options.ComputerRole = ComputerRole::ComputerVisitors;
    f.g.state.PendingChoice = PendingChoice::AcceptOrDecline;
    InjureVisitorWideReceiver(f);
    f.player(1, 26).text(PT::Position1) = "WR";
    HandleInjuryReplacement(f.g);
    EXPECT_EQ(f.place(TeamSide::Visitors, 5, Unit::Offense), 26);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::AcceptOrDecline);
    EXPECT_EQ(f.g.injury.InjuryWaiting, 0);
}

// With nothing waiting, OfferWaitingInjury posts no choice and makes no window call.
TEST(OfferWaitingInjury, NothingWaitingDoesNothing) {
    InjuryFixture f;
    OfferWaitingInjury(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);
    EXPECT_TRUE(f.window.calls.empty());
}

// A player out injured never comes back on the field through another receivers set or
// alignment: every other lineup that names him is filled at once, each place by its own
// position, with the same search the computer makes for the place he was hurt in. That place
// itself is the computer's to fill, or the human's on the lineup form; a place nobody can fill
// keeps him, and with injuries only reported nothing changes.
TEST(HandleInjuryReplacement, InjuredPlayerLeavesEveryLineupThatNamesHim) {
    constexpr int V = TeamSide::Visitors;
    struct Case {
        const char* what;
        int role;
        int mode;
        int alignment[5]; // the visitors' defensive slot 9 in alignments 1..4
        int offense3;     // their offensive slot 5 of receivers set 3
        bool lineupChoice;
    };
    // Short names for the two modes, used in the case table.
    const int I = InjuryMode::InjuriesEnforced, R = InjuryMode::InjuriesReported;
    // Enforced mode leaves alignment 1, where row 21 was hurt, to the human. The computer's side
    // instead fills it with row 26, who also fills alignment 2, since nothing stops one player
    // taking several places. Row 27 fills the S place through his second position. The LB place
    // keeps row 21 because nobody else plays LB, and row 28 takes the WR place of receivers set 3.
    // With injuries only reported, every lineup keeps row 21.
    const Case cases[] = {
        {"human", ComputerRole::ComputerHome, I, {0, 21, 26, 27, 21}, 28, true},
        {"computer", ComputerRole::ComputerVisitors, I, {0, 26, 26, 27, 21}, 28, false},
        {"human, reported", ComputerRole::ComputerHome, R, {0, 21, 21, 21, 21}, 21, true},
        {"computer, reported", ComputerRole::ComputerVisitors, R, {0, 21, 21, 21, 21}, 21, false},
    };
    for (const Case& c : cases) {
        InjuryFixture f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        g.options.InjuryMode = c.mode;
        // The home team has the ball, so the visitors' injured unit is their defense.
        g.state.Possession = TeamSide::Home; // the visitors defend
        GameTeam& t = g.team[V];
        // Row 21 stands in defensive slot 9 of every alignment and, a two-way player, in
        // offensive slot 5 of receivers set 3. He is hurt in alignment 1 ("4-3-5").
        t.Lineup.at(5, OffenseSet::FiveReceivers, Unit::Offense) = 21;
        // Index 0 is left empty so that labels line up with alignments 1 to 4.
        const char* labels[] = {"", "CB", "CB", "S", "LB"};
        for (int a = 1; a <= 4; ++a) g.tables.PositionLabel[9][a][Unit::Defense] = labels[a];
        g.tables.PositionLabel[5][OffenseSet::FiveReceivers][Unit::Offense] = "WR";
        f.player(V, 26).text(PT::Position1) = "CB";
        f.player(V, 27).text(PT::Position2) = "S";
        f.player(V, 28).text(PT::Position1) = "WR";
        g.injury = InjuryState{};
        g.injury.InjuryOccurred = 1;
        g.injury.InjuredTeam = V;
        g.injury.InjuredPlayer = 21;
        g.injury.InjuredUnit = Unit::Defense;
        g.injury.InjuredSlot = 9;
        g.injury.InjuredPosition = "CB";
        f.gamesInjured(V, 21) = 3;
        HandleInjuryReplacement(g);
        SCOPED_TRACE(c.what);
        for (int a = 1; a <= 4; ++a)
            EXPECT_EQ(t.Lineup.at(9, a, Unit::Defense), c.alignment[a]) << "alignment " << a;
        EXPECT_EQ(t.Lineup.at(5, OffenseSet::FiveReceivers, Unit::Offense), c.offense3);
        EXPECT_EQ(g.state.PendingChoice == PendingChoice::InjuryLineup, c.lineupChoice);
        // Only enforced mode changes a lineup, so only it redraws the formation, whoever controls
        // the side.
        EXPECT_EQ(f.window.Called("DrawFormation"), c.mode == I);
    }
}
