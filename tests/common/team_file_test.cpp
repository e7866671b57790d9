/*
 * Tests reading, formatting and writing team files. Each test reads fixtures or temporary files
 * into a heap-allocated Team, then checks its fields, the text FormatTeamFile produces from it, or
 * what ReadTeamFile and WriteTeamFile accept and refuse. A file's line count is 146 plus 122 per
 * player: the texts of all players come first, then all players' numbers, then 144 lineup entries
 * and one last line of four values. The failure tests fill the Team before each read and check
 * that a refused read leaves it exactly as it was.
 */
#include "common/team_file.h"
#include "common/text_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Builds the path of a named fixture under the "common" fixture group.
std::string Fixture(const std::string& name) {
    return FixturePath("common", name);
}

} // namespace

TEST(TeamFile, RoundTripIsByteIdentical) {
    for (const char* name : {"team_two_players.txt", "team_no_players.txt"}) {
        const std::string original = Slurp(Fixture(name));
        auto team = std::make_unique<Team>();
        std::string error;
        ASSERT_TRUE(ReadTeamFile(Fixture(name), *team, &error)) << error;
        const std::string written = FormatTeamFile(*team);
        EXPECT_EQ(written, original) << name;
        // With two players the file has 146 + 244 = 390 lines; with none it has 146.
        EXPECT_EQ(CountLines(written), 146 + 122 * team->NumPlayers);
    }
}

TEST(TeamFile, ReadsEveryPart) {
    auto team = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile(Fixture("team_two_players.txt"), *team, &error)) << error;
    EXPECT_EQ(team->NumPlayers, 2);
    EXPECT_EQ(team->Players[1].text(PT::SummaryLine), "QB with a quick release");
    EXPECT_EQ(team->Players[1].text(PT::Position3), "");
    EXPECT_EQ(team->Players[2].text(PT::Reserved12), "y");
    EXPECT_FLOAT_EQ(team->Players[1].num(PF::CompletionRate), 0.6f);
    EXPECT_FLOAT_EQ(team->Players[1].num(PF::SackLossColumn), -3.0f);
    EXPECT_FLOAT_EQ(team->Players[2].num(PF::Reserved110), 0.0f);
    EXPECT_EQ(team->Lineup.at(8, 1, 3), 102); // the convert kicker is roster row 2 + 100
    EXPECT_EQ(team->Lineup.at(1, 4, 1), 1);
    EXPECT_EQ(team->OffFormation, 2);
    EXPECT_EQ(team->DefFormation, 3);
    EXPECT_FLOAT_EQ(team->PenaltyAverage, 6.5f);
    EXPECT_FLOAT_EQ(team->RunFreq, 0.35f);
    // The last line starts its values at columns 1, 15, 29 and 43.
    const std::string text = FormatTeamFile(*team);
    // The text ends in CRLF, so searching back from three characters before the end finds the line
    // break before the last line, and 2 past it is that line's start.
    const auto lastStart = text.rfind("\r\n", text.size() - 3) + 2;
    // The length stops before the final CRLF, so last holds only the four values.
    const std::string last = text.substr(lastStart, text.size() - 2 - lastStart);
    EXPECT_EQ(last.substr(0, 2), " 2");
    EXPECT_EQ(last.substr(14, 2), " 3");
    EXPECT_EQ(last.substr(28, 4), " 6.5");
    EXPECT_EQ(last.substr(42), " .35");
}

// Only rows 1 through the file's count are overwritten: row 0, rows past the count and index 0 of
// a player's numbers keep whatever they held before the read.
TEST(TeamFile, ReadKeepsRowsAboveTheCountAndNumberZero) {
    auto team = std::make_unique<Team>();
    team->Players[2].Num[0] = 3;
    team->Players[5].text(PT::LastName) = "Earlier";
    team->Players[5].num(PF::Rating1) = 55;
    ASSERT_TRUE(ReadTeamFile(Fixture("team_two_players.txt"), *team, nullptr));
    EXPECT_EQ(team->Players[2].Num[0], 3);
    EXPECT_EQ(team->Players[5].text(PT::LastName), "Earlier");
    EXPECT_EQ(team->Players[5].num(PF::Rating1), 55);
    EXPECT_EQ(team->Players[0].text(PT::LastName), "");
}

TEST(TeamFile, AcceptsLineEndsCommasAndLeadingZeros) {
    TempDir tmp("vud_team_file_forms");
    std::string text = Slurp(Fixture("team_no_players.txt"));
    // LF line ends, values packed with commas, a leading zero and no blank.
    std::string packed = "0\n";
    // Even i ends a value with a comma and odd i with LF, giving 72 lines of two values, 144
    // lineup entries in all.
    for (int i = 0; i < 144; ++i) packed += i % 2 ? "0\n" : "0,";
    packed += "2,3,0.5,0.35\n";
    auto team = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile(tmp.file("packed.txt", packed), *team, &error)) << error;
    EXPECT_FLOAT_EQ(team->PenaltyAverage, 0.5f);
    EXPECT_EQ(team->DefFormation, 3);
}

TEST(TeamFile, BadFilesChangeNothingAndNameTheFile) {
    TempDir tmp("vud_team_file_bad");
    const std::string good = Slurp(Fixture("team_two_players.txt"));
    std::string notANumber = good;
    // The +2 skips the CRLF so the four characters " .65" become "abc".
    notANumber.replace(notANumber.find("\r\n .65\r\n") + 2, 4, "abc");
    std::string badLineup = good;
    // Overwrites the four characters " 102" with a value too large for a lineup entry.
    badLineup.replace(badLineup.find("\r\n 102\r\n") + 2, 4, " 99999");
    // Keeps everything after the first line and replaces the player count with 73.
    std::string seventyThree = " 73\r\n" + good.substr(good.find("\r\n") + 2);
    // The first lineup entry (slot 1, offence formation 1) naming a row past the roster's end,
    // and a formation outside 1..4: either would be read as a table index by the game.
    const auto lineStart = [&good](int line) {
        std::size_t at = 0;
        // Each step moves past one CRLF, so the result is the offset of the given 1-based line.
        for (int l = 1; l < line; ++l) at = good.find("\r\n", at) + 2;
        return at;
    };
    std::string rowPastRoster = good;
    const std::size_t firstEntry = lineStart(1 + 122 * 2 + 1);
    rowPastRoster.replace(firstEntry, good.find("\r\n", firstEntry) - firstEntry, " 80");
    std::string badConvertKicker = good;
    badConvertKicker.replace(good.find("\r\n 102\r\n") + 2, 4, " 173");
    std::string badFormation = good;
    // The last " 2  " is the offence formation at the start of the last line.
    badFormation.replace(good.rfind(" 2  "), 2, " 7");
    // A player's number the game makes a whole number of, beyond its 16 bits.
    const auto withLine = [&good, &lineStart](int line, const std::string& text) {
        std::string changed = good;
        const std::size_t at = lineStart(line);
        // Replaces the whole line's text but keeps its CRLF.
        return changed.replace(at, good.find("\r\n", at) - at, text);
    };
    const int player1 = 26, player2 = 26 + 110; // the lines of their first numbers
    const struct {
        const char* name;
        std::string content;
        const char* words;
    } cases[] = {
        {"empty.txt", "", "is empty"},
        {"short.txt", good.substr(0, good.size() / 2), ", before its last item"},
        {"no_last_line.txt", good.substr(0, good.rfind(" 2  ")), ", before its last item"},
        {"not_a_number.txt", notANumber, "holds \"abc\" where a number is expected (line 29)"},
        {"lineup.txt", badLineup, "holds 99999, a number out of range (line 332)"},
        {"row_past_roster.txt", rowPastRoster, "names roster row 80 in a lineup place"},
        {"convert_kicker.txt", badConvertKicker, "names 173 as the convert kicker"},
        {"formation.txt", badFormation, "formations are 1 to 4"},
        {"huge_rating.txt", withLine(player2, "-3E+38"),
         "holds -3E+38 in field 1 of player 2 (Jon Okafor), beyond -32768 to 32767 (line 136)"},
        {"huge_longest.txt", withLine(player1 + PF::RushLong - 1, "-1E+09"),
         "holds -1E+09 in field 8 of player 1 (Ada Brandt)"},
        {"just_beyond.txt", withLine(player2 + PF::KickoffColumn - 1, " 32768"),
         "holds 32768 in field 34 of player 2"},
        {"just_below.txt", withLine(player1 + PF::InjuryLevel - 1, "-32769"),
         "holds -32769 in field 36 of player 1"},
        {"too_many.txt", seventyThree, "holds 73 players; a team holds 0 to 72"},
        {"negative.txt", "-1\r\n", "holds -1 players; a team holds 0 to 72"},
        {"count_text.txt", "two\r\n", "where a number is expected (line 1)"},
    };
    // Each case seeds a count, a name, a lineup entry and a rate, so any partial read before the
    // failure would show up as a change.
    for (const auto& c : cases) {
        const std::string path = tmp.file(c.name, c.content);
        auto team = std::make_unique<Team>();
        team->NumPlayers = 1;
        team->Players[1].text(PT::LastName) = "Kept";
        team->Lineup.at(8, 1, 3) = 7;
        team->RunFreq = 0.4f;
        std::string error;
        EXPECT_FALSE(ReadTeamFile(path, *team, &error)) << c.name;
        // Every message must name the file's path as well as the fault.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(team->NumPlayers, 1);
        EXPECT_EQ(team->Players[1].text(PT::LastName), "Kept");
        EXPECT_EQ(team->Lineup.at(8, 1, 3), 7);
        EXPECT_EQ(team->RunFreq, 0.4f);
    }
    std::string error;
    auto team = std::make_unique<Team>();
    EXPECT_FALSE(ReadTeamFile((tmp.dir / "missing.txt").string(), *team, &error));
    EXPECT_NE(error.find("missing.txt\" cannot be opened"), std::string::npos) << error;
}

// The ends of what a player's number may hold are read; a rate may be any single.
TEST(TeamFile, ReadsEveryNumberWithinItsRange) {
    TempDir tmp("vud_team_file_ranges");
    auto team = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(Fixture("team_two_players.txt"), *team, nullptr));
    team->Players[1].num(PF::Rating1) = -32768;
    team->Players[1].num(PF::RushLong) = 32767;
    // Rate fields take any finite single, so values near the float limits must survive formatting
    // and reading back.
    team->Players[2].num(PF::FumbleRate) = -3e38f;
    team->Players[2].num(PF::ReceivingFreq) = 3e38f;
    const std::string path = tmp.file("ranges.txt", FormatTeamFile(*team));
    auto back = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile(path, *back, &error)) << error;
    EXPECT_EQ(back->Players[1].num(PF::Rating1), -32768);
    EXPECT_EQ(back->Players[1].num(PF::RushLong), 32767);
    EXPECT_EQ(back->Players[2].num(PF::FumbleRate), -3e38f);
    EXPECT_EQ(back->Players[2].num(PF::ReceivingFreq), 3e38f);
    EXPECT_EQ(PlayerNumberRange(PF::Rating1).highest, 32767);
    // A rate's upper bound is the largest float, while a rating is bounded by 16-bit integers.
    EXPECT_EQ(PlayerNumberRange(PF::CompletionRate).highest, std::numeric_limits<float>::max());
}

TEST(TeamFile, WriterRefusesWhatWouldNotReadBackAndKeepsTheOldFile) {
    TempDir tmp("vud_team_file_write");
    const std::string path = tmp.file("team.txt", "previous\r\n");
    auto team = std::make_unique<Team>();
    team->NumPlayers = 1;
    // The comma would split the name into two values when read back, so the writer refuses the
    // player.
    team->Players[1].text(PT::LastName) = "Smith, Jr";
    std::string error;
    EXPECT_FALSE(WriteTeamFile(path, *team, &error));
    EXPECT_NE(error.find("player 1"), std::string::npos) << error;
    team->Players[1].text(PT::LastName) = "Smith";
    team->NumPlayers = 73;
    EXPECT_FALSE(WriteTeamFile(path, *team, &error));
    // Neither refused write may touch the existing file.
    EXPECT_EQ(Slurp(path), "previous\r\n");
    // A number the reader would refuse.
    team->NumPlayers = 1;
    team->Players[1].num(PF::Rating1) = 40000;
    EXPECT_FALSE(WriteTeamFile(path, *team, &error));
    // The message quotes the field number, the player and the name as the writer formats it, with
    // a leading blank.
    EXPECT_NE(error.find("field 1 of player 1 ( Smith) holds 40000, beyond -32768 to 32767"),
              std::string::npos)
        << error;
    team->Players[1].num(PF::Rating1) = 5;
    // An infinite rate is outside any single's finite range, so it is refused like an out-of-range
    // rating.
    team->Players[1].num(PF::ConvertRate) = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(WriteTeamFile(path, *team, &error));
    EXPECT_NE(error.find("field 27 of player 1"), std::string::npos) << error;
    team->Players[1].num(PF::ConvertRate) = 0.9f;
    EXPECT_EQ(Slurp(path), "previous\r\n");
    team->NumPlayers = 1;
    ASSERT_TRUE(WriteTeamFile(path, *team, &error)) << error;
    // One player gives 146 + 122 = 268 lines.
    EXPECT_EQ(CountLines(Slurp(path)), 146 + 122);
    // After a successful write no ".tmp" file may remain beside the target.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(TeamFile, FullRosterOf72Players) {
    TempDir tmp("vud_team_file_full");
    auto team = std::make_unique<Team>();
    team->NumPlayers = 72;
    team->OffFormation = 1;
    team->DefFormation = 4;
    for (int p = 1; p <= 72; ++p) {
        team->Players[p].text(PT::LastName) = "Player" + std::to_string(p);
        for (int f = 1; f <= PF::Count; ++f)
            team->Players[p].num(f) = static_cast<float>(p * f) / 7;
    }
    const std::string path = (tmp.dir / "full.txt").string();
    ASSERT_TRUE(WriteTeamFile(path, *team, nullptr));
    // 146 + 122 × 72 = 8930 lines.
    EXPECT_EQ(CountLines(Slurp(path)), 8930);
    auto back = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(path, *back, nullptr));
    // Formatting what was read must reproduce the written file byte for byte.
    EXPECT_EQ(FormatTeamFile(*back), Slurp(path));
    // Seven significant digits keep a single to within its last digit.
    for (int p = 1; p <= 72; ++p)
        for (int f = 1; f <= PF::Count; ++f)
            ASSERT_NEAR(back->Players[p].num(f), team->Players[p].num(f),
                        team->Players[p].num(f) * 1e-6)
                << p << " " << f;
}
