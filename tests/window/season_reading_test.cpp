// The season read at start-up and by Select Season, beside what a folder passed on may hold.
#include "game/window/core/season_reading.h"

#include "common/league.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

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
    for (const std::string& path :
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

// A backup copy of the league beside it, opened first: the copy finishes the part of the change
// its league made that lies in its files, and the rest (the progress record, the journal) waits;
// once the league that made it is opened, every file of the change holds its new version and
// nothing of it remains.
TEST(SeasonReading, AChangeOfTheLeagueIsFinishedInACopyOpenedFirstAndByItsLeague) {
    const LeagueWithCopy f;
    League league;
    const SeasonReading copy = ReadSeason(f.copy, league);
    EXPECT_TRUE(copy.read);
    EXPECT_EQ(copy.repairs, f.CopyFinishesItsPart());
    EXPECT_EQ(Slurp(f.b), "new b");
    EXPECT_EQ(Slurp(f.progress), "old progress");
    EXPECT_EQ(ChangeLeftovers(f.dir.dir).size(), 2u); // the journal and the record's new version
    const SeasonReading own = ReadSeason(f.path, league);
    EXPECT_TRUE(own.read);
    EXPECT_EQ(own.repairs, LeagueWithCopy::FinishedAfterTheCopy());
    f.ExpectFinished();
    EXPECT_EQ(ReadSeason(f.copy, league).repairs, "");
}

// A row of one league naming a file in another league's folder: the change a killed program
// made of the first league's files has a copy of its journal in each folder. Opening the other
// league finishes the shared file and leaves the rest, naming the league that made the change;
// opening its own finishes the rest and removes both copies of the journal.
TEST(SeasonReading, AChangeNamingAFileOfAnotherLeaguesFolderIsFinishedByItsOwnLeague) {
    const TempDir mine("vud_league_mine"), theirs("vud_league_theirs");
    const std::string shared = theirs.file("x.sts", "old x");
    const std::string a = mine.file("a.sts", "old a");
    const std::string progress = mine.file("mine.vud.progress", "old progress");
    WriteLeague(mine.path("mine.vud"),
                {{mine.file("a.tm", "team a"), a}, {theirs.file("x.tm", "team x"), shared}});
    WriteLeague(theirs.path("theirs.vud"),
                {{theirs.path("x.tm"), shared},
                 {theirs.file("y.tm", "team y"), theirs.file("y.sts", "old y")}});
    WriteKilledAt(FileSetStep::FirstFileRenamed,
                  {{a, "new a"}, {shared, "new x"}, {progress, "new progress"}});
    ASSERT_EQ(ChangeLeftovers(theirs.dir).size(), 2u); // a journal and x's temporary file
    const auto mineBefore = FolderSnapshot(mine.dir);
    League league;
    const SeasonReading other = ReadSeason(theirs.path("theirs.vud"), league);
    EXPECT_TRUE(other.read);
    const std::string minePath = fs::canonical(mine.dir).string();
    EXPECT_EQ(other.repairs, "A change that a program stopped part-way was finished: \"" + shared +
                                 "\" was given its new version.\r\nA change that a program "
                                 "stopped part-way also changes \"" +
                                 minePath +
                                 "/mine.vud.progress\", which this league does not name: that "
                                 "part waits for the league \"" +
                                 minePath + "/mine.vud\" to be opened.");
    EXPECT_EQ(Slurp(shared), "new x");
    EXPECT_EQ(ChangeLeftovers(theirs.dir).size(), 1u); // the journal's copy
    EXPECT_EQ(FolderSnapshot(mine.dir), mineBefore);

    const SeasonReading own = ReadSeason(mine.path("mine.vud"), league);
    EXPECT_EQ(own.repairs, "A change that a program stopped part-way was finished: "
                           "\"mine.vud.progress\" was given its new version.");
    EXPECT_EQ(Slurp(shared), "new x");
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(progress), "new progress");
    EXPECT_TRUE(ChangeLeftovers(theirs.dir).empty());
    EXPECT_TRUE(ChangeLeftovers(mine.dir).empty());
}

// A league saved with a Number of Teams below its division's count ("Save the league anyway?"):
// a transfer killed between row 1 and row 3, which the game's list of 2 rows does not hold, is
// finished by the game as by the manager, and the player ends on one team.
TEST(SeasonReading, AKilledTransferBeyondNumTeamsIsFinishedByTheGame) {
    const TempDir dir("vud_season_numteams");
    const std::string a = dir.file("a.tm", "old a"), c = dir.file("c.tm", "old c");
    WriteLeague(dir.path("league.vud"),
                {{a, dir.file("a.sts", "a")},
                 {dir.file("b.tm", "b"), dir.file("b.sts", "b")},
                 {c, dir.file("c.sts", "c")}},
                2);
    WriteKilledAt(FileSetStep::FirstFileRenamed, {{c, "new c"}, {a, "new a"}});
    League league;
    const SeasonReading reading = ReadSeason(dir.path("league.vud"), league);
    ASSERT_TRUE(reading.read);
    EXPECT_EQ(league.NumTeams, 2);
    EXPECT_EQ(reading.repairs, "A change that a program stopped part-way was finished: \"" + a +
                                   "\" was given its new version.");
    EXPECT_EQ(Slurp(a), "new a");
    EXPECT_EQ(Slurp(c), "new c");
    EXPECT_TRUE(ChangeLeftovers(dir.dir).empty());
}

// Another program still writing the season's files (its journal locked): the game waits a
// moment, then does not read the season and says why; once that program is gone, the season is
// read and the change it left finished.
TEST(SeasonReading, ASeasonAnotherProgramIsWritingIsNotRead) {
    const LeagueWithCopy f;
    League league;
    league.NumTeams = 5;
    {
        std::optional<OpenFile> journal;
        for (const std::string& name : ChangeLeftovers(f.dir.dir))
            if (name.ends_with(".journal")) journal = OpenRegularFile(f.dir.path(name));
        ASSERT_TRUE(journal && journal->lock());
        const auto before = FolderSnapshot(f.dir.dir);
        const SeasonReading reading = ReadSeason(f.path, league);
        EXPECT_FALSE(reading.read);
        EXPECT_EQ(reading.why.find("Another program is writing \"" + f.a + "\", \"" + f.b +
                                   "\" and \"league.vud.progress\" now, so the league is not "
                                   "opened"),
                  0u)
            << reading.why;
        EXPECT_EQ(league.NumTeams, 5);
        EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
    }
    const SeasonReading reading = ReadSeason(f.path, league);
    EXPECT_TRUE(reading.read);
    EXPECT_EQ(reading.repairs, f.Finished());
    f.ExpectFinished();
}
