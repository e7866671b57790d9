// Loading a league repairs what a program stopped while writing left in the league's files, the
// game's changes as well as the manager's, and takes nothing else for one.
#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "manager/core/league_files.h"
#include "manager_fixture.h"

#include "hostile_folders.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Killed {};

// A league of one division of two teams, every file in a scratch folder.
struct LeagueInFolder {
    TempDir dir{"mgr_league_repairs"};
    std::string path = dir.path("league.vud");
    League league;
    LeagueInFolder() {
        league.LeagueName = "L";
        league.NumTeams = 2;
        league.NumDivisions = 1;
        league.DivisionName[1] = "East";
        league.TeamsInDivision[1] = 2;
        league.MaxDressed = 40;
        for (int r : {1, 2}) {
            LeagueTeam& row = league.Teams[DivisionRow(1, r)];
            row.City = "City" + std::to_string(r);
            row.TeamFile = dir.file("team" + std::to_string(r) + ".tm", "team");
            row.StatFile = dir.file("team" + std::to_string(r) + ".sts", "old stats");
        }
        EXPECT_TRUE(WriteLeagueFile(path, league, LeagueRows::ByDivision, nullptr));
    }
};

} // namespace

// The journal that made the manager say "cannot create std::vector larger than max_size()":
// set aside and told, and the league loaded.
TEST(LeagueRepairs, AJournalThatStoppedTheLoadIsSetAsideAndTheLeagueLoaded) {
    for (const bool oldLayout : {false, true}) {
        SCOPED_TRACE(oldLayout ? "older layout" : "league file");
        const LeagueInFolder f;
        if (oldLayout) { // the same league in the layout that button reads
            std::string text = "L\r\n 2\r\n 1\r\nEast\r\n 2\r\n 40\r\n 0\r\n";
            for (int r : {1, 2}) {
                const LeagueTeam& row = f.league.Teams[DivisionRow(1, r)];
                text += row.City + "\r\n\r\n" + row.TeamFile + "\r\n" + row.StatFile + "\r\n";
            }
            f.dir.file("league.vud", text);
        }
        const std::string journal = f.dir.file("vud-files.31999-1.journal", CrashingJournalText());
        auto m = NewManager();
        std::string error, repairs;
        ASSERT_TRUE(oldLayout ? LoadLeagueOldFormat(*m, f.path, &error, &repairs)
                              : LoadLeagueNewFormat(*m, f.path, &error, &repairs))
            << error;
        EXPECT_EQ(m->League.NumTeams, 2);
        EXPECT_NE(repairs.find("set aside"), std::string::npos) << repairs;
        EXPECT_EQ(repairs.find("vud-files"), std::string::npos) << repairs;
        EXPECT_EQ(Slurp(journal + ".refused"), CrashingJournalText());
    }
}

// A game of Auto Season killed in the league's folder names both statistics files and the run's
// progress record: the manager takes it as the game does, and finishes it.
TEST(LeagueRepairs, AKilledAutoSeasonGameIsFinishedByTheManager) {
    const LeagueInFolder f;
    const std::string a = f.league.Teams[1].StatFile, b = f.league.Teams[2].StatFile;
    const std::string progress = AutoSeasonProgressPath(f.path);
    SetFileSetStepForTests([](FileSetStep step) {
        if (step == FileSetStep::FirstFileRenamed) throw Killed{};
    });
    EXPECT_THROW(WriteFileSet({{a, "new a"}, {b, "new b"}, {progress, "progress"}}, nullptr),
                 Killed);
    SetFileSetStepForTests(nullptr);
    auto m = NewManager();
    std::string error, repairs;
    ASSERT_TRUE(LoadLeagueNewFormat(*m, f.path, &error, &repairs)) << error;
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(b), "new b");
    EXPECT_EQ(Slurp(progress), "progress");
    EXPECT_EQ(repairs, "A change that a program stopped part-way was finished: \"team1.sts\", "
                       "\"team2.sts\" and \"league.vud.progress\" now hold their new versions.");
}
