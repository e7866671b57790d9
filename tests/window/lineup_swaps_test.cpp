/*
 * Checks that swapping two roster rows of one side moves everything those rows hold: text fields,
 * numeric fields, injuries and game statistics. The lineups keep the same row numbers in their
 * places. Teams() gives every row values that can be told apart, so each value's new row can be
 * read back after a swap. SwapVisitorPlayers and SwapHomePlayers take the two rows from
 * screen.SwapA and SwapB. For a row outside the roster they return false and leave the rows as
 * they were.
 */
#include "game/window/core/lineup_swaps.h"

#include "game/engine/game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Rows hold distinct players: texts "<side>:<row>:<field>", numbers side * 1000 + row, and the
// game statistics likewise; the lineup names row 3 in three places.
std::unique_ptr<Game> Teams() {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& t = g->team[side];
        t.NumPlayers = 50;
        for (int row = 1; row <= MaxPlayers; ++row) {
            // For the visitors, row 45's field 2 reads "1:45:2", so after a swap each text shows
            // which row it came from.
            for (int f = 1; f <= PT::Count; ++f)
                t.Players[row].text(f) =
                    std::to_string(side) + ":" + std::to_string(row) + ":" + std::to_string(f);
            t.Players[row].Num.fill(static_cast<float>(side * 1000 + row));
            g->side[side].GameStats[row].fill(side * 1000 + row);
        }
        // Row 3 is named in offence, in defence and by convert entry 103. A swap that rewrote
        // lineup places would show up in Lineup.Place.
        t.Lineup.at(1, 1, Unit::Offense) = 3;
        t.Lineup.at(5, 2, Unit::Defense) = 3;
        t.Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams) =
            103;
    }
    return g;
}

TEST(LineupSwaps, TheTwoPlayersChangeRowsWithEverythingTheyHold) {
    auto g = Teams();
    g->side[TeamSide::Visitors].GamesInjured[3] = 2;
    // A copy taken before the swap, so the lineup can be compared whole afterwards.
    const Lineup lineup = g->team[TeamSide::Visitors].Lineup;
    g->screen.SwapA = 3;
    g->screen.SwapB = 45;
    ASSERT_TRUE(SwapVisitorPlayers(*g));
    const GameTeam& t = g->team[TeamSide::Visitors];
    EXPECT_EQ(t.Players[3].text(PT::LastName), "1:45:2");
    EXPECT_EQ(t.Players[45].text(PT::Reserved12), "1:3:12");
    EXPECT_EQ(t.Players[3].num(PF::Reserved110), 1045.0f);
    const SideInGame& inGame = g->side[TeamSide::Visitors];
    EXPECT_EQ(inGame.GamesInjured[45], 2); // the injury travels with him
    // The statistics row moves at both indexes checked, SC::Count and 1.
    EXPECT_EQ(inGame.GameStats[3][SC::Count], 1045);
    EXPECT_EQ(inGame.GameStats[45][1], 1003);
    // The lineups name rows: the reserve now stands where the starter stood.
    EXPECT_EQ(t.Lineup.Place, lineup.Place);
    // The other side is untouched.
    EXPECT_EQ(g->team[TeamSide::Home].Players[3].text(PT::LastName), "2:3:2");

    // SwapA and SwapB still hold 3 and 45, so the home side swaps the same pair.
    ASSERT_TRUE(SwapHomePlayers(*g));
    EXPECT_EQ(g->team[TeamSide::Home].Players[45].text(PT::LastName), "2:3:2");
    EXPECT_EQ(g->side[TeamSide::Home].GameStats[45][7], 2003);
}

TEST(LineupSwaps, APairTwiceOrARowWithItselfChangesNothing) {
    auto g = Teams();
    const GameTeam before = g->team[TeamSide::Home];
    const SideInGame beforeInGame = g->side[TeamSide::Home];
    g->screen.SwapA = 3;
    g->screen.SwapB = 7;
    // Swapping 3 with 7 and then 7 with 3 restores the rows. Swapping 9 with itself still returns
    // true yet changes nothing.
    ASSERT_TRUE(SwapHomePlayers(*g));
    g->screen.SwapA = 7;
    g->screen.SwapB = 3;
    ASSERT_TRUE(SwapHomePlayers(*g));
    g->screen.SwapA = 9;
    g->screen.SwapB = 9;
    ASSERT_TRUE(SwapHomePlayers(*g));
    for (int row = 1; row <= MaxPlayers; ++row) {
        EXPECT_EQ(g->team[TeamSide::Home].Players[row].Text, before.Players[row].Text);
        EXPECT_EQ(g->side[TeamSide::Home].GameStats[row], beforeInGame.GameStats[row]);
    }
}

TEST(LineupSwaps, ARowOutsideTheRosterIsRefused) {
    // Row 0, a negative row and row 73 are each refused, in either slot of the pair.
    const std::pair<int, int> pairs[] = {{3, 0}, {0, 3}, {3, -2}, {73, 3}, {3, 73}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::to_string(a) + " with " + std::to_string(b));
        auto g = Teams();
        g->screen.SwapA = a;
        g->screen.SwapB = b;
        EXPECT_FALSE(SwapVisitorPlayers(*g));
        EXPECT_EQ(g->team[TeamSide::Visitors].Players[3].text(PT::LastName), "1:3:2");
        // Row 0's text stays empty, so a refused swap writes nothing into it.
        EXPECT_EQ(g->team[TeamSide::Visitors].Players[0].text(PT::LastName), "");
    }
}

} // namespace
