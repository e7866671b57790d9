// A file far larger than any file of the system (a valid file followed by gigabytes of zeros, a
// sparse file) is refused by the item reader before a byte of it is read; every reader of the
// league, team and statistics files says so, naming the file, and keeps what it held.
#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The words every reader puts after the file's name.
std::string TooLong(std::uint64_t size) {
    // The limit in the text comes from ItemFileSizeLimit, so the expected message follows any
    // change to it.
    return "is " + std::to_string(size) + " bytes long; such a file is at most " +
           std::to_string(ItemFileSizeLimit) + " bytes long";
}

} // namespace

TEST(ItemReader, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
    const TempDir dir("vud_item_reader_limit");
    // Two items come first; the padding puts zeros after them.
    const std::string path = dir.file("padded.txt", " 1\r\n 2\r\n");
    const struct {
        std::uint64_t size;
        bool read;
    } cases[] = {
        {ItemFileSizeLimit, true}, {ItemFileSizeLimit + 1, false}, {ThreeGigabytes, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(PadWithZeros(path, c.size));
        ItemReader r;
        EXPECT_EQ(r.open(path), c.read);
        // At the limit, the items before the zeros still read as 1 and 2.
        if (c.read) {
            EXPECT_EQ(r.nextInt(), 1);
            EXPECT_EQ(r.nextInt(), 2);
            continue;
        }
        EXPECT_EQ(r.failure(), ItemReader::Failure::TooLarge);
        EXPECT_EQ(r.describeFailure(), TooLong(c.size));
        // After a refused open, the reader yields no item at all.
        EXPECT_EQ(r.nextText(), std::nullopt);
    }
}

TEST(OversizedFiles, EachReaderRefusesTheFileNamingItAndKeepsWhatItHeld) {
    const TempDir dir("vud_oversized_readers");
    for (const char* name : {"sample.vud", "pelloran.tm", "pelloran.sts"}) {
        // Each copy of the data file is padded far past the limit.
        fs::copy_file(fs::path(VUD_DATA) / name, dir.path(name));
        ASSERT_TRUE(PadWithZeros(dir.path(name), ThreeGigabytes)) << name;
    }
    const std::string league = dir.path("sample.vud");
    const std::string team = dir.path("pelloran.tm");
    const std::string stats = dir.path("pelloran.sts");
    // Each reader gets a copy of these filled records and must leave the checked fields unchanged.
    auto kept = std::make_unique<League>();
    kept->LeagueName = "kept";
    kept->NumTeams = 2;
    auto keptTeam = std::make_unique<Team>();
    keptTeam->NumPlayers = 7;
    SeasonStats keptStats;
    keptStats.NumPlayers = 5;
    struct Case {
        const char* name;
        std::string said; // the message's start: the file named as the reader names it
        std::function<bool(std::string& message)> read;
    };
    const Case cases[] = {
        {"the game's league", "The league file \"" + league + "\" ",
         [&](std::string& message) {
             auto read = std::make_unique<League>(*kept);
             std::string error;
             const bool ok = ReadLeagueFile(league, *read, &error, &message);
             // This reader puts SeasonReadFailure in error and the size text in message.
             EXPECT_EQ(error, SeasonReadFailure);
             EXPECT_EQ(read->LeagueName, "kept");
             EXPECT_EQ(read->NumTeams, 2);
             return ok;
         }},
        {"the manager's league", "The league file \"" + league + "\" ",
         [&](std::string& message) {
             auto read = std::make_unique<League>(*kept);
             const bool ok = ReadLeagueFileByDivision(league, *read, &message);
             EXPECT_EQ(read->LeagueName, "kept");
             return ok;
         }},
        {"the team", "The team file \"" + team + "\" ",
         [&](std::string& message) {
             auto read = std::make_unique<Team>(*keptTeam);
             const bool ok = ReadTeamFile(team, *read, &message);
             EXPECT_EQ(read->NumPlayers, 7);
             return ok;
         }},
        {"the statistics", "The season statistics file \"" + stats + "\" ",
         [&](std::string& message) {
             SeasonStats read = keptStats;
             const bool ok = ReadSeasonStatsFile(stats, read, &message);
             EXPECT_EQ(read.NumPlayers, 5);
             return ok;
         }},
    };
    const auto before = FolderState(dir.dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        bool read = true;
        // read starts as true, so a reader that throws also fails the next check.
        EXPECT_NO_THROW(read = c.read(message));
        EXPECT_FALSE(read);
        EXPECT_EQ(message, c.said + TooLong(ThreeGigabytes) + ".");
    }
    // Comparing the folder before and after shows that no reader created, changed or removed a
    // file.
    EXPECT_EQ(FolderState(dir.dir), before);
}
