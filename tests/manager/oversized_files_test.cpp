// Files far larger than any real one (a valid file followed by three gigabytes of zeros, a sparse
// file) through the manager's loads: each is refused unread with a message naming it, what was
// on the screens stays, nothing in the folder changes and nothing is thrown.
#include "common/text_file.h"
#include "manager/core/league_files.h"
#include "manager/core/manager_tables.h"
#include "manager/core/old_team_format.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

TEST(OversizedFiles, EachLoadOfTheManagerRefusesTheFileNamingIt) {
    const TempDir dir("mgr_oversized_files");
    for (const char* name : {"sample.vud", "pelloran.tm", "Manager.dat"}) {
        fs::copy_file(fs::path(VUD_DATA) / name, dir.path(name));
        // ASSERT stops the test if the padding could not be made, because the loads below would
        // otherwise read ordinary files.
        ASSERT_TRUE(PadWithZeros(dir.path(name), ThreeGigabytes)) << name;
    }
    const std::string league = dir.path("sample.vud");
    const std::string team = dir.path("pelloran.tm");
    const std::string tables = dir.path("Manager.dat");
    struct Case {
        const char* name;
        std::string path;
        std::function<bool(Manager&, std::string*)> load;
    };
    const Case cases[] = {
        {"league", league,
         [&](Manager& m, std::string* e) { return LoadLeagueNewFormat(m, league, e); }},
        {"older-layout league", league,
         [&](Manager& m, std::string* e) { return LoadLeagueOldFormat(m, league, e); }},
        {"team", team, [&](Manager& m, std::string* e) { return LoadTeamNewFormat(m, team, e); }},
        {"older-layout team", team,
         [&](Manager& m, std::string* e) { return LoadTeamOldFormat(m, team, e); }},
        {"transfer team", team,
         [&](Manager& m, std::string* e) { return LoadTransferTeam(m, team, e); }},
        {"tables", tables,
         [&](Manager& m, std::string* e) { return LoadManagerTables(m.Tables, e, tables); }},
    };
    // The folder's state before any load. Compared at the end, it shows that no load created,
    // removed or changed a file, including alpha.tm, which the row names but which does not exist.
    const auto before = FolderState(dir.dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = NewManager();
        // These are markers to check afterwards: the league name, the rows, both teams and the
        // fixture's tables must still hold what is set here.
        m->League.LeagueName = "kept";
        SetRow(*m, 1, 1, "Alpha", dir.path("alpha.tm"), dir.path("alpha.sts"));
        static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3);
        static_cast<Team&>(m->TransferTeam) = *MakeTeam(2, "T");
        const League shown = m->League;
        std::string error;
        // loaded starts true, so a load that throws before assigning still fails EXPECT_FALSE.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = c.load(*m, &error));
        EXPECT_FALSE(loaded);
        // The message quotes the path and gives the file's size in bytes and ItemFileSizeLimit.
        EXPECT_NE(error.find("\"" + c.path + "\" is " + std::to_string(ThreeGigabytes) +
                             " bytes long; such a file is at most " +
                             std::to_string(ItemFileSizeLimit) + " bytes long."),
                  std::string::npos)
            << error;
        EXPECT_EQ(m->League.LeagueName, "kept");
        EXPECT_TRUE(SameRows(m->League, shown));
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
        EXPECT_EQ(m->CurrentTeam.Players[2].text(PT::LastName), "N2");
        EXPECT_EQ(m->TransferTeam.NumPlayers, 2);
        // The tables load, too, must leave the labels the fixture set in place.
        EXPECT_EQ(m->Tables.PositionLabel[1][1][Unit::Offense], "P1");
    }
    EXPECT_EQ(FolderState(dir.dir), before);
}
