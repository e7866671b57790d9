// The season read at start-up and by Select Season, beside what a folder passed on may hold.
#include "game/window/core/season_reading.h"

#include "common/league.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The journal the game crashed on at every start (a count of 2^62, a valid end line): set aside
// unread, told, and the season read; the next reading has nothing to tell.
TEST(SeasonReading, AJournalThatCrashedTheGameIsSetAsideAndTheSeasonRead) {
    const TempDir dir("vud_season_reading");
    fs::copy_file(fs::path(VUD_DATA) / "sample.vud", dir.path("sample.vud"));
    const std::string journal = dir.file("vud-files.31999-1.journal", CrashingJournalText());
    League league;
    const SeasonReading reading = ReadSeason(dir.path("sample.vud"), league);
    EXPECT_TRUE(reading.read);
    EXPECT_EQ(league.NumTeams, 9);
    EXPECT_NE(reading.repairs.find("In the folder \"" + fs::canonical(dir.dir).string() + "\""),
              std::string::npos)
        << reading.repairs;
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Slurp(journal + ".refused"), CrashingJournalText());
    EXPECT_EQ(ReadSeason(dir.path("sample.vud"), league).repairs, "");
}

TEST(SeasonReading, AFileThatIsNoSeasonIsNotReadAndNothingIsRepaired) {
    const TempDir dir("vud_season_reading_bad");
    const std::string journal = dir.file("vud-files.31999-1.journal", CrashingJournalText());
    League league;
    league.NumTeams = 3;
    const SeasonReading reading = ReadSeason(dir.file("bad.vud", "not a season"), league);
    EXPECT_FALSE(reading.read);
    EXPECT_EQ(reading.repairs, "");
    EXPECT_EQ(league.NumTeams, 3);
    EXPECT_TRUE(fs::exists(journal));
}

// The rule stays (a row's relative path is taken from the working folder); what is new is that
// a season outside it says so as it is chosen, and the sample in the working folder says nothing.
TEST(SeasonReading, ASeasonOutsideTheWorkingFolderSaysWhereItsFilesAreTaken) {
    const TempDir dir("vud_season_folders");
    fs::create_directories(dir.dir / "w3");
    fs::create_directories(dir.dir / "jw" / "season");
    fs::copy_file(fs::path(VUD_DATA) / "sample.vud", dir.dir / "w3" / "sample.vud");
    fs::copy_file(fs::path(VUD_DATA) / "sample.vud", dir.dir / "jw" / "season" / "sample.vud");
    const InFolder in(dir.dir / "w3");
    League league;
    const SeasonReading outside = ReadSeason((dir.dir / "jw/season/sample.vud").string(), league);
    ASSERT_TRUE(outside.read);
    EXPECT_EQ(outside.folders, "The files this league names are taken from the working folder \"" +
                                   fs::canonical(dir.dir / "w3").string() + "\", not from \"" +
                                   fs::canonical(dir.dir / "jw" / "season").string() +
                                   "\", where the league file lies.");
    EXPECT_EQ(league.Teams[1].TeamFile, "quillmoor.tm"); // as written, from the working folder
    for (const std::string path :
         {(dir.dir / "w3" / "sample.vud").string(), std::string("sample.vud")}) {
        const SeasonReading inside = ReadSeason(path, league);
        ASSERT_TRUE(inside.read) << path;
        EXPECT_EQ(inside.folders, "") << path;
    }
    // A season that failed to read tells nothing of its folders.
    const SeasonReading bad = ReadSeason(dir.file("jw/bad.vud", "not a season"), league);
    EXPECT_FALSE(bad.read);
    EXPECT_EQ(bad.folders, "");
}
