// The game's refusal of a side with empty places: every place it needs and lacks, grouped by
// formation, for each side that lacks one.

#include "game/engine/empty_places.h"

#include "common/lineup_places.h"
#include "game/engine/game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both sides complete: 30 players each, row 1 in every place.
std::unique_ptr<Game> CompleteGame() {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& team = g->team[side];
        team.NumPlayers = 30;
        ForEachPlayerPlace(
            [&](const LineupPlace& p) { team.Lineup.at(p.slot, p.formation, p.unit) = 1; });
    }
    g->team[TeamSide::Visitors].Name = "Ridgeport";
    g->team[TeamSide::Home].Name = "Lakeview";
    return g;
}

} // namespace

TEST(EmptyPlaceProblem, NamesEveryEmptyPlaceOfEachSideGroupedByFormation) {
    auto g = CompleteGame();
    EXPECT_EQ(EmptyPlaceProblem(*g), "");
    GameTeam& home = g->team[TeamSide::Home];
    GameTeam& visitors = g->team[TeamSide::Visitors];
    home.Lineup.at(Specialist::PuntReturner2, 1, Unit::SpecialTeams) = 0;
    EXPECT_EQ(EmptyPlaceProblem(*g), "Lakeview cannot play: 1 place the game needs holds no "
                                     "player of the team:\n  Specialists: place 7 (punt "
                                     "returner 2)\nFill it in the league manager.");
    // Every place of every formation, a row beyond the roster as an empty one; the alignments as
    // the roster screens name them.
    for (int slot : {1, 2, 9, 10, 11, 12}) visitors.Lineup.at(slot, 2, Unit::Defense) = 0;
    visitors.Lineup.at(4, 2, Unit::Defense) = 31;
    visitors.Lineup.at(12, 4, Unit::Offense) = 0;
    visitors.Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 0;
    visitors.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams) = 0;
    for (int slot = 2; slot <= 12; ++slot)
        visitors.Lineup.at(slot, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 0;
    EXPECT_EQ(EmptyPlaceProblem(*g),
              "Ridgeport cannot play: 21 places the game needs hold no player of the team:\n"
              "  Offence with 6 receivers: place 12\n"
              "  Defence in alignment 426: places 1, 2, 4 and 9 to 12\n"
              "  Specialists: places 2 (punter) and 3 (field-goal kicker)\n"
              "  Kickoff team: places 2 to 12\n"
              "Fill them in the league manager.\n\n"
              "Lakeview cannot play: 1 place the game needs holds no player of the team:\n"
              "  Specialists: place 7 (punt returner 2)\n"
              "Fill it in the league manager.");
    // A side with no name yet is named by its side.
    visitors.Name.clear();
    EXPECT_EQ(EmptyPlaceProblem(*g).rfind("The visitors cannot play: 21 places", 0), 0u);
}

TEST(EmptyPlaceProblem, PlacesTheGameNeverReadsMayStayEmpty) {
    auto g = CompleteGame();
    GameTeam& home = g->team[TeamSide::Home];
    home.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 0;
    home.Lineup.at(1, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 0;
    home.Lineup.at(1, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) = 0;
    home.Lineup.at(10, SpecialFormation::Specialists, Unit::SpecialTeams) = 0;
    EXPECT_EQ(EmptyPlaceProblem(*g), "");
}
