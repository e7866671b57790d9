/*
 * Tests loading and saving one team's season statistics file through a Game built by
 * GameWithStatFiles. screen.StatsTeam picks the 1-based team whose StatFile is read into
 * g->season, and saving writes g->season back to season.FileName. A round trip must give back
 * every line except the five reserved ones, which come back empty. A shorter file loaded after a
 * longer one saves only its own entries. A failed load, a team outside the league or a record that
 * cannot be a file leaves both the loaded record and the files on disk as they were.
 */
#include "game/stats/season_file.h"

#include "common/text_file.h"

#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

// The lines of a file, without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits only at CR LF, and text after the last CR LF is dropped: "a\r\nb\r\n" gives {"a",
    // "b"}, while "a\r\nb" gives only {"a"}.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

TEST(SeasonFile, LoadsTheChosenTeamAndSavesItBackUnchanged) {
    TempDir dir("vud-season-file-roundtrip");
    const std::string original = Slurp(FixturePath("stats", "two_players.sts"));
    auto g =
        GameWithStatFiles({dir.file("a.sts", "not a season file"), dir.file("b.sts", original)});
    // Team 2 selects b.sts, the second file, so the unreadable a.sts is never parsed.
    g->screen.StatsTeam = 2;
    std::string error;
    ASSERT_TRUE(LoadTeamStatFile(*g, &error)) << error;
    EXPECT_EQ(g->season.NumPlayers, 2);
    EXPECT_EQ(g->season.Totals[SeasonTotal::Wins], 3);
    EXPECT_EQ(g->season.Totals[SeasonTotal::OppPossessionSeconds], 1700);
    EXPECT_EQ(g->season.Names[1][2], "Quarterback");
    EXPECT_EQ(g->season.Names[2][3], "7"); // an ID of digits stays a text
    EXPECT_EQ(g->season.Stats[2][SC::RushingYards], -6);
    // Column 65 is read by its plain index; the round trip below shows that such columns are kept
    // too.
    EXPECT_EQ(g->season.Stats[2][65], 9);
    EXPECT_EQ(g->season.FileName, dir.path("b.sts"));

    ASSERT_TRUE(SaveTeamStatFile(*g, &error)) << error;
    const auto before = Lines(original), after = Lines(Slurp(dir.path("b.sts")));
    // A file is 26 header lines and then 73 lines per entry, so two players give 26 + 146 = 172
    // lines.
    ASSERT_EQ(after.size(), 26u + 73u * 2u);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Indices 21 to 25 are the file's reserved header lines, which the save writes empty
        // whatever the fixture held there.
        if (i >= 21 && i <= 25)
            EXPECT_EQ(after[i], "") << "reserved line " << i + 1;
        else
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
}

TEST(SeasonFile, FewerEntriesAfterMoreAreAllThatIsSaved) {
    TempDir dir("vud-season-file-fewer");
    const std::string two = Slurp(FixturePath("stats", "two_players.sts"));
    // The same file cut to its first entry.
    auto lines = Lines(two);
    // The first line holds the entry count, so the cut file declares one entry.
    lines[0] = " 1";
    // Keeps the header and the first entry's 73 lines only.
    lines.resize(26 + 73);
    auto g =
        GameWithStatFiles({dir.file("two.sts", two), dir.file("one.sts", LinesEndedByCrLf(lines))});
    // Loading the two-entry file first fills Names[2], so the later load of the one-entry file can
    // be seen to leave it there.
    g->screen.StatsTeam = 1;
    ASSERT_TRUE(LoadTeamStatFile(*g));
    g->screen.StatsTeam = 2;
    ASSERT_TRUE(LoadTeamStatFile(*g));
    EXPECT_EQ(g->season.NumPlayers, 1);
    EXPECT_EQ(g->season.Names[2][2], "Runner"); // beyond the count, kept but never written
    ASSERT_TRUE(SaveTeamStatFile(*g));
    // Only one entry is written even though a second one is still in the record.
    EXPECT_EQ(CountLines(Slurp(dir.path("one.sts"))), 26 + 73);
}

// A file that fails to load leaves the record as it was; a team outside the league loads and
// saves nothing.
TEST(SeasonFile, FailuresChangeNothing) {
    TempDir dir("vud-season-file-failures");
    const std::string good = Slurp(FixturePath("stats", "two_players.sts"));
    auto lines = Lines(good);
    auto cut = lines;
    // 100 lines are fewer than the 172 that the unchanged count of 2 requires.
    cut.resize(100);
    auto tooMany = lines;
    tooMany[0] = " 73";
    auto notNumber = lines;
    notNumber[40] = "ten";
    auto wideTotal = lines;
    // Index 1 is the first total after the count, and 40000 does not fit in 16 bits.
    wideTotal[1] = " 40000";
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", dir.path("none.sts")},
        {"short", dir.file("short.sts", LinesEndedByCrLf(cut))},
        {"73 players", dir.file("many.sts", LinesEndedByCrLf(tooMany))},
        {"not a number", dir.file("text.sts", LinesEndedByCrLf(notNumber))},
        {"total beyond 16 bits", dir.file("wide.sts", LinesEndedByCrLf(wideTotal))},
    };
    for (const auto& c : cases) {
        // Each case loads the good file first, so a failed load can be checked against a known
        // record.
        auto g = GameWithStatFiles({dir.file("good.sts", good), c.path});
        g->screen.StatsTeam = 1;
        ASSERT_TRUE(LoadTeamStatFile(*g));
        g->screen.StatsTeam = 2;
        std::string error;
        EXPECT_FALSE(LoadTeamStatFile(*g, &error)) << c.what;
        // Every error names the file it came from.
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(g->season.FileName, dir.path("good.sts")) << c.what;
        EXPECT_EQ(g->season.Names[1][2], "Quarterback") << c.what;
        EXPECT_EQ(g->season.Totals[SeasonTotal::Wins], 3) << c.what;
    }
    auto g = GameWithStatFiles({dir.file("good.sts", good)});
    // With one file in the league, team 2 lies beyond it, just as 0 and -1 lie below it.
    for (int team : {0, 2, -1}) {
        g->screen.StatsTeam = team;
        std::string error;
        EXPECT_FALSE(LoadTeamStatFile(*g, &error)) << team;
        EXPECT_FALSE(SaveTeamStatFile(*g, &error)) << team;
        EXPECT_FALSE(error.empty());
    }
    // No failed save has touched the good file.
    EXPECT_EQ(Slurp(dir.path("good.sts")), good);
}

TEST(SeasonFile, AFailedSaveKeepsThePreviousFile) {
    TempDir dir("vud-season-file-save");
    const std::string good = Slurp(FixturePath("stats", "two_players.sts"));
    // The folder does not exist, so the save to team 2's file cannot create it.
    auto g = GameWithStatFiles({dir.file("good.sts", good), dir.path("no/such/folder/x.sts")});
    g->screen.StatsTeam = 1;
    ASSERT_TRUE(LoadTeamStatFile(*g));
    g->screen.StatsTeam = 2;
    std::string error;
    EXPECT_FALSE(SaveTeamStatFile(*g, &error));
    EXPECT_FALSE(error.empty());
    // A record that cannot be a file is never written.
    g->screen.StatsTeam = 1;
    // 73 entries are refused before anything is written, so the loaded file stays byte for byte
    // the same.
    g->season.NumPlayers = 73;
    EXPECT_FALSE(SaveTeamStatFile(*g, &error));
    EXPECT_EQ(Slurp(dir.path("good.sts")), good);
}
