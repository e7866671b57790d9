// Auto Season's record of how far a run got is the record of the statistics files, which a backup
// copy of the league shares: Zero Stats Files through the league file clears the copy's run from
// it too, so that the copy's next run starts at game 1 unasked. A folder where the record should
// be is named, and neither program writes anything.

#include "common/auto_season_progress.h"
#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/auto_season_file.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/stat_files.h"
#include "manager_fixture.h"

#include "hostile_folders.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace T = SeasonTotal;

// The sample season in a scratch folder that is the working folder, with a backup copy of the
// league beside it naming the same files.
struct SampleWithCopy {
    TempDir dir{"mgr_auto_season_record"};
    InFolder in{dir.dir};
    SampleWithCopy() {
        for (const auto& entry : fs::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir.path(entry.path().filename()));
        fs::copy_file("sample.vud", "sample-copy.vud");
    }
};

// The first twelve games of the sample schedule; game 11's visitors are team 10, which the
// game's league holds only while the test says so.
std::string TwelveGames() {
    const std::string text = Slurp("sample.as");
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    lines.resize(7 + 36 * 12);
    lines[0] = " 12\r\n";
    lines[7 + 36 * 10] = " 10\r\n";
    std::string twelve;
    for (const std::string& line : lines) twelve += line;
    return twelve;
}

// The game with the league file at path read as the window reads it, and a tenth team that
// plays from team 1's files, or from a team file that is missing.
std::unique_ptr<Game> GameOf(const std::string& league, bool tenthPlays) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    g->rng.Seed(17);
    std::string error;
    EXPECT_TRUE(ReadLeagueFile(league, g->league, &error)) << error;
    g->seasonFile = league;
    g->league.NumTeams = 10;
    g->league.Teams[10] = g->league.Teams[1];
    if (!tenthPlays) g->league.Teams[10].TeamFile = "nowhere.tm";
    return g;
}

AutoSeasonResult RunTwelve(Game& g, std::vector<std::string>& asked, bool yes) {
    return RunAutoSeason(g, "twelve.as", "Game.dat",
                         [&asked, yes](const AutoSeasonQuestion& question) {
                             asked.push_back(question.text);
                             return yes ? YesTo(question) : AutoSeasonAnswer::PlayNone;
                         });
}

// The games each of the nine teams' statistics files holds, and whether wins pair with losses.
std::vector<int> GamesHeld(bool& paired) {
    League league;
    std::string error;
    EXPECT_TRUE(ReadLeagueFile("sample.vud", league, &error)) << error;
    std::vector<int> games;
    int wins = 0, losses = 0;
    for (int row = 1; row <= league.NumTeams; ++row) {
        SeasonStats s;
        EXPECT_TRUE(ReadSeasonStatsFile(league.Teams[row].StatFile, s, &error)) << error;
        games.push_back(s.Totals[T::Wins] + s.Totals[T::Losses] + s.Totals[T::Ties]);
        wins += s.Totals[T::Wins];
        losses += s.Totals[T::Losses];
    }
    paired = wins == losses;
    return games;
}

std::unique_ptr<Manager> Opened(const std::string& league) {
    auto m = NewManager();
    LeagueScreen s;
    std::string error, told;
    EXPECT_TRUE(LoadManagerTables(m->Tables, &error, "Manager.dat")) << error;
    EXPECT_TRUE(ClickLoadNew(*m, s, league, &error, &told)) << error;
    return m;
}

} // namespace

// The copy plays 10 games of 12; Zero Stats Files through sample.vud zeroes the shared files and
// clears that run from the record of the files, which the copy shares, whatever name is typed into
// the Filename box: the copy's next run of the schedule asks nothing and plays every game from
// game 1, and the season holds each game once.
TEST(AutoSeasonRecord, ZeroStatsThroughOneLeagueStartsTheCopysNextRunAtGameOne) {
    for (const std::string typed : {"", "typed.vud"}) {
        SCOPED_TRACE("the Filename box holding \"" + typed + "\"");
        const SampleWithCopy f;
        f.dir.file("twelve.as", TwelveGames());
        AutoSeasonFile schedule;
        std::string error;
        ASSERT_TRUE(ReadAutoSeasonFile("twelve.as", schedule, &error)) << error;
        std::vector<std::string> asked;
        {
            auto g = GameOf("sample-copy.vud", false);
            const AutoSeasonResult cut = RunTwelve(*g, asked, true);
            ASSERT_EQ(cut.gamesPlayed, 10) << cut.message;
            EXPECT_TRUE(asked.empty());
        }
        auto m = Opened("sample.vud");
        if (!typed.empty()) m->League.FileName = typed;
        std::string question;
        const auto zeroed = ClickZeroStats(*m, [&question](const std::string& q) {
            question = q;
            return true;
        });
        ASSERT_TRUE(zeroed);
        EXPECT_EQ(zeroed->Written, 9);
        EXPECT_NE(
            question.find("It also clears the record of how far Auto Season got on this season, "
                          "\"vud-auto-season.record\", of the runs over these files."),
            std::string::npos)
            << question;
        const ProgressReading record = ReadAutoSeasonProgress(AutoSeasonRecordName);
        ASSERT_TRUE(record.record);
        EXPECT_TRUE(record.record->runs.empty());

        auto g = GameOf("sample-copy.vud", true);
        const AutoSeasonResult run = RunTwelve(*g, asked, true);
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_TRUE(asked.empty()) << asked.front();
        EXPECT_EQ(run.firstGame, 1);
        EXPECT_EQ(run.gamesPlayed, 12);
        std::vector<int> expected(9, 0);
        for (const AutoSeasonGame& game : schedule.Games)
            for (int team : {game.VisitorTeam, game.HomeTeam})
                ++expected[(team == 10 ? 1 : team) - 1];
        bool paired = false;
        EXPECT_EQ(GamesHeld(paired), expected);
        EXPECT_TRUE(paired);
        EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
    }
}

// A folder where the record should be: Auto Season names it and plays nothing, without a
// question (no run could write the record); Zero Stats Files names it and writes nothing.
TEST(AutoSeasonRecord, AFolderWhereTheRecordShouldBeIsNamedAndNothingIsWritten) {
    const SampleWithCopy f;
    f.dir.file("twelve.as", TwelveGames());
    fs::create_directory("sample.vud.progress");
    const std::string why = "\"sample.vud.progress\" is a folder, where the record of how far "
                            "Auto Season got on this season should be: move or rename that folder.";
    const auto before = FolderSnapshot(f.dir.dir);

    std::vector<std::string> asked;
    auto g = GameOf("sample.vud", true);
    const AutoSeasonResult run = RunTwelve(*g, asked, true);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.gamesPlayed, 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(run.message, "Auto Season played no game. " + why);

    auto m = Opened("sample.vud");
    const auto report = ClickZeroStats(*m, [&asked](const std::string& question) {
        asked.push_back(question);
        return true;
    });
    ASSERT_TRUE(report);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(report->Written, 0);
    EXPECT_EQ(report->Message(), why + " No statistics file was written.");
    EXPECT_EQ(FolderSnapshot(f.dir.dir), before);
    EXPECT_TRUE(fs::is_directory("sample.vud.progress"));
}
