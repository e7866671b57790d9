// A season statistics file far larger than any real one (a valid file followed by three
// gigabytes of zeros, a sparse file) read as the statistics window and the standings read it:
// refused unread, named, the season record kept, the other teams read.
#include "game/stats/season_file.h"
#include "game/stats/standings.h"

#include "common/text_file.h"
#include "game/stats/page_output.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Padded(const TempDir& dir, const std::string& name) {
    const std::string path = dir.path(name);
    std::filesystem::copy_file(std::string(VUD_DATA) + "/pelloran.sts", path);
    EXPECT_TRUE(PadWithZeros(path, ThreeGigabytes));
    return path;
}

std::string TooLong() {
    return "is " + std::to_string(ThreeGigabytes) + " bytes long; such a file is at most " +
           std::to_string(ItemFileSizeLimit) + " bytes long";
}

} // namespace

TEST(OversizedFiles, TheStatisticsFileIsRefusedAndTheSeasonRecordKept) {
    const TempDir dir("vud-oversized-season-file");
    const std::string path = Padded(dir, "pelloran.sts");
    auto g = GameWithStatFiles({path});
    g->screen.StatsTeam = 1;
    g->season.NumPlayers = 5;
    std::string error;
    bool read = true;
    EXPECT_NO_THROW(read = LoadTeamStatFile(*g, &error));
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "The season statistics file \"" + path + "\" " + TooLong() + ".");
    EXPECT_EQ(g->season.NumPlayers, 5);
}

TEST(OversizedFiles, TheStandingsNameTheFileAndShowTheOtherTeams) {
    const TempDir dir("vud-oversized-standings");
    const std::string path = Padded(dir, "pelloran.sts");
    auto g = GameWithStatFiles({path, std::string(VUD_DATA) + "/skarrowbay.sts"});
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    std::string error;
    bool shown = true;
    EXPECT_NO_THROW(shown = ShowStandings(*g, &error));
    EXPECT_FALSE(shown);
    EXPECT_EQ(error, "The season statistics file \"" + path + "\" of Team1 " + TooLong() + ".");
    const std::string page = grid.Page();
    EXPECT_NE(page.find("\nTeam1           0  0  0  0   0   0"), std::string::npos) << page;
    EXPECT_NE(page.find("\nTeam2"), std::string::npos) << page;
}
