#include "coach_fixture.h"
#include "game/engine/ball_carrier.h"

#include <gtest/gtest.h>

using namespace coach_fixture;

// Offensive rows stand in their own slots: row s in slot s.

TEST(ChooseBallCarrier, DrawsUntilAPickIsTaken) {
    CoachFixture f;
    Game& g = f.g;
    g.offense().OffFormation = OffenseSet::ThreeReceivers; // slots 1..4
    f.offensePlayer(2).num(PF::RushFreq) = 4;              // taken when T < 4
    f.offensePlayer(3).num(PF::RushFreq) = 16;             // always taken
    // T = 16 * 0.5 = 8 refuses slot 2; T = 0 takes... slot 2 again, with 4 > 0.
    g.rng.Script({0.5f, RollDraw(2, 4), 0.2f, RollDraw(2, 4)});
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 2);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);

    g.rng.Script({0.999f, RollDraw(3, 4)});
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 3);
}

TEST(ChooseBallCarrier, SneakKeepsThePickAndSixReceiversGiveTheQuarterback) {
    CoachFixture f;
    Game& g = f.g;
    g.call.QBSneak = 1;
    g.call.SelectedPlayer = 9;
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 9);
    EXPECT_EQ(g.rng.Draws(), 0u);

    g.call.QBSneak = 0;
    g.offense().OffFormation = OffenseSet::SixReceivers;
    f.offensePlayer(1).num(PF::RushFreq) = 3;
    g.rng.Script({0.1f}); // T = 1.6: no slot draw with six receivers
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 1);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
}

// A quarterback who never runs in a six-receiver set, or candidates who nearly never run, must
// not keep the pick drawing for ever.
TEST(ChooseBallCarrier, EndsWhenNoCandidateCanBeTaken) {
    CoachFixture f;
    Game& g = f.g;
    g.offense().OffFormation = OffenseSet::SixReceivers;
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 1);
    EXPECT_EQ(g.rng.Draws(), 0u);

    g.offense().OffFormation = OffenseSet::FourReceivers; // slots 1..3, all at 0: the quarterback
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 1);

    f.offensePlayer(3).num(PF::RushFreq) = 1e-9f;
    f.offensePlayer(2).num(PF::RushFreq) = 2e-9f;
    ChooseBallCarrier(g);
    EXPECT_EQ(g.call.SelectedPlayer, 2); // the one who runs most, after the bounded draws
    EXPECT_LE(g.rng.Draws(), 2u * MaxPickDraws);
}

TEST(ChoosePassTarget, SlotsByPlayAndFormation) {
    struct Case {
        int playCode, formation;
        float routeDraw; // -1: none
        float slotDraw;
        int slot;
    };
    using namespace PlayCode;
    using namespace OffenseSet;
    const Case cases[] = {
        {Screen1, ThreeReceivers, 0.49f, RollDraw(4, 4), 5},
        {Screen2, ThreeReceivers, 0.5f, RollDraw(2, 2), 3},
        {Dump1, ThreeReceivers, -1, RollDraw(1, 6), 2},
        {Hook, FourReceivers, -1, RollDraw(6, 6), 7},
        {Out1, ThreeReceivers, 0.69f, RollDraw(1, 6), 2},
        {Out2, SixReceivers, 0.71f, RollDraw(1, 2), 5},
        {Post1, ThreeReceivers, -1, RollDraw(1, 3), 5},
        {Flag2, FourReceivers, -1, RollDraw(1, 4), 4},
        {Streak1, FiveReceivers, -1, RollDraw(1, 5), 3},
        {Streak2, SixReceivers, -1, RollDraw(1, 6), 2},
        {Option, FiveReceivers, -1, RollDraw(6, 6), 7},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        g.call.PlayCode = c.playCode;
        g.offense().OffFormation = c.formation;
        if (c.routeDraw >= 0) g.rng.Script({c.routeDraw});
        g.rng.Script({c.slotDraw, 0.0f}); // T = 0 takes anyone
        ChoosePassTarget(g);
        EXPECT_EQ(g.call.SelectedPlayer, c.slot) << c.playCode << "/" << c.formation;
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u) << c.playCode;
    }
}

// Catches per game weigh at least 0.5 and at most 5 against T = 9 R.
TEST(ChoosePassTarget, WeightIsBoundedToHalfAndFive) {
    CoachFixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Dump1;
    f.offensePlayer(2).num(PF::ReceivingFreq) = 0;
    f.offensePlayer(3).num(PF::ReceivingFreq) = 8;
    // Slot 2 at T = 0.54 refused (0.5), slot 3 at T = 5.4 refused (5), slot 2 at T = 0.45 taken.
    g.rng.Script({RollDraw(1, 6), 0.06f, RollDraw(2, 6), 0.6f, RollDraw(1, 6), 0.05f});
    ChoosePassTarget(g);
    EXPECT_EQ(g.call.SelectedPlayer, 2);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
}

// An empty place (roster row 0) is nobody to throw to: it is refused even on T = 0, and when
// every place a route can reach is empty the pass still goes to a player of the offence.
TEST(ChoosePassTarget, NeverAnEmptyPlace) {
    CoachFixture f;
    Game& g = f.g;
    GameTeam& off = g.offense();
    g.call.PlayCode = PlayCode::Dump1;
    off.Lineup.at(2, off.OffFormation, Unit::Offense) = 0;
    g.rng.Script({RollDraw(1, 6), 0.0f, RollDraw(2, 6), 0.0f});
    ChoosePassTarget(g);
    EXPECT_EQ(g.call.SelectedPlayer, 3);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);

    // A deep pass from three receivers reaches places 5..7 only; all three are empty.
    off.OffFormation = OffenseSet::ThreeReceivers;
    for (int slot = 5; slot <= 7; ++slot) off.Lineup.at(slot, off.OffFormation, Unit::Offense) = 0;
    off.Lineup.at(4, off.OffFormation, Unit::Offense) = 0;
    f.offensePlayer(3).num(PF::ReceivingFreq) = 2; // the filled place that catches most
    g.call.PlayCode = PlayCode::Streak1;
    ChoosePassTarget(g);
    EXPECT_EQ(g.call.SelectedPlayer, 3);
    EXPECT_LE(g.rng.Draws(), 4u + 2u * MaxPickDraws);

    // No receiving place filled at all: the quarterback keeps the ball himself.
    for (int slot = 2; slot <= 7; ++slot) off.Lineup.at(slot, off.OffFormation, Unit::Offense) = 0;
    ChoosePassTarget(g);
    EXPECT_EQ(g.call.SelectedPlayer, 1);
}
