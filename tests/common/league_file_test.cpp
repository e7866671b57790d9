/*
 * Tests reading, writing and recognising league files. ReadLeagueFile loads the team rows as one
 * list numbered from 1, ReadLeagueFileByDivision puts them in a grid addressed by DivisionRow, and
 * FormatLeagueFile or WriteLeagueFile turns either form back into text. A read that fails leaves
 * the League as it was and reports SeasonReadFailure, with a detail naming the file and the
 * reason; a write that fails leaves the old file. LeagueFileLayout and WholeLeagueFile tell which
 * row layout a file holds, and WholeLeagueFile also rejects a file with more after the league than
 * a file's end may hold.
 */
#include "common/league_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Path of a fixture in the common fixture folder.
std::string Fixture(const std::string& name) {
    return FixturePath("common", name);
}

// A league file of n teams and no divisions, as lines.
std::string FlatLeague(int teams, int rowsWritten) {
    // The header is the name, the team count, zero divisions (so no division name or count lines
    // follow), 40 dressed and 10 imports. Each row is then eight lines, the fifth an empty logo.
    // Writing fewer or more rows than teams gives a file cut short or one with rows left over;
    // FlatLeague(3, 3) makes 5 + 3 × 8 = 29 lines.
    std::string text = "Big League\r\n " + std::to_string(teams) + "\r\n 0\r\n 40\r\n 10\r\n";
    for (int t = 1; t <= rowsWritten; ++t) {
        const std::string n = std::to_string(t);
        text += "Town" + n + "\r\nNick\r\nt" + n + ".txt\r\ns" + n + ".txt\r\n\r\n1\r\n2\r\n18\r\n";
    }
    return text;
}

} // namespace

// Rows are numbered 1..NumTeams in file order whatever their division, so Teams[5] is division 2's
// first row when division 1 holds 4.
TEST(LeagueFile, GameReadsTheRowsAsOneList) {
    auto league = std::make_unique<League>();
    std::string error;
    ASSERT_TRUE(ReadLeagueFile(Fixture("league_two_divisions.vud"), *league, &error)) << error;
    EXPECT_EQ(league->LeagueName, "Prairie Football League");
    EXPECT_EQ(league->NumTeams, 8);
    EXPECT_EQ(league->NumDivisions, 2);
    EXPECT_EQ(league->DivisionName[2], "West");
    EXPECT_EQ(league->TeamsInDivision[1], 4);
    EXPECT_EQ(league->MaxDressed, 46);
    EXPECT_EQ(league->MaxImports, 20);
    EXPECT_EQ(league->Teams[5].City, "City5"); // division 2's first row
    EXPECT_EQ(league->Teams[5].Color1, "14 yellow");
    EXPECT_EQ(league->Teams[3].LogoFile, "");
    EXPECT_EQ(league->Teams[8].Games, "18");
}

TEST(LeagueFile, WritersGiveBackTheFileByteForByte) {
    const std::string original = Slurp(Fixture("league_two_divisions.vud"));
    auto list = std::make_unique<League>();
    ASSERT_TRUE(ReadLeagueFile(Fixture("league_two_divisions.vud"), *list, nullptr));
    EXPECT_EQ(FormatLeagueFile(*list, LeagueRows::List), original);

    auto byDivision = std::make_unique<League>();
    std::string error;
    ASSERT_TRUE(ReadLeagueFileByDivision(Fixture("league_two_divisions.vud"), *byDivision, &error))
        << error;
    EXPECT_EQ(byDivision->Teams[DivisionRow(2, 1)].City, "City5");
    EXPECT_EQ(byDivision->Teams[5].City, ""); // division 1 holds rows 1..8 of the grid
    EXPECT_EQ(FormatLeagueFile(*byDivision, LeagueRows::ByDivision), original);
    // The 73 lines are nine header lines (name, teams, divisions, a name and a count for each of 2
    // divisions, dressed, imports) plus 8 rows of 8 lines: 9 + 64.
    EXPECT_EQ(CountLines(original), 73);
}

TEST(LeagueFile, ZeroDivisionsHaveNoDivisionLines) {
    TempDir tmp("vud_league_zero");
    auto league = std::make_unique<League>();
    std::string error;
    ASSERT_TRUE(ReadLeagueFile(tmp.file("flat.vud", FlatLeague(3, 3)), *league, &error));
    EXPECT_EQ(league->NumDivisions, 0);
    EXPECT_EQ(league->MaxDressed, 40);
    EXPECT_EQ(league->MaxImports, 10);
    EXPECT_EQ(league->Teams[3].TeamFile, "t3.txt");
    // The manager writes the rows of its divisions only: none here.
    const std::string written = FormatLeagueFile(*league, LeagueRows::ByDivision);
    // Only the five header lines remain, though three rows were read.
    EXPECT_EQ(written, "Big League\r\n 3\r\n 0\r\n 40\r\n 10\r\n");
}

TEST(LeagueFile, TwentyFourTeamsReadAndTwentyFiveFail) {
    TempDir tmp("vud_league_limit");
    auto league = std::make_unique<League>();
    // 24 is the most teams a file may hold. The failing read of 25 goes into the same League, so
    // NumTeams staying 24 shows that a failed read keeps what the earlier read loaded.
    ASSERT_TRUE(ReadLeagueFile(tmp.file("24.vud", FlatLeague(24, 24)), *league, nullptr));
    EXPECT_EQ(league->NumTeams, 24);
    EXPECT_EQ(league->Teams[24].City, "Town24");
    std::string error, detail;
    EXPECT_FALSE(ReadLeagueFile(tmp.file("25.vud", FlatLeague(25, 25)), *league, &error, &detail));
    EXPECT_EQ(error, SeasonReadFailure);
    EXPECT_NE(detail.find("holds 25 teams"), std::string::npos) << detail;
    EXPECT_EQ(league->NumTeams, 24);
}

TEST(LeagueFile, ShorterTeamCountReadsOnlyTheFirstRowsAndKeepsTheRest) {
    TempDir tmp("vud_league_short_count");
    auto league = std::make_unique<League>();
    league->Teams[4].City = "Earlier";
    // Six rows are written but the count says 3: the reader stops after the third row without
    // complaint, and row 4 keeps the city set before the read.
    ASSERT_TRUE(ReadLeagueFile(tmp.file("l.vud", FlatLeague(3, 6)), *league, nullptr));
    EXPECT_EQ(league->NumTeams, 3);
    EXPECT_EQ(league->Teams[3].City, "Town3");
    EXPECT_EQ(league->Teams[4].City, "Earlier");
}

TEST(LeagueFile, BadFilesKeepThePreviousSeason) {
    TempDir tmp("vud_league_bad");
    const std::string good = Slurp(Fixture("league_two_divisions.vud"));
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // short_rows.vud drops the last 10 bytes, inside the final row, so only the tail of its
    // message is matched, not a line number.
    const struct {
        const char* name;
        std::string content;
        const char* words;
    } cases[] = {
        {"empty.vud", "", "is empty"},
        {"header_only.vud", "Name\r\n", "ends at line 1, before its last item"},
        {"short_rows.vud", good.substr(0, good.size() - 10), ", before its last item"},
        {"count_text.vud", replaced("\r\n 8\r\n", "\r\neight\r\n"), "\"eight\" where a number"},
        {"count_16bit.vud", replaced("\r\n 8\r\n", "\r\n 40000\r\n"), "out of range (line 2)"},
        {"five_divisions.vud", replaced("\r\n 2\r\nEast", "\r\n 5\r\nEast"), "holds 5 divisions"},
        {"negative_teams.vud", replaced("\r\n 8\r\n", "\r\n-1\r\n"), "holds -1 teams"},
        {"dressed_text.vud", replaced("\r\n 46\r\n", "\r\nall\r\n"), "\"all\" where a number"},
        {"negative_divisions.vud", replaced("\r\n 2\r\nEast", "\r\n-1\r\nEast"),
         "holds -1 divisions"},
        {"nine_in_division.vud", replaced("West\r\n 4", "West\r\n 9"),
         "holds 9 teams in division 2"},
        {"negative_in_division.vud", replaced("West\r\n 4", "West\r\n-1"),
         "holds -1 teams in division 2"},
        {"dressed_73.vud", replaced("\r\n 46\r\n", "\r\n 73\r\n"), "dresses 73 players"},
    };
    // Each case starts from a League holding marker values, so the checks after the failed read
    // can see that none of them changed.
    for (const auto& c : cases) {
        auto league = std::make_unique<League>();
        league->LeagueName = "Previous";
        league->NumTeams = 1;
        league->Teams[1].City = "Old Town";
        std::string error, detail;
        const std::string path = tmp.file(c.name, c.content);
        EXPECT_FALSE(ReadLeagueFile(path, *league, &error, &detail)) << c.name;
        EXPECT_EQ(error, SeasonReadFailure);
        EXPECT_NE(detail.find(path), std::string::npos) << detail;
        EXPECT_NE(detail.find(c.words), std::string::npos) << c.name << ": " << detail;
        EXPECT_EQ(league->LeagueName, "Previous");
        EXPECT_EQ(league->NumTeams, 1);
        EXPECT_EQ(league->Teams[1].City, "Old Town");
    }
    // A missing file gives the prompt to select a season as its error, not SeasonReadFailure.
    auto league = std::make_unique<League>();
    std::string error;
    EXPECT_FALSE(ReadLeagueFile((tmp.dir / "missing.vud").string(), *league, &error));
    EXPECT_EQ(error, "You must select a season.  The season files have a VUD file extension (e.g. "
                     "2001.VUD)");
}

TEST(LeagueFile, ManagerLimitsAndTheOlderLayout) {
    TempDir tmp("vud_league_manager");
    const std::string good = Slurp(Fixture("league_two_divisions.vud"));
    std::string nine = good;
    nine.replace(nine.find("West\r\n 4"), 8, "West\r\n 9");
    auto league = std::make_unique<League>();
    std::string error;
    EXPECT_FALSE(ReadLeagueFileByDivision(tmp.file("nine.vud", nine), *league, &error));
    EXPECT_NE(error.find("holds 9 teams in division 2"), std::string::npos) << error;
    // A fresh League keeps NumDivisions at 0 after the rejected read.
    EXPECT_EQ(league->NumDivisions, 0);

    // The older layout: 4 texts a row; the logo, colours and games of the rows stay.
    const std::string old = "Old League\r\n 3\r\n 1\r\nOnly\r\n 3\r\n 40\r\n 12\r\n"
                            "A\r\nAa\r\na.txt\r\nas.txt\r\nB\r\nBb\r\nb.txt\r\nbs."
                            "txt\r\nC\r\nCc\r\nc.txt\r\ncs.txt\r\n";
    // Seven header lines (name, 3 teams, 1 division, its name and count, dressed, imports) plus
    // three rows of four lines: 7 + 12 = 19.
    EXPECT_EQ(CountLines(old), 19);
    league->Teams[DivisionRow(1, 2)].LogoFile = "kept.jpg";
    // The trailing 4 reads four texts a row. The logo set before the read survives because rows of
    // this layout carry none.
    ASSERT_TRUE(ReadLeagueFileByDivision(tmp.file("old.txt", old), *league, &error, 4)) << error;
    EXPECT_EQ(league->Teams[DivisionRow(1, 2)].City, "B");
    EXPECT_EQ(league->Teams[DivisionRow(1, 2)].LogoFile, "kept.jpg");
    EXPECT_EQ(league->Teams[DivisionRow(1, 3)].StatFile, "cs.txt");
}

TEST(LeagueFile, WriterRefusesWhatItCannotWriteAndKeepsTheOldFile) {
    TempDir tmp("vud_league_write");
    const std::string path = tmp.file("l.vud", "previous\r\n");
    auto league = std::make_unique<League>();
    league->LeagueName = "L";
    league->NumDivisions = 1;
    league->TeamsInDivision[1] = 2;
    league->Teams[1].City = "Comma, Town";
    std::string error;
    // A city holding a comma would split into two items when read back, so the writer refuses it
    // and names the text.
    EXPECT_FALSE(WriteLeagueFile(path, *league, LeagueRows::List, &error));
    EXPECT_NE(error.find("Comma, Town"), std::string::npos) << error;
    league->Teams[1].City = "Town";
    league->TeamsInDivision[1] = 9;
    EXPECT_FALSE(WriteLeagueFile(path, *league, LeagueRows::ByDivision, &error));
    league->TeamsInDivision[1] = 2;
    league->NumDivisions = 5;
    EXPECT_FALSE(WriteLeagueFile(path, *league, LeagueRows::ByDivision, &error));
    // After the comma, nine teams in a division and five divisions are each refused, the file
    // still holds its old text.
    EXPECT_EQ(Slurp(path), "previous\r\n");
    league->NumDivisions = 1;
    league->NumTeams = 10; // written as held, with the 2 rows the division holds
    ASSERT_TRUE(WriteLeagueFile(path, *league, LeagueRows::List, &error)) << error;
    const std::string text = Slurp(path);
    // Five header lines, the division's name and count, and 2 rows of 8 lines. NumTeams is written
    // as 10, but only the rows TeamsInDivision counts follow it.
    EXPECT_EQ(CountLines(text), 5 + 2 + 16);
    EXPECT_EQ(text.substr(0, 12), "L\r\n 10\r\n 1\r\n");
}

// The layout a file reads whole in, as the loads take it, and as a writer that replaces only a
// league takes it: no more may follow the league than a file's end holds (blank lines, a Ctrl-Z,
// a NUL, one line of anything else); a longer file whose first items read as a league, such as a
// saved game or a schedule, is none.
TEST(LeagueFile, TheLayoutAFileReadsWholeInIsTold) {
    const TempDir dir("league_layout");
    const std::string newer = Slurp(FixturePath("manager", "league_2x4.vud"));
    const std::string older = Slurp(FixturePath("manager", "old_1x3.lg"));
    ASSERT_FALSE(newer.empty());
    ASSERT_FALSE(older.empty());
    struct Case {
        const char* name;
        std::string text;
        LeagueLayout layout;
        LeagueLayout whole; // WholeLeagueFile
    };
    const Case cases[] = {
        {"new.vud", newer, LeagueLayout::New, LeagueLayout::New},
        {"new-blank-lines.vud", newer + "\r\n\r\n", LeagueLayout::New, LeagueLayout::New},
        // What a file's end may hold after the teams, as the loads pass over it: a line, the
        // Ctrl-Z of DOS editors, a NUL. More lines are another file's.
        {"new-and-a-line.vud", newer + "more\r\n", LeagueLayout::New, LeagueLayout::New},
        {"new-ctrl-z.vud", newer + "\x1a", LeagueLayout::New, LeagueLayout::New},
        {"new-nul.vud", newer + std::string(1, '\0'), LeagueLayout::New, LeagueLayout::New},
        {"new-and-more.vud", newer + "more\r\nand more\r\n", LeagueLayout::New,
         LeagueLayout::Neither},
        {"old.lg", older, LeagueLayout::Older, LeagueLayout::Older},
        {"old-blank-lines.lg", older + "\r\n\r\n", LeagueLayout::Older, LeagueLayout::Older},
        // Cut short, a file of the new layout still reads 4 texts a row, with items left over.
        {"cut.vud", newer.substr(0, newer.size() - 12), LeagueLayout::Neither,
         LeagueLayout::Neither},
        {"old-and-a-line.lg", older + "more, and a comma\r\n", LeagueLayout::Older,
         LeagueLayout::Older},
        {"old-ctrl-z.lg", older + "\x1a", LeagueLayout::Older, LeagueLayout::Older},
        {"old-nul.lg", older + std::string(1, '\0') + "\r\n", LeagueLayout::Older,
         LeagueLayout::Older},
        {"old-and-more.lg", older + "more\r\nand more\r\n", LeagueLayout::Neither,
         LeagueLayout::Neither},
        {"no-rows.vud", "Empty\r\n 0\r\n 1\r\nOnly\r\n 0\r\n 40\r\n 10\r\n", LeagueLayout::Both,
         LeagueLayout::Both},
        {"text.vud", "not a league", LeagueLayout::Neither, LeagueLayout::Neither},
        // A statistics file's first lines read as a league of no division, with more after them.
        {"zero.sts",
         [] {
             std::string text;
             // 26 lines of " 0": name, zero teams, zero divisions, dressed and imports take five,
             // and the 21 lines after them are more than a file's end may hold.
             for (int line = 1; line <= 26; ++line) text += " 0\r\n";
             return text;
         }(),
         LeagueLayout::Neither, LeagueLayout::Neither},
        {"empty.vud", "", LeagueLayout::Neither, LeagueLayout::Neither},
    };
    // Each case is written to the folder and checked by both readers. The two results differ only
    // for new-and-more.vud, where two more lines follow the teams.
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name, c.text);
        EXPECT_EQ(LeagueFileLayout(path), c.layout) << c.name;
        EXPECT_EQ(WholeLeagueFile(path).Layout, c.whole) << c.name;
    }
    EXPECT_EQ(LeagueFileLayout(dir.path("missing.vud")), LeagueLayout::Neither);
    EXPECT_EQ(WholeLeagueFile(dir.path("missing.vud")).Layout, LeagueLayout::Neither);
    // WholeLeagueFile also returns the league's name, and it still reads it when a Ctrl-Z ends the
    // file.
    EXPECT_EQ(WholeLeagueFile(dir.path("old.lg")).LeagueName, "Old League");
    EXPECT_EQ(WholeLeagueFile(dir.path("old-ctrl-z.lg")).LeagueName, "Old League");
}
