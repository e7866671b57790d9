// The committed sample season: the generator still writes it, it reads back through the
// programs' own readers, its lineups and rosters hold together, and its players' game values are
// those the manager's calculation derives.

#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game_data_design.h"
#include "manager/core/manager_tables.h"
#include "manager/core/player_form.h"
#include "manager/core/ratings_calculation.h"
#include "sample_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// Checks the committed sample season in the data folder against both its generator and the
// programs that read it. The generator test rewrites every file into a scratch folder and compares
// bytes, while the table test loads Game.dat and Manager.dat side by side. The SampleSeason
// fixture reads the league file and each team file once for the whole suite, and its tests share
// those objects. CalculatingAgainChangesNothing writes calculated values back into the shared
// teams, so any test after it sees the recalculated records. Data prefixes every file name with
// the data folder and a slash.
const std::string Data = VUD_DATA "/";

// Reads the whole file as bytes, so line endings compare exactly; a file that cannot be opened
// gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SampleSeason : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. Teams are pushed in league order, so teams[t -
    // 1] holds league team t, whose index starts at 1.
    static void SetUpTestSuite() {
        league = new League;
        std::string error;
        ASSERT_TRUE(ReadLeagueFile(Data + "sample.vud", *league, &error, &error)) << error;
        for (int t = 1; t <= league->NumTeams; ++t) {
            teams.push_back(std::make_unique<Team>());
            ASSERT_TRUE(ReadTeamFile(Data + league->Teams[t].TeamFile, *teams.back(), &error))
                << error;
        }
    }
    // Runs once after the last test; the unique_ptrs free the teams as the vector clears.
    static void TearDownTestSuite() {
        delete league;
        teams.clear();
    }
    // Owned here, created in SetUpTestSuite and deleted in TearDownTestSuite.
    static League* league;
    static std::vector<std::unique_ptr<Team>> teams;
};
League* SampleSeason::league = nullptr;
std::vector<std::unique_ptr<Team>> SampleSeason::teams;

} // namespace

// The process id in the folder name keeps runs going at the same time apart; each file
// SampleSeasonFiles names must match the committed copy byte for byte.
TEST(SampleSeasonGenerator, WritesExactlyTheCommittedFiles) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vud-sample-season-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(WriteSampleSeason(folder.string(), SampleSeasonSeed, &error)) << error;
    for (const std::string& file : SampleSeasonFiles())
        EXPECT_TRUE(FileText((folder / file).string()) == FileText(Data + file))
            << file << " differs from what the generator writes: run vud-sample-season";
    std::filesystem::remove_all(folder);
}

// Counts text items until nextText fails, so an item added or dropped anywhere in either file
// changes the count.
TEST(SampleSeasonGenerator, GameAndManagerDataHoldTheirItemsAndNothingMore) {
    for (auto [file, items] :
         {std::pair<std::string, int>{"Game.dat", 1967}, {"Manager.dat", 180}}) {
        ItemReader in;
        ASSERT_TRUE(in.open(Data + file));
        int count = 0;
        while (in.nextText()) ++count;
        EXPECT_EQ(count, items) << file;
    }
}

// For each column the ten rolls are averaged; a sum of 45 gives 4.5, and the manager's
// LookupColumn must map that average back to the same column c.
TEST(SampleSeasonGenerator, ChartColumnsGiveTheAveragesTheCutoffsMapToThem) {
    ManagerTables tables;
    ASSERT_TRUE(LoadManagerTables(tables, nullptr, Data + "Manager.dat"));
    auto g = std::make_unique<Game>();
    InitGame(*g);
    std::string error;
    ASSERT_TRUE(LoadGameTables(*g, &error, Data + "Game.dat")) << error;
    for (int c = 1; c <= ChartColumns; ++c) {
        int sum = 0;
        for (int roll = 1; roll <= 10; ++roll) sum += g->tables.Yards(c, roll);
        EXPECT_EQ(LookupColumn(tables, sum / 10.0f), c) << "column " << c;
    }
    // The same labels in both files, only codes the manager rates.
    const std::set<std::string> rated{"QB", "RB",  "SB",  "WR", "C",  "G", "T", "DE",
                                      "DT", "OLB", "MLB", "CB", "DH", "S", "K"};
    // Runs every unit 1..2, formation 1..4 and slot 1..12; the game's label must equal the
    // manager's and be one of the rated codes.
    for (int unit = 1; unit <= 2; ++unit)
        for (int formation = 1; formation <= 4; ++formation)
            for (int slot = 1; slot <= 12; ++slot) {
                const std::string& label = tables.Label(slot, formation, unit);
                EXPECT_EQ(g->tables.Label(slot, formation, unit), label);
                EXPECT_TRUE(rated.count(label)) << label;
                // Defence places from slot 8 in odd formations and from slot 7 in even ones are
                // backs; formation 2 slot 7 is one, formation 1 slot 7 is not.
                const bool back = unit == 2 && slot >= (formation % 2 == 1 ? 8 : 7);
                if (back) {
                    EXPECT_TRUE(label == "CB" || label == "DH" || label == "S") << slot;
                }
            }
    EXPECT_EQ(tables.Label(1, 1, 1), "QB");
    // Defender charts never fall and reach 100 at slot 12.
    for (int alignment = 1; alignment <= 4; ++alignment) {
        // Each chart has slots 0..12; comparing slot - 1 with slot keeps it from falling across
        // the whole range, with 8 run plays and 13 pass plays.
        for (int play = 1; play <= 8; ++play)
            for (int slot = 1; slot <= 12; ++slot)
                EXPECT_LE(g->tables.RunDefenderChart[play][slot - 1][alignment],
                          g->tables.RunDefenderChart[play][slot][alignment]);
        for (int play = 1; play <= 13; ++play)
            for (int slot = 1; slot <= 12; ++slot)
                EXPECT_LE(g->tables.PassDefenderChart[play][slot - 1][alignment],
                          g->tables.PassDefenderChart[play][slot][alignment]);
        for (int play = 1; play <= 8; ++play)
            EXPECT_EQ(g->tables.RunDefenderChart[play][12][alignment], 100);
        for (int play = 1; play <= 13; ++play)
            EXPECT_EQ(g->tables.PassDefenderChart[play][12][alignment], 100);
    }
}

TEST_F(SampleSeason, LeagueAndStatisticsFilesReadBack) {
    EXPECT_EQ(league->NumTeams, 9);
    EXPECT_EQ(league->NumDivisions, 2);
    EXPECT_EQ(league->TeamsInDivision[1] + league->TeamsInDivision[2], 9);
    EXPECT_EQ(league->MaxDressed, 46);
    EXPECT_EQ(league->MaxImports, 20);
    for (int t = 1; t <= league->NumTeams; ++t) {
        const Team& team = *teams[t - 1];
        EXPECT_GE(team.NumPlayers, 44);
        EXPECT_LE(team.NumPlayers, 50);
        EXPECT_EQ(league->Teams[t].Games, "18");
        SeasonStats stats;
        std::string error;
        const std::string path = Data + league->Teams[t].StatFile;
        ASSERT_TRUE(ReadSeasonStatsFile(path, stats, &error)) << error;
        const std::string text = FileText(path);
        // Each file has 26 fixed lines and 73 per player; 44 players give 26 + 3212 = 3238 lines.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26 + 73 * team.NumPlayers);
        ASSERT_EQ(stats.NumPlayers, team.NumPlayers);
        for (int p = 1; p <= team.NumPlayers; ++p) {
            EXPECT_EQ(stats.Names[p][1], team.Players[p].text(PT::FirstName));
            EXPECT_EQ(stats.Names[p][3], team.Players[p].text(PT::PlayerId));
            // Every figure is zero because the season has not been played.
            for (int c = 1; c <= SeasonStatsColumns; ++c) EXPECT_EQ(stats.Stats[p][c], 0);
        }
    }
}

TEST_F(SampleSeason, LineupsNameRosterRowsWithPositionsThatFitTheLabels) {
    for (int t = 1; t <= league->NumTeams; ++t) {
        const Team& team = *teams[t - 1];
        std::set<std::string> ids;
        int imports = 0;
        for (int p = 1; p <= team.NumPlayers; ++p) {
            // insert gives false on a repeated id, so each player id appears only once in a team.
            EXPECT_TRUE(ids.insert(team.Players[p].text(PT::PlayerId)).second);
            // Only rows up to MaxDressed are dressed, so only they count against the import limit.
            if (p <= league->MaxDressed && team.Players[p].num(PF::ImportStatus) == 1) ++imports;
        }
        EXPECT_LE(imports, league->MaxImports);
        // A usable row is dressed and on the roster: with 50 players and 46 dressed, rows 1..46.
        auto dressedRow = [&](int row) {
            return row >= 1 && row <= std::min(team.NumPlayers, league->MaxDressed);
        };
        for (int unit = 1; unit <= 2; ++unit) {
            for (int formation = 1; formation <= 4; ++formation) {
                std::set<int> inLineup;
                for (int slot = 1; slot <= 12; ++slot)
                    inLineup.insert(team.Lineup.at(slot, formation, unit));
                // Twelve distinct rows across 12 slots means no player fills two places of one
                // formation.
                EXPECT_EQ(inLineup.size(), 12u) << "team " << t;
                for (int slot = 1; slot <= 12; ++slot) {
                    const int row = team.Lineup.at(slot, formation, unit);
                    ASSERT_TRUE(dressedRow(row)) << "team " << t << " slot " << slot;
                    const std::string label = PlaceLabel(slot, formation, unit);
                    EXPECT_EQ(team.Players[row].text(PT::Position1), label)
                        << "team " << t << " unit " << unit << " formation " << formation;
                    // A backup outside this lineup covers the place by his first or second
                    // position.
                    bool covered = false;
                    // A backup must be dressed, outside this lineup and not a quarterback by first
                    // position; either his first or his second position may match the label.
                    for (int r = 1; r <= std::min(team.NumPlayers, league->MaxDressed); ++r) {
                        const PlayerRecord& b = team.Players[r];
                        if (!inLineup.count(r) && b.text(PT::Position1) != "QB" &&
                            (b.text(PT::Position1) == label || b.text(PT::Position2) == label))
                            covered = true;
                    }
                    EXPECT_TRUE(covered) << label << " team " << t;
                }
                // Every carrier candidate runs now and then.
                if (unit == 1) {
                    // Indexed by formation, with index 0 unused: formation 1 checks slots 1..4 and
                    // formation 4 checks only slot 1.
                    const int candidates[] = {0, 4, 3, 2, 1};
                    for (int slot = 1; slot <= candidates[formation]; ++slot)
                        EXPECT_GT(
                            team.Players[team.Lineup.at(slot, formation, unit)].num(PF::RushFreq),
                            0);
                }
            }
        }
        // Slots 1..7 of the first special-teams set must name dressed rows.
        for (int slot = 1; slot <= 7; ++slot)
            EXPECT_TRUE(dressedRow(team.Lineup.at(slot, 1, Unit::SpecialTeams))) << slot;
        // The convert kicker's entry is his row plus 100, so 100 is taken off before the check.
        EXPECT_TRUE(
            dressedRow(team.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) - 100));
        for (int formation : {SpecialFormation::PuntFieldGoalTeam, SpecialFormation::KickoffTeam})
            for (int slot = 1; slot <= 12; ++slot)
                EXPECT_TRUE(dressedRow(team.Lineup.at(slot, formation, Unit::SpecialTeams)));
        EXPECT_EQ(
            team.Players[team.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams)].text(
                PT::Position1),
            "K");
        // Team values must fall inside the ranges the generator is expected to produce.
        EXPECT_GT(team.RunFreq, 0.3f);
        EXPECT_LT(team.RunFreq, 0.5f);
        EXPECT_GT(team.PenaltyAverage, 5.0f);
        EXPECT_LT(team.PenaltyAverage, 10.0f);
    }
}

// Runs the manager's calculation on each player through the same form the manager uses. Fill loads
// the record, and ClickCalculate returns "" on success and writes the result back into
// team.Players[p]. Matching numbers and texts mean the committed values are already what the
// calculation produces.
TEST_F(SampleSeason, CalculatingAgainChangesNothing) {
    ManagerTables tables;
    ASSERT_TRUE(LoadManagerTables(tables, nullptr, Data + "Manager.dat"));
    for (int t = 1; t <= league->NumTeams; ++t) {
        Team& team = *teams[t - 1];
        for (int p = 1; p <= team.NumPlayers; ++p) {
            const PlayerRecord before = team.Players[p];
            PlayerForm form;
            form.CurrentTeam = &team;
            form.CurrentPlayer = p;
            form.CurrentTeamGames = NearestEven(LeadingNumber(league->Teams[t].Games));
            form.Fill();
            ASSERT_EQ(ClickCalculate(form, tables), "");
            EXPECT_EQ(team.Players[p].Num, before.Num) << "team " << t << " player " << p;
            EXPECT_EQ(team.Players[p].Text, before.Text);
        }
    }
}

// sample.as holds a game count of at most 216 and six option values. Each game follows as visitor,
// home and 34 zeros, and the file must end there. Nine home and nine away games per team make 81
// games; the vectors have 10 entries, so teams index from 1.
TEST_F(SampleSeason, ScheduleGivesEveryTeam18GamesHalfAtHome) {
    ItemReader in;
    ASSERT_TRUE(in.open(Data + "sample.as"));
    const auto n = in.nextInt(0, 216);
    ASSERT_TRUE(n);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(in.nextInt());
    std::vector<int> home(10), away(10);
    for (int g = 0; g < *n; ++g) {
        const auto v = in.nextInt(1, 9), h = in.nextInt(1, 9);
        ASSERT_TRUE(v && h);
        EXPECT_NE(*v, *h);
        ++away[*v];
        ++home[*h];
        for (int i = 0; i < 34; ++i) ASSERT_EQ(in.nextInt(), 0);
    }
    EXPECT_TRUE(in.atEnd());
    for (int t = 1; t <= 9; ++t) {
        EXPECT_EQ(home[t], 9) << t;
        EXPECT_EQ(away[t], 9) << t;
    }
}
