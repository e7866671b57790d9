// The lineup form's display: roster buttons, places, special teams and the three totals.
#include "lineups_fixture.h"

#include "game/engine/lineup_strength.h"
#include "game/window/core/lineup_form_view.h"

#include <gtest/gtest.h>

using namespace lineups_fixture;

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// Rows 1..12 of the side in the 12 places of a unit's formation.
void FillUnit(GameTeam& team, int formation, int unit, int firstRow) {
    // Place p receives row firstRow + p - 1. A firstRow of 13 puts rows 13..24 in places 1..12,
    // which keeps the unit apart from an offence filled from row 1.
    for (int place = 1; place <= 12; ++place)
        team.Lineup.at(place, formation, unit) = firstRow + place - 1;
}

} // namespace

// The visitors dress 40 of their 46 players. With the quarter clock at 0, every roster row up to
// 46 gets a visible button. At 120 seconds only the 40 dressed rows do. Colours are the same at
// both clock values.
TEST(LineupFormView, RosterButtonsByDressedPlacesAndTheQuarter) {
    LineupsGame w;
    ASSERT_EQ(w.team(V).NumPlayers, 46);
    ASSERT_EQ(w.g.league.MaxDressed, 40);
    w.gamesInjured(V, 9) = 2;  // an injured import
    w.gamesInjured(V, 12) = 1; // an injured player
    w.gamesInjured(V, 44) = 1; // undressed: never coloured
    struct Case {
        int quarterSeconds;
        int lastShown;
    };
    // Each case gives a clock value and the last row whose button is visible. Every button after
    // it, up to RosterButtons, must be hidden.
    for (const Case c : {Case{0, 46}, Case{120, 40}}) {
        w.g.state.QuarterSeconds = c.quarterSeconds;
        LineupFormView s;
        ShowLineup(w.g, s);
        for (int i = 1; i <= RosterButtons; ++i)
            EXPECT_EQ(s.names[i].visible, i <= c.lastShown) << i << " at " << c.quarterSeconds;
        EXPECT_EQ(s.names[3].caption, w.lastName(V, 3));
        EXPECT_EQ(s.names[1].color, DressedColor);
        EXPECT_EQ(s.names[2].color, ImportColor);
        // Row 9 is an injured import, and the injured colour wins over the import colour.
        EXPECT_EQ(s.names[9].color, InjuredColor);
        EXPECT_EQ(s.names[12].color, InjuredColor);
        EXPECT_EQ(s.names[40].color, DressedColor);
        // Rows 41 and 44 lie past MaxDressed, so they have no colour even while visible at 0
        // seconds. Row 44's injury does not change that.
        EXPECT_FALSE(s.names[41].color.has_value());
        EXPECT_FALSE(s.names[44].color.has_value());
    }
}

// With LineupTeam set to the home side, every place, label and formation comes from the home team.
// The rating is shown as text, so 4.5 gives "4.5".
TEST(LineupFormView, PlacesShowTheirPlayersLabelsAndRating1) {
    LineupsGame w;
    w.g.screen.LineupTeam = H;
    GameTeam& home = w.team(H);
    home.DefFormation = 3;
    w.team(V).DefFormation = 2; // the visitors' alignment plays no part
    home.Players[7].num(PF::Rating1) = 4.5f;
    home.Lineup.at(2, home.OffFormation, Unit::Offense) = 7;
    LineupFormView s;
    ShowLineup(w.g, s);
    EXPECT_EQ(s.side, H);
    EXPECT_EQ(s.defFormation, 3);
    EXPECT_EQ(s.offFormation, home.OffFormation);
    EXPECT_EQ(s.offense[2].name, w.lastName(H, 7));
    EXPECT_EQ(s.offense[2].rating, "4.5");
    for (int i = 1; i <= 12; ++i) {
        // The expected player is whatever row the home lineup holds in defence place i of
        // alignment 3, so the check follows the fixture's own lineup rather than fixed rows.
        const int row = home.Lineup.at(i, 3, Unit::Defense);
        EXPECT_EQ(s.defense[i].name, w.lastName(H, row)) << i;
        EXPECT_EQ(s.defense[i].position, w.g.tables.Label(i, 3, Unit::Defense)) << i;
        EXPECT_EQ(s.offense[i].position, w.g.tables.Label(i, home.OffFormation, Unit::Offense));
        EXPECT_EQ(s.puntFieldGoalTeam[i],
                  w.lastName(H, home.Lineup.at(i, SpecialFormation::PuntFieldGoalTeam,
                                               Unit::SpecialTeams)));
        EXPECT_EQ(s.kickoffTeam[i], w.lastName(H, home.Lineup.at(i, SpecialFormation::KickoffTeam,
                                                                 Unit::SpecialTeams)));
    }
    // Only specialist places 1..7 map straight to a row. Place 8, the convert kicker, is decoded
    // from its entry and checked in its own test.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(s.specialists[i], w.lastName(H, home.Lineup.at(i, SpecialFormation::Specialists,
                                                                 Unit::SpecialTeams)));
}

// Each rating is added and the sum taken to the nearest whole number, ties to even, at once.
TEST(LineupFormView, TotalsRoundAfterEachAddition) {
    struct Case {
        float rating;
        int total; // twelve places of the rating
    };
    // Traced for 1.5: 1.5 rounds to 2, then 3.5 to 4, then 5.5 to 6, so each place adds 2 and
    // twelve places give 24. For 2.5: 2.5 rounds to 2, 4.5 to 4, again 24. With 0.5 each sum is
    // 0.5 and rounds back to 0. With 0.6 each step adds 1, giving 12.
    for (const Case c : {Case{0.5f, 0}, Case{1.5f, 24}, Case{2.5f, 24}, Case{4.0f, 48},
                         Case{0.4f, 0}, Case{0.6f, 12}}) {
        LineupsGame w;
        GameTeam& t = w.team(V);
        // Offence takes rows 1..12 and defence rows 13..24, so each of the 24 rated rows counts
        // once, in one unit.
        FillUnit(t, t.OffFormation, Unit::Offense, 1);
        FillUnit(t, t.DefFormation, Unit::Defense, 13);
        for (int row = 1; row <= 24; ++row) t.Players[row].num(PF::Rating1) = c.rating;
        LineupFormView s;
        ShowLineup(w.g, s);
        EXPECT_EQ(t.OffenseTotal, c.total) << c.rating;
        EXPECT_EQ(t.DefenseTotal, c.total) << c.rating;
        EXPECT_EQ(s.offenseTotal, std::to_string(c.total));
        EXPECT_EQ(s.defenseTotal, std::to_string(c.total));
    }
}

TEST(LineupFormView, DefensiveBacksTotalByAlignment) {
    struct Case {
        int alignment;
        int dbTotal; // ratings equal to the place: 8..12 or 7..12
    };
    // Ratings equal the place. Alignments 1 and 3 sum places 8..12 (8+9+10+11+12 = 50), and
    // alignments 2 and 4 sum places 7..12 (57). The whole defence sums 1..12 = 78.
    for (const Case c : {Case{1, 50}, Case{2, 57}, Case{3, 50}, Case{4, 57}}) {
        LineupsGame w;
        GameTeam& t = w.team(V);
        t.DefFormation = c.alignment;
        FillUnit(t, c.alignment, Unit::Defense, 13);
        for (int place = 1; place <= 12; ++place)
            t.Players[12 + place].num(PF::Rating1) = static_cast<float>(place);
        // No sum can give -1, so the check below proves ShowLineup wrote DBTotal.
        t.DBTotal = -1;
        LineupFormView s;
        ShowLineup(w.g, s);
        EXPECT_EQ(t.DBTotal, c.dbTotal) << c.alignment;
        EXPECT_EQ(s.dbTotal, std::to_string(c.dbTotal));
        EXPECT_EQ(t.DefenseTotal, 78);
        // Before any drop the form and the engine count the backs alike.
        EXPECT_EQ(DefensiveBackTotal(t), c.dbTotal);
    }
}

TEST(LineupFormView, ConvertsPlaceNamesTheKickerOfItsEntry) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    // Row 3, the field-goal kicker, is what the convert place falls back to.
    t.Lineup.at(Specialist::FieldGoalKicker, SpecialFormation::Specialists, Unit::SpecialTeams) = 3;
    struct Case {
        int entry;
        int row; // 0: the place shows empty
    };
    // Entries 101..172 name row entry - 100 (105 gives row 5, 172 gives row 72). Entries 0, 100
    // and negatives show the field-goal kicker, row 3. Entries 173 and above show an empty place.
    for (const Case c : {Case{0, 3}, Case{100, 3}, Case{105, 5}, Case{172, 72}, Case{173, 0},
                         Case{32000, 0}, Case{-5, 3}}) {
        t.Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams) =
            c.entry;
        LineupFormView s;
        ShowLineup(w.g, s);
        EXPECT_EQ(s.specialists[8], c.row == 0 ? "" : w.lastName(V, c.row)) << c.entry;
    }
}

// Values from outside the team file's ranges are never used as indexes: such places show empty.
TEST(LineupFormView, OutOfRangeEntriesShowEmpty) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    // Rows 80, -3 and 73 are outside the rows a place may name. Such a place shows no name and a
    // rating of "0".
    t.Lineup.at(1, t.OffFormation, Unit::Offense) = 80;
    t.Lineup.at(2, t.DefFormation, Unit::Defense) = -3;
    t.Lineup.at(4, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 73;
    // Even with MaxDressed and NumPlayers raised past the buttons, button 72 is still visible and
    // coloured as dressed.
    w.g.league.MaxDressed = 300;
    t.NumPlayers = 90;
    LineupFormView s;
    ShowLineup(w.g, s);
    EXPECT_EQ(s.offense[1].name, "");
    EXPECT_EQ(s.offense[1].rating, "0");
    EXPECT_EQ(s.defense[2].name, "");
    EXPECT_EQ(s.kickoffTeam[4], "");
    EXPECT_TRUE(s.names[72].visible);
    EXPECT_EQ(s.names[72].color, DressedColor);

    // The same view is filled again, so each field checked below must be rewritten by the second
    // ShowLineup, not left over from the first.
    t.OffFormation = 9; // no such receivers set: no option ticked, empty places
    ShowLineup(w.g, s);
    EXPECT_EQ(s.offFormation, 0);
    EXPECT_EQ(s.offense[5].name, "");
    EXPECT_EQ(t.OffenseTotal, 0);
}

TEST(LineupFormView, ShowingTheLineupKeepsTheBallCarrier) {
    LineupsGame w;
    // ShowLineup must leave the call state's selected player as it found it.
    w.g.call.SelectedPlayer = 17;
    LineupFormView s;
    ShowLineup(w.g, s);
    EXPECT_EQ(w.g.call.SelectedPlayer, 17);
}
