/*
 * Tests the season statistics file. WriteZeroSeasonStatsFile writes a blank record for a team,
 * SeasonStatsText formats a SeasonStats, and ParseSeasonStats or ReadSeasonStatsFile read one
 * back. As the tests show, every line ends in CR LF. The file starts with 26 lines of count and
 * totals, then holds for each player a first name, a last name, an ID and 70 figures. A refused
 * file leaves the record it was read into as it was.
 */
#include "common/season_stats_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

std::string FileText(const std::string& path) {
    // Binary mode keeps the CR of every line end, which the tests count.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempPath(const std::string& name) {
    // The process id keeps test runs that happen at the same time from sharing a file.
    return (std::filesystem::temp_directory_path() /
            ("vud-stats-" + std::to_string(getpid()) + "-" + name))
        .string();
}

std::unique_ptr<Team> TeamOf(int players) {
    auto team = std::make_unique<Team>();
    team->NumPlayers = players;
    for (int p = 1; p <= players; ++p) {
        team->Players[p].text(PT::FirstName) = "First" + std::to_string(p);
        team->Players[p].text(PT::LastName) = "Last" + std::to_string(p);
        // IDs run 101, 102 and on, so player 12 has ID 112.
        team->Players[p].text(PT::PlayerId) = std::to_string(100 + p);
    }
    return team;
}

} // namespace

TEST(SeasonStatsFile, ZeroFileOfThirtyPlayers) {
    const std::string path = TempPath("thirty");
    std::string error;
    ASSERT_TRUE(WriteZeroSeasonStatsFile(path, *TeamOf(30), &error)) << error;
    const std::string text = FileText(path);
    // 26 leading lines plus 30 players of 3 + 70 lines each: 26 + 2190 = 2216.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2216);
    // Every line feed has its carriage return.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2216);
    std::string header = " 30\r\n";
    for (int i = 0; i < 25; ++i) header += " 0\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
    // The first entry: names and ID bare, then 70 zeros.
    EXPECT_EQ(text.find("First1\r\nLast1\r\n101\r\n"), header.size());
    SeasonStats stats;
    stats.Stats[31][5] = 7; // an entry past the file's count keeps its figures
    ASSERT_TRUE(ReadSeasonStatsFile(path, stats, &error)) << error;
    EXPECT_EQ(stats.NumPlayers, 30);
    // Names[player][2] is the last name and Names[player][3] the ID, with figures likewise indexed
    // from 1 up to 70.
    EXPECT_EQ(stats.Names[30][2], "Last30");
    EXPECT_EQ(stats.Names[12][3], "112");
    EXPECT_EQ(stats.Stats[30][70], 0);
    EXPECT_EQ(stats.Stats[31][5], 7);
    // A successful read records the path; a refused one leaves FileName empty, as the bad-file
    // test checks.
    EXPECT_EQ(stats.FileName, path);
    std::filesystem::remove(path);
}

TEST(SeasonStatsFile, TeamWithoutPlayersGives26LinesOfZero) {
    const std::string path = TempPath("empty");
    ASSERT_TRUE(WriteZeroSeasonStatsFile(path, *TeamOf(0), nullptr));
    std::string expected;
    for (int i = 0; i < 26; ++i) expected += " 0\r\n";
    EXPECT_EQ(FileText(path), expected);
    std::filesystem::remove(path);
}

TEST(SeasonStatsFile, TheGamesLayoutSavesEmptyReservedLinesAndReadsBack) {
    SeasonStats stats;
    stats.NumPlayers = 2;
    stats.Totals[SeasonTotal::Wins] = 3;
    stats.Totals[SeasonTotal::PossessionSeconds] = 100000; // beyond 16 bits
    stats.Names[1] = {"", "Ann", "Bell", "12"};
    stats.Names[2] = {"", "Cy", "Dow", ""};
    stats.Stats[1][7] = 1234;
    stats.Stats[2][8] = -3;
    const std::string text = SeasonStatsText(stats, ReservedLines::Empty);
    // After the possession total and one zero line come five empty reserved lines, then the first
    // entry's names and ID.
    EXPECT_NE(text.find(" 100000\r\n 0\r\n\r\n\r\n\r\n\r\n\r\nAnn\r\nBell\r\n12\r\n"),
              std::string::npos);
    SeasonStats read;
    std::string error;
    ASSERT_TRUE(ParseSeasonStats(text, read, &error, "team.sts")) << error;
    EXPECT_EQ(read.NumPlayers, 2);
    EXPECT_EQ(read.Totals, stats.Totals);
    EXPECT_EQ(read.Names[1], stats.Names[1]);
    EXPECT_EQ(read.Names[2], stats.Names[2]); // an empty ID stays empty
    EXPECT_EQ(read.Stats[1][7], 1234);
    EXPECT_EQ(read.Stats[2][8], -3);
    // Writing out what was read gives the same text back.
    EXPECT_EQ(SeasonStatsText(read, ReservedLines::Empty), text);
}

TEST(SeasonStatsFile, LargeSeasonSumsSaveAndReadBackExactly) {
    // Beyond the 24 bits of a single's mantissa and beyond its seven printed digits.
    SeasonStats stats;
    stats.NumPlayers = 1;
    stats.Names[1] = {"", "Ann", "Bell", "12"};
    stats.Totals[SeasonTotal::PossessionSeconds] = 16777217;
    stats.Totals[SeasonTotal::OppPossessionSeconds] = -2147483647;
    stats.Stats[1][3] = 123456789;
    const std::string text = SeasonStatsText(stats, ReservedLines::Empty);
    // 16777217 is 2^24 + 1, which a single cannot hold, yet it comes out exact; a negative value
    // has no leading blank.
    EXPECT_NE(text.find(" 16777217\r\n-2147483647\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 123456789\r\n"), std::string::npos);
    SeasonStats read;
    std::string error;
    ASSERT_TRUE(ParseSeasonStats(text, read, &error, "team.sts")) << error;
    EXPECT_EQ(read.Totals, stats.Totals);
    EXPECT_EQ(read.Stats[1][3], 123456789);
}

TEST(SeasonStatsFile, ABadFileIsRefusedAndLeavesTheRecordAsItWas) {
    SeasonStats good;
    good.NumPlayers = 1;
    good.Names[1] = {"", "Ann", "Bell", "12"};
    const std::string text = SeasonStatsText(good, ReservedLines::Zero);
    auto replaceLine = [&](int line, const std::string& with) {
        std::string t = text;
        std::size_t pos = 0;
        for (int i = 1; i < line; ++i) pos = t.find("\r\n", pos) + 2;
        t.replace(pos, t.find("\r\n", pos) - pos, with);
        return t;
    };
    const std::string cases[] = {
        text.substr(0, text.size() - 10), // ends early
        replaceLine(1, " 73"),            // more players than a roster holds
        replaceLine(2, " 40000"),         // a 16-bit total out of range
        replaceLine(40, "many"),          // a text where a figure belongs
        replaceLine(41, " 2.5"),          // not a whole number
        "",
    };
    for (const std::string& bad : cases) {
        // The record is prefilled so the test can see that a refused parse leaves it untouched.
        SeasonStats stats;
        stats.NumPlayers = 5;
        stats.Names[1][2] = "Keep";
        std::string error;
        EXPECT_FALSE(ParseSeasonStats(bad, stats, &error, "bad.sts"));
        EXPECT_NE(error.find("bad.sts"), std::string::npos);
        EXPECT_EQ(stats.NumPlayers, 5);
        EXPECT_EQ(stats.Names[1][2], "Keep");
        EXPECT_TRUE(stats.FileName.empty());
    }
    SeasonStats stats;
    std::string error;
    // A missing file is refused too, and the error still names the file.
    EXPECT_FALSE(ReadSeasonStatsFile("/nonexistent/team.sts", stats, &error));
    EXPECT_NE(error.find("team.sts"), std::string::npos);
}

TEST(SeasonStatsFile, ANameThatWouldSplitItsLineIsRefusedAndThePreviousFileKept) {
    const std::string path = TempPath("comma");
    ASSERT_TRUE(WriteZeroSeasonStatsFile(path, *TeamOf(2), nullptr));
    const std::string before = FileText(path);
    for (const char* name : {"Smith, Jr", "Two\nLines"}) {
        auto team = TeamOf(3);
        team->Players[2].text(PT::LastName) = name;
        std::string error;
        // Each name is refused and the error names player 2, while the two-player file written
        // before stays byte for byte.
        EXPECT_FALSE(WriteZeroSeasonStatsFile(path, *team, &error));
        EXPECT_NE(error.find("player 2"), std::string::npos) << error;
        EXPECT_EQ(FileText(path), before);
    }
    std::filesystem::remove(path);
}
