// Transfers killed at random moments: a child process moves one player back and forth between
// two teams (their files in one folder, or in two) and is killed with SIGKILL; the repair the
// manager makes when it next loads the league leaves the player on exactly one team.

#include "common/league_file.h"
#include "common/team_file.h"
#include "manager/core/league_files.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "kill_at_random.h"

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr const char* MoverId = "IDMOVER";

// The row of the player with the mover's ID, 0 when the team has none.
int MoverRow(const Team& team) {
    for (int row = 1; row <= team.NumPlayers; ++row)
        if (team.Players[row].text(PT::PlayerId) == MoverId) return row;
    return 0;
}

// Moves the player to the other team and back for ever, telling each move on `told`.
[[noreturn]] void TransferUntilKilled(Manager& m, const std::vector<TransferRow>& list,
                                      const StepTeller& told) {
    const AskYesNo yes = [](const std::string&) { return true; };
    RosterScreen screen;
    for (;;) {
        // The team that holds him is put on the roster screen.
        for (int row = 1; row <= 2; ++row) {
            std::string error;
            if (!LoadTeamNewFormat(m, list[row - 1].TeamFile, &error)) _exit(2);
            if (MoverRow(m.CurrentTeam) == 0) continue;
            m.CurrentTeamRow = row;
            m.PlayerToMove = MoverRow(m.CurrentTeam);
            const TransferResult r = TransferPlayer(m, screen, list, row == 1 ? "2" : "1", yes);
            if (r.Outcome != TransferOutcome::Moved) _exit(3);
            break;
        }
        told();
    }
}

} // namespace

// The transfers of a case, killed kills times: with both team files in the league's folder, and
// with the second in a folder of its own, where each team is also read alone (as the row's Load
// reads it) before the league is loaded, so that a look at one folder comes between the kill and
// the league's repair.
struct KillCase {
    const char* name;
    const char* secondFolder; // relative to the league's folder; empty for the same folder
    int kills;
};

TEST(KilledTransfers, ATransferKilledAnywhereLeavesThePlayerOnExactlyOneTeam) {
    const KillCase cases[] = {{"one folder", "", 100}, {"two folders", "side", 40}};
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir tmp("mgr_killed_transfers");
        const bool apart = *c.secondFolder != 0;
        if (apart) fs::create_directory(tmp.dir / c.secondFolder);
        auto m = NewManager();
        m->League.NumDivisions = 1;
        m->League.NumTeams = 2;
        m->League.TeamsInDivision[1] = 2;
        m->League.MaxDressed = 40;
        for (int k = 1; k <= 2; ++k) {
            auto team = MakeTeam(k == 1 ? 8 : 6, "T" + std::to_string(k) + "P");
            if (k == 1) team->Players[3].text(PT::PlayerId) = MoverId;
            const std::string name = (k == 2 && apart ? std::string(c.secondFolder) + "/" : "") +
                                     "team" + std::to_string(k);
            ASSERT_TRUE(WriteTeamFile(tmp.path(name + ".tm"), *team, nullptr));
            SetRow(*m, 1, k, "City" + std::to_string(k), tmp.path(name + ".tm"),
                   tmp.path(name + ".sts"));
        }
        const std::string league = tmp.path("two.vud");
        ASSERT_TRUE(WriteLeagueFile(league, m->League, LeagueRows::ByDivision, nullptr));
        const std::vector<TransferRow> list = BuildTransferList(*m);
        m->CurrentDivision = 1;
        const std::vector<fs::path> folders = {tmp.dir, tmp.dir / c.secondFolder};
        const auto leftoversIn = [&folders] {
            int found = 0;
            for (const fs::path& folder : folders)
                for (const auto& entry : fs::directory_iterator(folder)) {
                    const std::string file = entry.path().filename().string();
                    found += file.ends_with(".vudtmp") || file.ends_with(".journal");
                }
            return found;
        };

        std::mt19937 draw(4113);
        int leftovers = 0;
        for (int kill = 0; kill < c.kills; ++kill) {
            ASSERT_TRUE(KillAtRandomMoment(
                draw, [&](const StepTeller& told) { TransferUntilKilled(*m, list, told); }))
                << "kill " << kill;
            leftovers += leftoversIn();
            std::string error;
            if (apart)
                for (const int row : {2, 1})
                    ASSERT_TRUE(LoadTeamNewFormat(*m, list[row - 1].TeamFile, &error)) << error;
            // The manager loads the league: what the kill left is repaired first.
            ASSERT_TRUE(LoadLeagueNewFormat(*m, league, &error)) << error;
            int holders = 0, players = 0;
            for (int k = 1; k <= 2; ++k) {
                auto team = std::make_unique<Team>();
                ASSERT_TRUE(ReadTeamFile(list[k - 1].TeamFile, *team, &error)) << error;
                holders += MoverRow(*team) != 0;
                players += team->NumPlayers;
            }
            ASSERT_EQ(holders, 1) << "kill " << kill;
            ASSERT_EQ(players, 14) << "kill " << kill;
            ASSERT_EQ(leftoversIn(), 0) << "kill " << kill;
        }
        // The kills fell on writes under way, whose leftovers the loading cleared.
        EXPECT_GT(leftovers, 0);
    }
}

// The roster screen's refresh, which renames the position codes of the players who stand in
// offensive places, comes before the files are written: the saved team holds the new
// codes. A failed write puts the team and the screen back as they were.
TEST(Transfers, TheSavedTeamHoldsThePositionCodesTheRefreshRenamed) {
    const TempDir tmp("mgr_transfer_refresh");
    auto m = NewManager();
    m->League.NumDivisions = 1;
    m->League.TeamsInDivision[1] = 2;
    for (int k = 1; k <= 2; ++k) {
        auto team = MakeTeam(6, "T" + std::to_string(k) + "P");
        team->Lineup.at(1, 1, Unit::Offense) = 3; // row 3 stands in the first offensive place
        team->Players[3].text(PT::Position1) = "TE";
        team->Players[3].text(PT::Position2) = "F";
        const std::string name = tmp.path("team" + std::to_string(k) + ".tm");
        ASSERT_TRUE(WriteTeamFile(name, *team, nullptr));
        SetRow(*m, 1, k, "City" + std::to_string(k), name, name + ".sts");
    }
    std::string error;
    ASSERT_TRUE(LoadTeamNewFormat(*m, tmp.path("team1.tm"), &error)) << error;
    m->CurrentDivision = 1;
    m->CurrentTeamRow = 1;
    const std::vector<TransferRow> list = BuildTransferList(*m);
    RosterScreen screen;
    const AskYesNo yes = [](const std::string&) { return true; };

    // Moving row 2 moves the former row 3, a "TE" in the first offensive place, up to row 2; the
    // place follows him, and the refresh renames him a "WR".
    m->PlayerToMove = 2;
    {
        const FailWritesTo full(tmp.path("team2.tm"));
        const TransferResult r = TransferPlayer(*m, screen, list, "2", yes);
        EXPECT_EQ(r.Outcome, TransferOutcome::Failed);
        EXPECT_NE(r.Message.find("No space left on device"), std::string::npos) << r.Message;
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 6);
        EXPECT_EQ(m->CurrentTeam.Players[3].text(PT::Position1), "TE");
        EXPECT_EQ(screen.Offense[1], "");
    }
    // A team read from the older layout is written in the current one by the transfer: the
    // next save has no layout to ask about, and nothing is left unsaved.
    m->CurrentTeam.FromOldLayout = true;
    const TransferResult r = TransferPlayer(*m, screen, list, "2", yes);
    ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    EXPECT_EQ(SaveTeamQuestion(*m), "");
    EXPECT_FALSE(TeamChanged(*m));
    EXPECT_EQ(screen.Offense[1], "T1P3");
    auto saved = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(tmp.path("team1.tm"), *saved, &error)) << error;
    EXPECT_EQ(saved->Lineup.at(1, 1, Unit::Offense), 2);
    EXPECT_EQ(saved->Players[2].text(PT::LastName), "T1P3");
    EXPECT_EQ(saved->Players[2].text(PT::Position1), "WR");
    EXPECT_EQ(saved->Players[2].text(PT::Position2), "WR");
}
