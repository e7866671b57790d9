/*
 * Checks which lineup places name a player and which of them the game needs, and how a place is
 * named in text. It also checks how places that hold a value beyond the roster are found, reported
 * and emptied, and how empty needed places are listed by formation. FullTeam builds a team with
 * every place filled by a row of the team, and each test then breaks a few places before calling
 * the helpers. The last test shows the team writer refusing a lineup beyond the roster and keeping
 * the old file, while the reader takes such a file as it stands.
 */
#include "common/lineup_places.h"
#include "common/team_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A team of n players whose every place the game needs is filled with a row of the team.
std::unique_ptr<Team> FullTeam(int n) {
    auto t = std::make_unique<Team>();
    t->NumPlayers = n;
    // Rows are numbered from 1, so rows 1..n get last names such as N1 or N22.
    for (int r = 1; r <= n; ++r) t->Players[r].text(PT::LastName) = "N" + std::to_string(r);
    t->OffFormation = 1;
    t->DefFormation = 1;
    // Every place that names a player is visited once: 128 of them, as the count in the first test
    // shows.
    ForEachPlayerPlace([&](const LineupPlace& p) {
        const bool convert = p.unit == Unit::SpecialTeams &&
                             p.formation == SpecialFormation::Specialists &&
                             p.slot == Specialist::ConvertKicker;
        // (slot - 1) % n + 1 keeps every value inside 1..n: with n = 22, place 12 holds row 12,
        // and with n = 1 every place holds row 1. The convert kicker is left at 0, which the tests
        // below accept as a valid lineup.
        t->Lineup.at(p.slot, p.formation, p.unit) = convert ? 0 : (p.slot - 1) % n + 1;
    });
    return t;
}

} // namespace

TEST(LineupPlaces, TheGameNeedsEveryPlaceItReadsAPlayerFrom) {
    struct Case {
        int slot, formation, unit;
        bool namesPlayer, needed;
    };
    // Besides valid places, the table holds places outside each unit's range: slot 0 or 13,
    // defence formation 5, special formation 4 and specialist slot 9. None of them names a player.
    const Case cases[] = {
        {1, 1, Unit::Offense, true, true},
        {12, 4, Unit::Offense, true, true},
        {7, 2, Unit::Defense, true, true},
        {12, 3, Unit::Defense, true, true},
        {Specialist::KickoffKicker, SpecialFormation::Specialists, Unit::SpecialTeams, true, true},
        {Specialist::PuntReturner2, SpecialFormation::Specialists, Unit::SpecialTeams, true, true},
        // Empty, the field-goal kicker kicks the converts.
        {Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams, true, false},
        {9, SpecialFormation::Specialists, Unit::SpecialTeams, false, false},
        // Place 1 of the kicking units never tackles on a return; places 2..12 do.
        {1, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams, true, false},
        {2, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams, true, true},
        {1, SpecialFormation::KickoffTeam, Unit::SpecialTeams, true, false},
        {12, SpecialFormation::KickoffTeam, Unit::SpecialTeams, true, true},
        {5, 4, Unit::SpecialTeams, false, false},
        {0, 1, Unit::Offense, false, false},
        {13, 1, Unit::Offense, false, false},
        {1, 5, Unit::Defense, false, false},
    };
    for (const Case& c : cases) {
        const LineupPlace place{c.slot, c.formation, c.unit};
        // Each expectation streams the place's name, so a failing case says which place it was.
        EXPECT_EQ(NamesPlayer(place), c.namesPlayer) << PlaceName(place);
        EXPECT_EQ(IsNeededPlace(place), c.needed) << PlaceName(place);
    }
    int places = 0, needed = 0;
    ForEachPlayerPlace([&](const LineupPlace& p) {
        ++places;
        needed += IsNeededPlace(p) ? 1 : 0;
    });
    // Four formations of 12 places each for offence and for defence, 8 specialists, and 12 places
    // each for the punt and field-goal team and the kickoff team: 128 in all.
    EXPECT_EQ(places, 48 + 48 + 8 + 12 + 12);
    // The convert kicker and place 1 of each kicking team are not needed, so 125 of the 128 places
    // remain.
    EXPECT_EQ(needed, 48 + 48 + 7 + 11 + 11);
}

TEST(LineupPlaces, APlaceIsNamedByItsFormation) {
    struct Case {
        LineupPlace place;
        const char* name;
    };
    // Offence formations are named by their number of receivers and defence formations by their
    // alignment; specialists add their role in parentheses after the slot number.
    const Case cases[] = {
        {{7, 3, Unit::Offense}, "place 7 of the offence with 5 receivers"},
        {{1, 1, Unit::Offense}, "place 1 of the offence with 3 receivers"},
        {{11, 2, Unit::Defense}, "place 11 of the defence in alignment 426"},
        {{4, 4, Unit::Defense}, "place 4 of the defence in alignment 336"},
        {{Specialist::Punter, SpecialFormation::Specialists, Unit::SpecialTeams},
         "place 2 (punter) of the specialists"},
        {{Specialist::KickoffReturner2, SpecialFormation::Specialists, Unit::SpecialTeams},
         "place 5 (kickoff returner 2) of the specialists"},
        {{9, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams},
         "place 9 of the punt and field-goal team"},
        {{3, SpecialFormation::KickoffTeam, Unit::SpecialTeams}, "place 3 of the kickoff team"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceName(c.place), c.name);
}

TEST(LineupPlaces, PlacesBeyondTheRosterAreFoundAndEmptied) {
    // Every value lies in 1..22, so no place is beyond the roster and no needed place is empty.
    auto t = FullTeam(22);
    EXPECT_FALSE(FirstPlaceBeyondRoster(*t));
    EXPECT_FALSE(HasEmptyNeededPlace(*t));
    EXPECT_EQ(PlaceBeyondRosterText(*t), "");

    // 23 is one past the 22 rows; 40 and 123 lie further out.
    t->Lineup.at(11, 2, Unit::Defense) = 23;
    t->Lineup.at(4, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 40;
    t->Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams) =
        123;
    // Values nobody reads as players stay as they are.
    t->Lineup.at(10, SpecialFormation::Specialists, Unit::SpecialTeams) = 50;
    t->Lineup.at(2, 4, Unit::SpecialTeams) = 60;
    // Three places hold values beyond the roster, yet the text names only one of them, the defence
    // place.
    EXPECT_EQ(PlaceBeyondRosterText(*t), "place 11 of the defence in alignment 426 names player "
                                         "23, and the team has 22 players");
    // Both places the game needs that name a missing row hold no player of the team.
    const auto empty = EmptyNeededPlaces(*t);
    // The convert kicker at 123 is beyond the roster but not needed, so only two places are
    // listed; the assert stops the test before it indexes a shorter result.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(PlaceName(empty[0]), "place 11 of the defence in alignment 426");
    EXPECT_EQ(PlaceName(empty[1]), "place 4 of the kickoff team");

    // Clearing zeroes the three places beyond the roster and keeps every other value, as the
    // checks below show.
    ClearPlacesBeyondRoster(*t);
    EXPECT_EQ(t->Lineup.at(11, 2, Unit::Defense), 0);
    EXPECT_EQ(t->Lineup.at(4, SpecialFormation::KickoffTeam, Unit::SpecialTeams), 0);
    EXPECT_EQ(
        t->Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams),
        0);
    EXPECT_EQ(t->Lineup.at(10, SpecialFormation::Specialists, Unit::SpecialTeams), 50);
    EXPECT_EQ(t->Lineup.at(2, 4, Unit::SpecialTeams), 60);
    EXPECT_EQ(t->Lineup.at(10, 2, Unit::Defense), 10); // a row of the team stays
    EXPECT_FALSE(FirstPlaceBeyondRoster(*t));
    // Emptied, the places are still places the game needs.
    EXPECT_EQ(EmptyNeededPlacesText(*t), "2 places the game needs hold no player of the team:\n"
                                         "  Defence in alignment 426: place 11\n"
                                         "  Kickoff team: place 4");

    // The convert kicker alone beyond the roster: he names a missing row, though his place may
    // stay empty.
    auto kicker = FullTeam(1);
    // With one row, FullTeam puts row 1 in every place and leaves the convert kicker at 0 until it
    // is overwritten here.
    kicker->Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists,
                      Unit::SpecialTeams) = 102;
    EXPECT_EQ(PlaceBeyondRosterText(*kicker), "place 8 (convert kicker) of the specialists names "
                                              "player 2, and the team has 1 player");
    // The convert kicker is the only odd place and it is not needed, so no needed place is empty
    // and the text is empty.
    EXPECT_FALSE(HasEmptyNeededPlace(*kicker));
    EXPECT_EQ(EmptyNeededPlacesText(*kicker), "");
}

TEST(LineupPlaces, AnEmptyNeededPlaceIsFoundInEveryUnit) {
    const std::vector<LineupPlace> places = {
        {12, 4, Unit::Offense},
        {1, 3, Unit::Defense},
        {Specialist::PuntReturner1, SpecialFormation::Specialists, Unit::SpecialTeams},
        {12, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams},
        {2, SpecialFormation::KickoffTeam, Unit::SpecialTeams},
    };
    for (const LineupPlace& p : places) {
        auto t = FullTeam(30);
        // Each round zeroes one needed place, taken from a different unit or special formation, on
        // an otherwise full team of 30, so exactly that place must come back.
        t->Lineup.at(p.slot, p.formation, p.unit) = 0;
        EXPECT_TRUE(HasEmptyNeededPlace(*t)) << PlaceName(p);
        const auto found = EmptyNeededPlaces(*t);
        ASSERT_EQ(found.size(), 1u) << PlaceName(p);
        EXPECT_EQ(PlaceName(found[0]), PlaceName(p));
    }
    // Places the game never reads may stay empty.
    auto t = FullTeam(30);
    t->Lineup.at(1, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 0;
    t->Lineup.at(1, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) = 0;
    EXPECT_FALSE(HasEmptyNeededPlace(*t));
    EXPECT_TRUE(EmptyNeededPlaces(*t).empty());
    // 48 + 48 + 7 + 11 + 11 = 125, the same count the first test reached by visiting every place.
    EXPECT_EQ(NeededPlaces().size(), 48u + 48u + 7u + 11u + 11u);
}

TEST(LineupPlaces, EveryEmptyPlaceIsListedByFormation) {
    // A team of 20 after Copy Lineups: rows 21..24 do not exist, and nobody stands in the
    // special teams but the punt team's line.
    auto t = std::make_unique<Team>();
    t->NumPlayers = 20;
    for (int f = 1; f <= 4; ++f)
        for (int slot = 1; slot <= 12; ++slot) {
            t->Lineup.at(slot, f, Unit::Offense) = slot;
            // Defence places 1..8 get rows 13..20; places 9..12 would need rows 21..24 and are
            // left at 0.
            t->Lineup.at(slot, f, Unit::Defense) = slot + 12 <= 20 ? slot + 12 : 0;
        }
    // Only places 8..12 of the punt and field-goal team are filled; the specialists and the
    // kickoff team stay at 0.
    for (int slot = 8; slot <= 12; ++slot)
        t->Lineup.at(slot, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) = slot;
    // 16 is four defence alignments times places 9..12; 7 is the specialists without the convert
    // kicker; 6 is punt team places 2..7, since place 1 is not needed; 11 is kickoff places 2..12.
    // That makes 40 in all.
    EXPECT_EQ(EmptyNeededPlaces(*t).size(), 16u + 7u + 6u + 11u);
    // A run of places becomes "places X to Y", except for the specialists, who are listed one by
    // one with their roles and joined by commas and a final "and".
    EXPECT_EQ(EmptyNeededPlacesText(*t),
              "40 places the game needs hold no player of the team:\n"
              "  Defence in alignment 435: places 9 to 12\n"
              "  Defence in alignment 426: places 9 to 12\n"
              "  Defence in alignment 345: places 9 to 12\n"
              "  Defence in alignment 336: places 9 to 12\n"
              "  Specialists: places 1 (kickoff kicker), 2 (punter), 3 (field-goal kicker), 4 "
              "(kickoff returner 1), 5 (kickoff returner 2), 6 (punt returner 1) and 7 (punt "
              "returner 2)\n"
              "  Punt and field-goal team: places 2 to 7\n"
              "  Kickoff team: places 2 to 12");
    // Two places in a row are named both; one alone is "place".
    t->Lineup.at(9, 1, Unit::Defense) = 1;
    // Filling places 9 and 10 of alignment 435, formation 1, leaves the run 11..12.
    t->Lineup.at(10, 1, Unit::Defense) = 1;
    const std::string text = EmptyNeededPlacesText(*t);
    EXPECT_NE(text.find("\n  Defence in alignment 435: places 11 and 12\n"), std::string::npos)
        << text;
    t->Lineup.at(11, 1, Unit::Defense) = 1;
    EXPECT_NE(EmptyNeededPlacesText(*t).find("\n  Defence in alignment 435: place 12\n"),
              std::string::npos);
}

TEST(LineupPlaces, TheWriterRefusesAPlaceBeyondTheRosterAndKeepsTheOldFile) {
    TempDir tmp("vud_lineup_places_write");
    // The file already holds other text, so a refused write can be told apart from one that went
    // through.
    const std::string path = tmp.file("team.tm", "previous\r\n");
    auto t = FullTeam(29);
    t->Lineup.at(3, 1, Unit::Offense) = 30;
    std::string error;
    // 30 exceeds the 29 rows, so the write is refused and the error names both the file and the
    // place.
    EXPECT_FALSE(WriteTeamFile(path, *t, &error));
    EXPECT_NE(error.find("team.tm\" cannot be written: place 3 of the offence with 3 receivers "
                         "names player 30, and the team has 29 players."),
              std::string::npos)
        << error;
    // The old content survives the refused write byte for byte.
    EXPECT_EQ(Slurp(path), "previous\r\n");
    t->Lineup.at(3, 1, Unit::Offense) = 29;
    ASSERT_TRUE(WriteTeamFile(path, *t, &error)) << error;
    // The reader still takes such a file as it stands: the game and the manager decide.
    std::string text = Slurp(path);
    // FormatTeamFile yields the same text that WriteTeamFile put on disk, as the last check
    // compares.
    const std::string written = FormatTeamFile(*t);
    t->Lineup.at(3, 1, Unit::Offense) = 30;
    // Made with FormatTeamFile, this file names player 30 of 29 without passing the writer's
    // check.
    const std::string stale = tmp.file("stale.tm", FormatTeamFile(*t));
    auto back = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(stale, *back, &error)) << error;
    // The reader keeps the value beyond the roster as it stands.
    EXPECT_EQ(back->Lineup.at(3, 1, Unit::Offense), 30);
    EXPECT_EQ(text, written);
}
