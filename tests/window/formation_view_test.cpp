#include "game/engine/game.h"
#include "game/window/core/formation_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Each side's roster row r is named "V<r>" or "H<r>"; offence slot s of formation f holds row
// 12 (f - 1) + s and the defence the rows from 72 down, so that a caption tells slot and
// formation apart.
std::unique_ptr<Game> TwoTeams() {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& t = g->team[side];
        t.NumPlayers = 72;
        for (int row = 1; row <= 72; ++row)
            t.Players[row].text(PT::LastName) =
                (side == TeamSide::Visitors ? "V" : "H") + std::to_string(row);
        for (int f = 1; f <= 4; ++f) {
            for (int slot = 1; slot <= 12; ++slot) {
                t.Lineup.at(slot, f, Unit::Offense) = (f - 1) * 12 + slot;
                t.Lineup.at(slot, f, Unit::Defense) = 72 - ((f - 1) * 12 + slot) + 1;
            }
        }
    }
    g->team[TeamSide::Visitors].Color1 = 12;
    g->team[TeamSide::Visitors].Color2 = 1;
    g->team[TeamSide::Home].Color1 = 4;
    g->team[TeamSide::Home].Color2 = 15;
    g->state.Quarter = 2;
    return g;
}

std::string OffenseName(int side, int f, int slot) {
    return (side == TeamSide::Visitors ? "V" : "H") + std::to_string((f - 1) * 12 + slot);
}
std::string DefenseName(int side, int f, int slot) {
    return (side == TeamSide::Visitors ? "V" : "H") +
           std::to_string(72 - ((f - 1) * 12 + slot) + 1);
}

} // namespace

// Both sides with the ball, every receivers set against every alignment: each label is placed
// once, at the tabled place, with the player of its own slot, in its side's colours.
TEST(FormationView, PlacesAndCaptionsBothSidesAllFormations) {
    // Slots 2..5 by receivers set, and defence slots 1..12 by alignment, for a few checks
    // against the tables as laid out for the window.
    const CellPlace visitorsBacks[5][4] = {{},
                                           {{23, 4}, {25, 14}, {21, 14}, {29, 18}},
                                           {{21, 14}, {25, 14}, {17, 18}, {29, 18}},
                                           {{23, 4}, {27, 18}, {17, 18}, {29, 18}},
                                           {{19, 18}, {27, 18}, {17, 18}, {29, 18}}};
    const CellPlace homeBacks[5][4] = {{},
                                       {{23, 82}, {25, 71}, {21, 71}, {29, 67}},
                                       {{21, 71}, {25, 71}, {17, 67}, {29, 67}},
                                       {{23, 82}, {27, 67}, {17, 67}, {29, 67}},
                                       {{17, 67}, {27, 67}, {15, 67}, {29, 67}}};
    const CellPlace homeDefense345[13] = {{},       {27, 55}, {23, 55}, {19, 55}, {28, 65},
                                          {25, 65}, {21, 65}, {18, 65}, {31, 70}, {29, 75},
                                          {17, 75}, {15, 70}, {23, 80}};
    const CellPlace visitorsDefense336[13] = {{},       {19, 30}, {23, 30}, {27, 30}, {20, 20},
                                              {23, 15}, {26, 20}, {15, 25}, {17, 20}, {29, 20},
                                              {31, 25}, {21, 5},  {25, 5}};
    auto g = TwoTeams();
    for (int offense : {TeamSide::Visitors, TeamSide::Home}) {
        const int defense = OtherSide(offense);
        for (int of = 1; of <= 4; ++of) {
            for (int df = 1; df <= 4; ++df) {
                g->state.Possession = offense;
                g->team[offense].OffFormation = of;
                g->team[defense].DefFormation = df;
                const FormationView v = MakeFormationView(*g);
                ASSERT_TRUE(v.drawn);
                const auto& off = offense == TeamSide::Visitors ? v.visitors : v.home;
                const auto& def = offense == TeamSide::Visitors ? v.home : v.visitors;
                std::set<std::pair<int, int>> offPlaces, defPlaces;
                for (int slot = 1; slot <= 12; ++slot) {
                    SCOPED_TRACE(testing::Message() << "offence " << offense << " set " << of
                                                    << " alignment " << df << " slot " << slot);
                    ASSERT_TRUE(off[slot].place);
                    ASSERT_TRUE(def[slot].place);
                    EXPECT_EQ(off[slot].caption, OffenseName(offense, of, slot));
                    EXPECT_EQ(def[slot].caption, DefenseName(defense, df, slot));
                    EXPECT_EQ(off[slot].place, OffensePlace(offense, of, slot));
                    EXPECT_EQ(def[slot].place, DefensePlace(defense, df, slot));
                    offPlaces.insert({off[slot].place->top, off[slot].place->left});
                    defPlaces.insert({def[slot].place->top, def[slot].place->left});
                    EXPECT_TRUE(off[slot].visible);
                    if (slot >= 2 && slot <= 5) {
                        const CellPlace want = offense == TeamSide::Visitors
                                                   ? visitorsBacks[of][slot - 2]
                                                   : homeBacks[of][slot - 2];
                        EXPECT_EQ(*off[slot].place, want);
                    }
                    if (offense == TeamSide::Visitors && df == 3) {
                        EXPECT_EQ(*def[slot].place, homeDefense345[slot]);
                    }
                    if (offense == TeamSide::Home && df == 4) {
                        EXPECT_EQ(*def[slot].place, visitorsDefense336[slot]);
                    }
                }
                // No two players of a unit stand on one place.
                EXPECT_EQ(offPlaces.size(), 12u);
                EXPECT_EQ(defPlaces.size(), 12u);
                EXPECT_EQ(v.visitors[1].foreColor, 12);
                EXPECT_EQ(v.visitors[1].backColor, 1);
                EXPECT_EQ(v.home[7].foreColor, 15);
                EXPECT_EQ(v.home[7].backColor, 4);
            }
        }
    }
    // The fixed offence places: the line and the quarterback.
    EXPECT_EQ(*OffensePlace(TeamSide::Visitors, 1, 1), (CellPlace{23, 18}));
    EXPECT_EQ(*OffensePlace(TeamSide::Home, 3, 1), (CellPlace{23, 67}));
    EXPECT_EQ(*OffensePlace(TeamSide::Home, 2, 11), (CellPlace{19, 55}));
    EXPECT_EQ(*OffensePlace(TeamSide::Visitors, 4, 7), (CellPlace{31, 30}));
    EXPECT_EQ((CellPlace{23, 18}).leftTwips(), 2160);
    EXPECT_EQ((CellPlace{23, 18}).topTwips(), 5520);
}

// A lineup entry naming no roster row, or an unknown formation, never reads outside the
// roster: the caption is empty, and the places of an unknown formation are left alone.
TEST(FormationView, BadLineupEntriesAndFormations) {
    auto g = TwoTeams();
    g->state.Possession = TeamSide::Visitors;
    GameTeam& v = g->team[TeamSide::Visitors];
    GameTeam& h = g->team[TeamSide::Home];
    v.OffFormation = 2;
    h.DefFormation = 1;
    v.NumPlayers = 40;
    v.Lineup.at(2, 2, Unit::Offense) = 0;    // empty
    v.Lineup.at(3, 2, Unit::Offense) = 73;   // beyond any roster
    v.Lineup.at(4, 2, Unit::Offense) = -5;   // negative
    v.Lineup.at(5, 2, Unit::Offense) = 41;   // beyond this roster
    v.Lineup.at(6, 2, Unit::Offense) = 9999; // as read from a bad file
    FormationView view = MakeFormationView(*g);
    for (int slot = 2; slot <= 6; ++slot) {
        EXPECT_TRUE(view.visitors[slot].visible);
        EXPECT_TRUE(view.visitors[slot].place);
        EXPECT_EQ(view.visitors[slot].caption, "") << slot;
    }
    EXPECT_EQ(view.visitors[1].caption, "V13");

    // An unknown receivers set places the quarterback and the line only; an unknown alignment
    // places no defender; captions of unplaced labels are not given.
    for (int bad : {0, 5, -1}) {
        v.OffFormation = bad;
        h.DefFormation = bad;
        view = MakeFormationView(*g);
        EXPECT_TRUE(view.drawn);
        for (int slot = 1; slot <= 12; ++slot) {
            EXPECT_EQ(view.visitors[slot].place.has_value(), slot < 2 || slot > 5) << slot;
            EXPECT_EQ(view.visitors[slot].caption, "");
            EXPECT_FALSE(view.home[slot].place);
            EXPECT_TRUE(view.home[slot].visible);
        }
    }
    EXPECT_EQ(LineupLastName(*g, TeamSide::Home, 1, 7, Unit::Defense), "");
    EXPECT_EQ(LineupLastName(*g, TeamSide::Home, 13, 1, Unit::Defense), "");
}

TEST(FormationView, WhenNothingIsDrawn) {
    auto g = TwoTeams();
    g->state.Possession = TeamSide::Home;
    g->team[TeamSide::Home].OffFormation = 1;
    g->team[TeamSide::Visitors].DefFormation = 1;
    const struct {
        int quarter, seconds, autoSeason;
        bool drawn;
    } cases[] = {{1, 0, 0, false}, {3, 0, 0, false}, {1, 1, 0, true}, {0, 0, 0, true},
                 {2, 0, 0, true},  {4, 0, 0, true},  {5, 0, 0, true}, {2, 300, 1, false}};
    for (const auto& c : cases) {
        g->state.Quarter = c.quarter;
        g->state.QuarterSeconds = c.seconds;
        g->screen.AutoSeason = c.autoSeason;
        const FormationView v = MakeFormationView(*g);
        EXPECT_EQ(v.drawn, c.drawn) << c.quarter << " " << c.seconds;
        EXPECT_EQ(v.home[1].visible, c.drawn);
    }
    // Nobody in possession: the labels are shown in their colours and placed nowhere.
    g->screen.AutoSeason = 0;
    g->state.Quarter = 2;
    g->state.Possession = 0;
    const FormationView v = MakeFormationView(*g);
    EXPECT_TRUE(v.drawn);
    EXPECT_TRUE(v.visitors[3].visible);
    EXPECT_FALSE(v.visitors[3].place);
    EXPECT_FALSE(v.home[3].place);
}
