// The files the manager writes are the files the game reads, and the reverse: a league keeper's
// whole path from the sample league to a game played with the team he changed.

#include "manager/core/league_files.h"
#include "manager/core/player_editor.h"
#include "manager/core/roster_changes.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/season_stats_file.h"
#include "game/engine/setup.h"
#include "tools/vud-sim/simulation.h"

#include <filesystem>

TEST(ThroughTheGame, AKeepersChangesArePlayedByTheGameAndTheGamesSaveReadByTheManager) {
    TempDir tmp("mgr_through_the_game");
    for (const auto& entry : std::filesystem::directory_iterator(VUD_DATA))
        std::filesystem::copy(entry.path(), tmp.dir / entry.path().filename());
    auto m = NewManager();
    std::string error;
    ASSERT_TRUE(LoadManagerTables(m->Tables, &error, tmp.path("Manager.dat"))) << error;
    LeagueScreen s;
    ASSERT_TRUE(ClickLoadNew(*m, s, tmp.path("sample.vud"), &error)) << error;
    // The league names its files relative to its folder.
    for (int r = 1; r <= 8; ++r) {
        LeagueTeam& row = *LeagueRow(*m, 1, r);
        if (!row.TeamFile.empty()) row.TeamFile = tmp.path(row.TeamFile);
        if (!row.StatFile.empty()) row.StatFile = tmp.path(row.StatFile);
    }

    // Open the first team, add a player, type his figures, Calculate, Return.
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    const int before = m->CurrentTeam.NumPlayers;
    ASSERT_EQ(AddPlayer(*m), "");
    PlayerForm& f = m->Player;
    f.SetNamesText(PT::FirstName, "Rookie");
    f.SetNamesText(PT::LastName, "Newcomb");
    f.SetNamesText(PT::Position1, "RB");
    f.SetNamesText(PT::PlayerId, "R999");
    const std::pair<int, const char*> figures[] = {
        {PF::Games, "18"},        {PF::PlayerType, "3"},
        {PF::Platoon, "1"},       {PF::Years, "2"},
        {PF::Carries, "120"},     {PF::RushingYards, "610"},
        {PF::RushLong, "48"},     {PF::RushingTouchdowns, "5"},
        {PF::Catches, "20"},      {PF::ReceivingYards, "150"},
        {PF::ReceptionLong, "22"}};
    for (auto [field, text] : figures) f.SetRecordsText(field, text);
    ASSERT_EQ(ClickCalculate(f, m->Tables), "");
    EXPECT_GE(m->CurrentTeam.Players[before + 1].num(PF::Rating1), 1);
    const ReturnResult back = ClickReturn(*m);
    ASSERT_EQ(back.Outcome, ReturnOutcome::Returned) << back.Message;
    const StatFileResult statFile =
        ClickCreateStatFile(*m, [](const std::string&) { return true; });
    ASSERT_EQ(statFile.Outcome, StatFileOutcome::Written) << statFile.Message;
    const std::string managerWrote = Slurp(LeagueRow(*m, 1, 1)->TeamFile);

    // The game reads the team and its statistics file and plays a game with it.
    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    ASSERT_TRUE(simulator.Load(tmp.dir.string(), "sample.vud", &error)) << error;
    const sim::GameOutcome outcome = simulator.PlayTeams(1, 2, 20261216);
    EXPECT_EQ(outcome.problem, "");
    SeasonStats stats;
    ASSERT_TRUE(ReadSeasonStatsFile(LeagueRow(*m, 1, 1)->StatFile, stats, &error)) << error;
    EXPECT_EQ(stats.NumPlayers, before + 1);
    EXPECT_EQ(stats.Names[before + 1][3], "R999");

    // The game's Save Team writes what the manager reads, byte for byte the same file.
    g->team[TeamSide::Visitors].TeamIndex = 1;
    ASSERT_TRUE(LoadVisitorTeam(*g, &error)) << error;
    EXPECT_EQ(g->team[TeamSide::Visitors].NumPlayers, before + 1);
    EXPECT_EQ(g->team[TeamSide::Visitors].Players[before + 1].text(PT::LastName), "Newcomb");
    std::filesystem::remove(LeagueRow(*m, 1, 1)->TeamFile);
    g->screen.LineupTeam = TeamSide::Visitors;
    ASSERT_TRUE(SaveTeamFile(*g, &error)) << error;
    EXPECT_EQ(Slurp(LeagueRow(*m, 1, 1)->TeamFile), managerWrote);
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.Players[before + 1].text(PT::PlayerId), "R999");
}
