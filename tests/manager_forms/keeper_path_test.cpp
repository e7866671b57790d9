// The whole road of a league keeper, through the windows: open the sample league, open a team,
// add a player, type his raw figures, Calculate, Return, put him in the lineup, create the
// team's statistics file, and play games with that team through the game's own loaders.

#include "forms_fixture.h"

#include "common/season_stats_file.h"
#include "game/engine/stats_columns.h"
#include "tools/vud-sim/simulation.h"

#include <filesystem>

TEST_F(FormsTest, KeeperAddsAPlayerWhoPlaysInTheGame) {
    const SampleFolder folder("mgrforms_keeper_path");
    w->StartUp(); // Manager.dat of the working folder
    ASSERT_EQ(m().Tables.Label(1, 1, Unit::Offense), "QB");
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(folder.dir.path("sample.vud"));
        Click(leagues(), "cmdLoadNew");
    }
    ASSERT_EQ(Text(leagues(), "txtCity", 1), "Quillmoor");
    Click(leagues(), "cmdLoadNewTeam", 1);
    ASSERT_TRUE(roster()->isVisible());
    const int before = m().CurrentTeam.NumPlayers;
    ASSERT_LT(before, MaxPlayers);

    Click(roster(), "cmdAddPlayer");
    ASSERT_TRUE(playerEditor()->isVisible());
    const int row = before + 1;
    const std::pair<int, const char*> texts[] = {{PT::FirstName, "Tam"},
                                                 {PT::LastName, "Rosko"},
                                                 {PT::Position1, "RB"},
                                                 {PT::PlayerId, "RB99"}};
    for (const auto& [box, text] : texts) TypeKeys(playerEditor(), "txtNames", box, text);
    const std::pair<int, const char*> figures[] = {
        {PF::Carries, "120"},      {PF::RushingYards, "540"},
        {PF::RushLong, "35"},      {PF::RushingTouchdowns, "4"},
        {PF::Catches, "20"},       {PF::ReceivingYards, "180"},
        {PF::ReceptionLong, "25"}, {PF::ReceivingTouchdowns, "1"},
        {PF::Fumbles, "2"},        {PF::FumblesLost, "1"}};
    for (const auto& [box, text] : figures) TypeKeys(playerEditor(), "txtRecords", box, text);
    Click(playerEditor(), "optType", 3);   // Tailback
    Click(playerEditor(), "cmdCalculate"); // no message: any dialog fails the test
    const PlayerRecord& added = m().CurrentTeam.Players[row];
    EXPECT_EQ(added.num(PF::Games), 18);
    EXPECT_GT(added.num(PF::Rating1), 0);
    EXPECT_GT(added.num(PF::RushInColumn), 0);
    Click(playerEditor(), "cmdReturn");
    ASSERT_TRUE(roster()->isVisible());
    EXPECT_EQ(platform::FindControl<QPushButton>(roster(), "cmdNames", row)->text(), "Rosko");

    // He takes the place of the running back of the shown receivers set.
    const ManagerTeam& t = m().CurrentTeam;
    int slot = 1;
    while (slot <= 12 && m().Tables.Label(slot, t.OffFormation, Unit::Offense) != "RB") ++slot;
    ASSERT_LE(slot, 12);
    const int back = t.Lineup.at(slot, t.OffFormation, Unit::Offense);
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(std::to_string(back));
        dialogs.AnswerPrompt(std::to_string(row));
        Click(roster(), "cmdSwapPlayers");
    }
    EXPECT_EQ(Label(roster(), "lblOffense", slot), "Rosko");
    Click(roster(), "cmdSaveTeam");
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes); // the season in quillmoor.sts is lost
        dialogs.AnswerMessage(platform::Answer::Ok);  // written
        Click(roster(), "cmdStatFile");
    }

    SeasonStats stats;
    ASSERT_TRUE(ReadSeasonStatsFile(folder.dir.path("quillmoor.sts"), stats, nullptr));
    EXPECT_EQ(stats.NumPlayers, row);
    EXPECT_EQ(stats.Names[back][3], "RB99");

    // The game reads the team file the manager wrote and plays him.
    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    std::string error;
    ASSERT_TRUE(simulator.Load(folder.dir.dir.string(), "sample.vud", &error)) << error;
    int carries = 0;
    simulator.afterGame = [&](const Game& game) {
        for (int side : {TeamSide::Visitors, TeamSide::Home})
            if (game.team[side].TeamIndex == 1) {
                EXPECT_EQ(game.team[side].Players[back].text(PT::PlayerId), "RB99");
                carries += game.side[side].GameStats[back][SC::Carries];
            }
    };
    for (int k = 1; k <= 3; ++k) {
        const sim::GameOutcome outcome = simulator.PlayTeams(1, 2 + k, sim::GameSeed(7, k));
        EXPECT_EQ(outcome.problem, "") << "game " << k;
    }
    EXPECT_GT(carries, 0);
}
