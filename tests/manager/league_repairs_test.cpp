// Loading a league repairs what a program stopped while writing left in the league's files, the
// game's changes as well as the manager's, and takes nothing else for one.
#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "manager/core/league_files.h"
#include "manager_fixture.h"

#include "hostile_folders.h"

#include <filesystem>
#include <optional>
#include <tuple>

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
    // The first statistics file was renamed before the kill; the rest is finished now. The
    // league names its files by whole paths, and so does the text; the record by its name.
    EXPECT_EQ(repairs, "A change that a program stopped part-way was finished: \"" + b +
                           "\" and \"league.vud.progress\" were given their new versions.");
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}

// A backup copy of the league beside it, loaded first (in either layout): the copy finishes the
// part of the change that lies in its own files, and the part in the record of the league that
// made it waits for that league, told by name; once that league is loaded, every file of the
// change holds its new version and nothing of it remains.
TEST(LeagueRepairs, AChangeOfTheLeagueWaitsWhileItsCopyIsLoadedFirst) {
    for (const bool oldLayout : {false, true}) {
        SCOPED_TRACE(oldLayout ? "older layout" : "league file");
        const LeagueWithCopy f;
        if (oldLayout) { // the copy in the layout that button reads, the same rows
            std::string text = "L\r\n 2\r\n 1\r\nEast\r\n 2\r\n 40\r\n 0\r\n";
            for (const auto& [city, team, stats] :
                 {std::tuple{"City1", "a.tm", f.a}, std::tuple{"City2", "b.tm", f.b}})
                text += std::string(city) + "\r\n\r\n" + f.dir.path(team) + "\r\n" + stats + "\r\n";
            f.dir.file("league-copy.vud", text);
        }
        // What the copy leaves: "b.sts" finished, its temporary file gone, the rest as it was.
        auto expected = FolderSnapshot(f.dir.dir);
        std::erase_if(expected,
                      [](const auto& entry) { return entry.first.starts_with("b.sts."); });
        expected["b.sts"] = "file new b";
        auto m = NewManager();
        std::string error, repairs;
        ASSERT_TRUE(oldLayout ? LoadLeagueOldFormat(*m, f.copy, &error, &repairs)
                              : LoadLeagueNewFormat(*m, f.copy, &error, &repairs))
            << error;
        EXPECT_EQ(repairs, "A change that a program stopped part-way was finished: \"" + f.b +
                               "\" was given its new version.\r\nA change that a program stopped "
                               "part-way also changes \"league.vud.progress\", which this league "
                               "does not name: that part waits for the league \"league.vud\" to "
                               "be opened.");
        EXPECT_EQ(FolderSnapshot(f.dir.dir), expected);
        ASSERT_TRUE(LoadLeagueNewFormat(*m, f.path, &error, &repairs)) << error;
        EXPECT_EQ(repairs, "A change that a program stopped part-way was finished: "
                           "\"league.vud.progress\" was given its new version.");
        f.ExpectFinished();
    }
}

// Another program still writing the league's files (its journal locked): the manager waits a
// moment, then does not load the league and says why; once that program is gone, it loads.
TEST(LeagueRepairs, ALeagueAnotherProgramIsWritingIsNotLoaded) {
    const LeagueWithCopy f;
    auto m = NewManager();
    m->League.LeagueName = "before";
    std::string error, repairs;
    {
        std::optional<OpenFile> journal;
        for (const std::string& name : ChangeLeftovers(f.dir.dir))
            if (name.ends_with(".journal")) journal = OpenRegularFile(f.dir.path(name));
        ASSERT_TRUE(journal && journal->lock());
        EXPECT_FALSE(LoadLeagueNewFormat(*m, f.path, &error, &repairs));
        EXPECT_EQ(error.find("Another program is writing \"" + f.a + "\", \"" + f.b +
                             "\" and \"league.vud.progress\" now, so the league is not opened"),
                  0u)
            << error;
        EXPECT_EQ(m->League.LeagueName, "before");
    }
    ASSERT_TRUE(LoadLeagueNewFormat(*m, f.path, &error, &repairs)) << error;
    EXPECT_EQ(repairs, "A change that a program stopped part-way was finished: \"" + f.b +
                           "\" and \"league.vud.progress\" were given their new versions.");
    f.ExpectFinished();
}
