// A keeper cuts a sample team to a short roster in the manager (deletions, Copy Lineups, drops)
// and saves it; the game reads the file and plays it with a player in every place it needs.

#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/roster_changes.h"
#include "manager/core/roster_screen.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"
#include "tools/vud-sim/simulation.h"

#include <filesystem>
#include <map>

namespace {

// The player ID in each place that names a player of the team.
std::map<std::tuple<int, int, int>, std::string> PlayersInPlaces(const Team& t) {
    std::map<std::tuple<int, int, int>, std::string> ids;
    ForEachPlayerPlace([&](const LineupPlace& p) {
        const int row = RowInPlace(t.Lineup, p);
        if (row >= 1 && row <= t.NumPlayers)
            ids[{p.slot, p.formation, p.unit}] = t.Players[row].text(PT::PlayerId);
    });
    return ids;
}

// Puts roster row `row` into a place by a drop on the roster screen, choosing its formation
// first as the keeper would.
void DropInto(Manager& m, RosterScreen& s, const LineupPlace& p, int row) {
    switch (p.unit) {
    case Unit::Offense:
        ClickOffenseOption(m, s, p.formation);
        DropOnOffense(m, s, p.slot, row);
        break;
    case Unit::Defense:
        ClickDefenseOption(m, s, p.formation);
        DropOnDefense(m, s, p.slot, row);
        break;
    default:
        DropOnSpecialTeams(m, s, p.formation, p.slot, row);
    }
}

} // namespace

TEST(RosterCutThroughTheGame, DeletionsCopyLineupsAndDropsGiveATeamTheGamePlays) {
    TempDir tmp("mgr_roster_cut");
    for (const auto& entry : std::filesystem::directory_iterator(VUD_DATA))
        std::filesystem::copy(entry.path(), tmp.dir / entry.path().filename());
    auto m = NewManager();
    std::string error;
    ASSERT_TRUE(LoadManagerTables(m->Tables, &error, tmp.path("Manager.dat"))) << error;
    LeagueScreen league;
    ASSERT_TRUE(ClickLoadNew(*m, league, tmp.path("sample.vud"), &error)) << error;
    for (int r = 1; r <= 8; ++r) {
        LeagueTeam& row = *LeagueRow(*m, 1, r);
        if (!row.TeamFile.empty()) row.TeamFile = tmp.path(row.TeamFile);
        if (!row.StatFile.empty()) row.StatFile = tmp.path(row.StatFile);
    }
    ASSERT_TRUE(ClickLoadNewTeam(*m, league, 1, &error)) << error;
    ManagerTeam& t = m->CurrentTeam;
    const std::string city = LeagueRow(*m, 1, 1)->City;

    // Cut to 22 players: first the quarterback's row, then from the end. Every place that
    // still names a player names the same player as before, and none names a row the team lacks.
    RosterScreen s;
    RefreshLineupScreen(*m, s);
    const auto deleteRow = [&](int row) {
        const auto before = PlayersInPlaces(t);
        const std::string gone = t.Players[row].text(PT::PlayerId);
        ASSERT_TRUE(DropOnDelete(*m, row));
        RefreshLineupScreen(*m, s);
        ASSERT_EQ(PlaceBeyondRosterText(t), "");
        for (const auto& [place, id] : PlayersInPlaces(t)) {
            ASSERT_TRUE(before.count(place));
            EXPECT_EQ(before.at(place), id);
            EXPECT_NE(id, gone);
        }
    };
    deleteRow(t.Lineup.at(1, 1, Unit::Offense));
    EXPECT_EQ(t.Lineup.at(1, 1, Unit::Offense), 0);
    while (t.NumPlayers > 22) deleteRow(t.NumPlayers);
    // The deleted quarterback's place is empty: the game would not start with it.
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
    auto g = std::make_unique<Game>();
    InitGame(*g);
    {
        sim::Simulator refused(*g);
        ASSERT_TRUE(refused.Load(tmp.dir.string(), "sample.vud", &error)) << error;
        const sim::GameOutcome outcome = refused.PlayTeams(1, 2, 20261216);
        EXPECT_FALSE(outcome.played);
        EXPECT_EQ(outcome.problem.rfind(city + " cannot play: " + EmptyNeededPlacesText(t), 0), 0u)
            << outcome.problem;
    }

    // Copy Lineups on the short roster: defence places 11 and 12 (rows 23, 24) stay empty.
    CopyLineups(*m, s);
    EXPECT_EQ(t.Lineup.at(11, 1, Unit::Defense), 0);
    EXPECT_EQ(t.Lineup.at(10, 4, Unit::Defense), 22);
    ASSERT_EQ(PlaceBeyondRosterText(t), "");
    // The keeper fills every place the game needs by drops.
    int fills = 0;
    for (const LineupPlace& place : EmptyNeededPlaces(t)) {
        ++fills;
        DropInto(*m, s, place, (fills % t.NumPlayers) + 1);
    }
    EXPECT_GT(fills, 8);
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;

    // The game's reader takes the file whole, with a player of the team in every place it
    // needs, and a seeded game is played to its end.
    auto read = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(LeagueRow(*m, 1, 1)->TeamFile, *read, &error)) << error;
    EXPECT_EQ(read->NumPlayers, 22);
    EXPECT_FALSE(HasEmptyNeededPlace(*read));
    EXPECT_EQ(PlaceBeyondRosterText(*read), "");
    for (int visitors : {1, 2}) {
        auto game = std::make_unique<Game>();
        InitGame(*game);
        sim::Simulator simulator(*game);
        ASSERT_TRUE(simulator.Load(tmp.dir.string(), "sample.vud", &error)) << error;
        const sim::GameOutcome outcome =
            simulator.PlayTeams(visitors, 3 - visitors, 20261216 + visitors);
        EXPECT_TRUE(outcome.played);
        EXPECT_EQ(outcome.problem, "");
    }
}
