#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Offence places of four receivers and defence places of 4-3-5 and 4-2-6, as Game.dat gives
// them; each side dresses a player per place, rated 5 at the place's position.
const char* const OffenseLabels[13] = {"",   "QB", "RB", "FB", "WR", "WR", "TE",
                                       "LT", "LG", "C",  "RG", "RT", "WR"};
const char* const DefenseLabels[13] = {"",   "DE", "DT", "DT", "DE", "LB", "LB",
                                       "LB", "CB", "CB", "S",  "S",  "S"};

struct LineupStrengthTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;

    void SetUp() override {
        InitGame(*g);
        g->window = &window;
        for (int slot = 1; slot <= 12; ++slot)
            for (int formation = 1; formation <= 4; ++formation) {
                g->tables.PositionLabel[slot][formation][Unit::Offense] = OffenseLabels[slot];
                g->tables.PositionLabel[slot][formation][Unit::Defense] = DefenseLabels[slot];
            }
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            GameTeam& t = g->team[side];
            t.OffFormation = OffenseSet::FourReceivers;
            t.DefFormation = Alignment::Def435;
            t.NumPlayers = 24;
            for (int slot = 1; slot <= 12; ++slot) {
                Dress(side, slot, OffenseLabels[slot], 5.0f);
                t.Lineup.at(slot, OffenseSet::FourReceivers, Unit::Offense) = slot;
                Dress(side, 12 + slot, DefenseLabels[slot], 4.0f);
                for (int alignment = 1; alignment <= 4; ++alignment)
                    t.Lineup.at(slot, alignment, Unit::Defense) = 12 + slot;
            }
        }
        g->state.Possession = TeamSide::Visitors;
    }

    PlayerRecord& Player(int side, int row) { return g->team[side].Players[row]; }

    void Dress(int side, int row, const std::string& position, float rating) {
        PlayerRecord& p = Player(side, row);
        p.text(PT::Position1) = position;
        p.num(PF::Rating1) = rating;
    }
};

TEST_F(LineupStrengthTest, EveryoneInPosition) {
    ComputeLineupStrength(*g);
    EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, 60);
    EXPECT_EQ(g->team[TeamSide::Home].DefenseTotal, 48);
    EXPECT_EQ(g->result.Matchup, 12);
    // The attacking side's defence and the defending side's offence are not counted.
    EXPECT_EQ(g->team[TeamSide::Visitors].DefenseTotal, 0);
    EXPECT_EQ(g->team[TeamSide::Home].OffenseTotal, 0);
}

TEST_F(LineupStrengthTest, ElevenInPositionAndOneOutGiveFiftyFive) {
    Player(TeamSide::Visitors, 7).text(PT::Position1) = "DE"; // the left tackle plays out of place
    for (int row = 13; row <= 24; ++row) Player(TeamSide::Home, row).num(PF::Rating1) = 4.0f;
    Player(TeamSide::Home, 13).num(PF::Rating1) = 6.0f; // 50 for the defence
    ComputeLineupStrength(*g);
    EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, 55);
    EXPECT_EQ(g->team[TeamSide::Home].DefenseTotal, 50);
    EXPECT_EQ(g->result.Matchup, 5);
}

TEST_F(LineupStrengthTest, WhichRatingAPlayerCountsWith) {
    struct Case {
        const char* what;
        const char* positions[5];
        int total; // the offence total with the quarterback's place changed
    };
    // Ratings 1..5 of the quarterback are 10, 20, 30, 40, 50; the other eleven add 55.
    const Case cases[] = {
        {"first position", {"QB", "", "", "", ""}, 65},
        {"last matching position decides", {"RB", "QB", "", "QB", ""}, 95},
        {"fifth position", {"QB", "QB", "QB", "QB", "QB"}, 105},
        {"third position", {"WR", "TE", "QB", "", ""}, 85},
        {"out of position", {"RB", "WR", "TE", "FB", "C"}, 55},
        {"case differs", {"qb", "Qb", "", "", ""}, 55},
        {"blank around the code", {"QB ", " QB", "", "", ""}, 55},
    };
    const int texts[] = {PT::Position1, PT::Position2, PT::Position3, PT::Position4, PT::Position5};
    const int ratings[] = {PF::Rating1, PF::Rating2, PF::Rating3, PF::Rating4, PF::Rating5};
    for (const Case& c : cases) {
        PlayerRecord& qb = Player(TeamSide::Visitors, 1);
        for (int i = 0; i < 5; ++i) {
            qb.text(texts[i]) = c.positions[i];
            qb.num(ratings[i]) = 10.0f * (i + 1);
        }
        ForgetLineupStrength(*g); // the roster changed
        ComputeLineupStrength(*g);
        EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, c.total) << c.what;
    }
}

TEST_F(LineupStrengthTest, AnEmptyPlaceAddsNothing) {
    g->team[TeamSide::Visitors].Lineup.at(4, OffenseSet::FourReceivers, Unit::Offense) = 0;
    ComputeLineupStrength(*g);
    EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, 55);
}

TEST_F(LineupStrengthTest, TheRunningTotalIsRoundedToEvenAfterEachAddition) {
    // 2.5 -> 2, 2 + 2.5 = 4.5 -> 4, 4 + 2.5 = 6.5 -> 6, then 5 x 9 = 45: 51 rather than 52.5.
    for (int row = 1; row <= 3; ++row) Player(TeamSide::Visitors, row).num(PF::Rating1) = 2.5f;
    ComputeLineupStrength(*g);
    EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, 51);
}

TEST_F(LineupStrengthTest, EachSideUsesItsOwnFormation) {
    // The home team's defence in 3-4-5, where a tackle stands in a linebacker's place.
    g->team[TeamSide::Home].DefFormation = Alignment::Def345;
    g->tables.PositionLabel[3][Alignment::Def345][Unit::Defense] = "LB";
    ComputeLineupStrength(*g);
    EXPECT_EQ(g->team[TeamSide::Home].DefenseTotal, 44);
}

TEST_F(LineupStrengthTest, AfterAChangeOfPossessionTheNewSidesAreRated) {
    ComputeLineupStrength(*g);
    Player(TeamSide::Home, 1).num(PF::Rating1) = 9.0f;
    g->state.BallPosition = 55;
    ChangePossession(*g);
    EXPECT_EQ(g->team[TeamSide::Home].OffenseTotal, 64);
    EXPECT_EQ(g->team[TeamSide::Visitors].DefenseTotal, 48);
    EXPECT_EQ(g->team[TeamSide::Visitors].OffenseTotal, 0);
    EXPECT_EQ(g->team[TeamSide::Home].DefenseTotal, 0);
    EXPECT_EQ(g->result.Matchup, 16);
}

// Totals are remembered by side and formation: a change of formation or of possession finds
// its own total, a substitution or a roster edit is counted after ForgetLineupStrength.
TEST_F(LineupStrengthTest, RememberedTotalsFollowEveryChangeOfTheirInputs) {
    GameTeam& visitors = g->team[TeamSide::Visitors];
    GameTeam& home = g->team[TeamSide::Home];
    ComputeLineupStrength(*g);
    ASSERT_EQ(visitors.OffenseTotal, 60);

    // The quarterback's place taken by a defensive end: out of position.
    visitors.Lineup.at(1, OffenseSet::FourReceivers, Unit::Offense) = 13;
    ForgetLineupStrength(*g);
    ComputeLineupStrength(*g);
    EXPECT_EQ(visitors.OffenseTotal, 55);
    visitors.Lineup.at(1, OffenseSet::FourReceivers, Unit::Offense) = 1;
    ForgetLineupStrength(*g);
    ComputeLineupStrength(*g);
    EXPECT_EQ(visitors.OffenseTotal, 60);

    // Five receivers with nobody in their places, then back to four.
    visitors.OffFormation = OffenseSet::FiveReceivers;
    ComputeLineupStrength(*g);
    EXPECT_EQ(visitors.OffenseTotal, 0);
    visitors.OffFormation = OffenseSet::FourReceivers;
    ComputeLineupStrength(*g);
    EXPECT_EQ(visitors.OffenseTotal, 60);

    // A back's place in the alignment changes hands: the DB total follows.
    // The end (4) in place of a safety (4).
    home.Lineup.at(12, Alignment::Def435, Unit::Defense) = 13;
    Player(TeamSide::Home, 13).num(PF::Rating1) = 7.0f;
    ForgetLineupStrength(*g);
    ComputeLineupStrength(*g);
    EXPECT_EQ(home.DBTotal, 23);
    EXPECT_EQ(home.DefenseTotal, 47); // the end counts at his own place only: 48 + 3 - 4
    EXPECT_EQ(g->result.Matchup, 13);

    // A roster edit alone, as a new game or a team read makes it.
    Player(TeamSide::Visitors, 2).num(PF::Rating1) = 9.0f;
    ForgetLineupStrength(*g);
    ComputeLineupStrength(*g);
    EXPECT_EQ(visitors.OffenseTotal, 64);
}

// A change that forgets to say so is caught where the tests run: in debug builds.
TEST_F(LineupStrengthTest, AChangeWithoutForgetLineupStrengthStopsADebugBuild) {
    ComputeLineupStrength(*g);
    g->team[TeamSide::Visitors].Lineup.at(1, OffenseSet::FourReceivers, Unit::Offense) = 13;
    EXPECT_DEBUG_DEATH(ComputeLineupStrength(*g), "ForgetLineupStrength");
}

TEST_F(LineupStrengthTest, DefensiveBackTotalFollowsTheAlignment) {
    // Rating1 of the defence places 1..12: 1, 2, ... 12 (whatever the position).
    for (int slot = 1; slot <= 12; ++slot) {
        Player(TeamSide::Home, 12 + slot).num(PF::Rating1) = static_cast<float>(slot);
        Player(TeamSide::Home, 12 + slot).text(PT::Position1) = "K";
    }
    struct Case {
        int alignment, total;
    };
    // Five backs (places 8..12) in 4-3-5 and 3-4-5, six (7..12) in 4-2-6 and 3-3-6.
    // No alignment at all (0) has no backs.
    using namespace Alignment;
    const Case cases[] = {{Def435, 50}, {Def426, 57}, {Def345, 50}, {Def336, 57}, {0, 0}};
    for (const Case& c : cases) {
        g->team[TeamSide::Home].DefFormation = c.alignment;
        g->team[TeamSide::Home].DBTotal = -1;
        g->team[TeamSide::Visitors].DBTotal = -1;
        ComputeLineupStrength(*g);
        // Computed with the strengths, for the defence and for the side with the ball.
        EXPECT_EQ(g->team[TeamSide::Home].DBTotal, c.total) << c.alignment;
        EXPECT_EQ(g->team[TeamSide::Visitors].DBTotal, 20) << c.alignment;
        EXPECT_EQ(g->team[TeamSide::Home].DefenseTotal, 0) << "no one plays his position";
    }
}

TEST_F(LineupStrengthTest, DefensiveBackTotalAddsTheRatingsAsTheLineupFormShowsThem) {
    // The single just below 3.5 (3.49999976) is shown as "3.5" (seven digits), which the form
    // adds as 3.5 and takes to 4; added as the single itself it would round down to 3.
    // 2.5 is a tie: 4 + 2.5 = 6.5 -> 6.
    const float JustBelow = std::nextafter(3.5f, 0.0f);
    struct Case {
        float first, second;
        int total;
    };
    const Case cases[] = {{JustBelow, 0.0f, 4}, {JustBelow, 2.5f, 6}, {1.25f, 1.25f, 2}};
    GameTeam& home = g->team[TeamSide::Home];
    home.DefFormation = Alignment::Def435; // five backs: places 8..12
    for (const Case& c : cases) {
        for (int slot = 8; slot <= 12; ++slot)
            Player(TeamSide::Home, 12 + slot).num(PF::Rating1) = 0;
        Player(TeamSide::Home, 20).num(PF::Rating1) = c.first;
        Player(TeamSide::Home, 21).num(PF::Rating1) = c.second;
        EXPECT_EQ(DefensiveBackTotal(home), c.total) << c.first << " + " << c.second;
    }
}

} // namespace
