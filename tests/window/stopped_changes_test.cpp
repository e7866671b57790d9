// Games added to a season while a stopped program's change of it waits: through a backup copy of
// the league opened before or after the stop, and by a second program going on with an Auto
// Season the first left cut short. Once every league has been opened, every game is in both its
// teams' files exactly once, nothing remains of the change, and every text told was true.
#include "common/auto_season_progress.h"
#include "common/file_set_write.h"
#include "common/season_stats_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/stats/season_update.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/season_reading.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace T = SeasonTotal;

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

struct Stopped {};

// Stops the program at the given step of its n-th change of several files, as a kill there
// would: the locks go with it.
struct StopAtChange {
    StopAtChange(int n, FileSetStep at) {
        SetFileSetStepForTests([n, at, count = 0](FileSetStep step) mutable {
            if (step == FileSetStep::TemporaryFilesWritten) ++count;
            if (count == n && step == at) throw Stopped{};
        });
    }
    ~StopAtChange() { SetFileSetStepForTests(nullptr); }
};

// One program of the game: its own game and window, the season it opened.
struct Program {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;
    std::string told; // what opening the season told

    explicit Program(std::uint64_t seed) {
        InitGame(*g);
        g->window = &window;
        g->rng.Seed(seed);
    }
    bool Open(const std::string& season) {
        const SeasonReading reading = ReadSeason(season, g->league);
        told = reading.read ? reading.repairs : reading.why;
        if (reading.read) g->seasonFile = season;
        return reading.read;
    }
    // A game of the computer on both sides, played to its end and added (Update Statistics).
    SeasonUpdateResult PlayAndAdd(int visitors, int home) {
        std::string error;
        EXPECT_TRUE(LoadGameTables(*g, &error, "Game.dat")) << error;
        ClearGame(*g);
        g->options.ComputerRole = ComputerRole::ComputerBoth;
        g->options.SoundOn = 0;
        g->team[V].TeamIndex = visitors;
        g->team[H].TeamIndex = home;
        EXPECT_TRUE(LoadVisitorTeam(*g, &error) && LoadHomeTeam(*g, &error)) << error;
        EXPECT_TRUE(PlayComputerGame(*g, &error)) << error;
        g->statisticsToAdd = true;
        return UpdateSeasonStatistics(*g);
    }
    // Game | Auto Season over the sample schedule; every question asked is kept and answered
    // with yes.
    AutoSeasonResult AutoSeason(std::vector<std::string>* asked = nullptr, bool yes = true) {
        return RunAutoSeason(*g, "sample.as", "Game.dat",
                             [asked, yes](const std::string& question) {
                                 if (asked) asked->push_back(question);
                                 return yes;
                             });
    }
};

// The sample season in a folder of the test's own, which is the programs' working folder (the
// league names its files relative to it), with a backup copy of the league beside it.
class StoppedChangesTest : public ::testing::Test {
  protected:
    StoppedChangesTest() {
        for (const auto& entry : fs::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir.path(entry.path().filename()));
        fs::copy_file(dir.path("sample.vud"), dir.path("sample-copy.vud"));
        std::string error;
        EXPECT_TRUE(ReadAutoSeasonFile("sample.as", schedule, &error)) << error;
        EXPECT_TRUE(ReadLeagueFile("sample.vud", league, &error)) << error;
    }

    // The games each team's season file holds, and the sums that pair the games up.
    std::map<int, int> GamesOfEachTeam(bool& paired) const {
        std::map<int, int> games;
        long long wins = 0, losses = 0, pointsFor = 0, pointsAgainst = 0;
        for (int row = 1; row <= league.NumTeams; ++row) {
            SeasonStats s;
            std::string error;
            EXPECT_TRUE(ReadSeasonStatsFile(league.Teams[row].StatFile, s, &error)) << error;
            games[row] = s.Totals[T::Wins] + s.Totals[T::Losses] + s.Totals[T::Ties];
            wins += s.Totals[T::Wins];
            losses += s.Totals[T::Losses];
            pointsFor += s.Totals[T::PointsFor];
            pointsAgainst += s.Totals[T::PointsAgainst];
        }
        paired = wins == losses && pointsFor == pointsAgainst;
        return games;
    }
    // Games 1..n of the schedule and the games added besides them, each once in both its teams.
    void ExpectEachGameOnce(int scheduled, const std::vector<std::pair<int, int>>& besides) const {
        std::map<int, int> expected;
        for (int row = 1; row <= league.NumTeams; ++row) expected[row] = 0;
        for (int n = 0; n < scheduled; ++n) {
            ++expected[schedule.Games[n].VisitorTeam];
            ++expected[schedule.Games[n].HomeTeam];
        }
        for (const auto& [visitors, home] : besides) {
            ++expected[visitors];
            ++expected[home];
        }
        bool paired = false;
        EXPECT_EQ(GamesOfEachTeam(paired), expected);
        EXPECT_TRUE(paired);
        EXPECT_TRUE(ChangeLeftovers(dir.dir).empty());
    }
    int GamesRecorded() const {
        const ProgressReading r = ReadAutoSeasonProgress("sample.vud.progress");
        return r.progress ? r.progress->gamesAdded : 0;
    }
    std::string StatFile(int row) const { return league.Teams[row].StatFile; }
    // A team of the league that plays in neither of two rows.
    int Another(int a, int b) const {
        for (int row = 1;; ++row)
            if (row != a && row != b) return row;
    }

    TempDir dir{"vud_stopped_season"};
    InFolder in{dir.dir};
    AutoSeasonFile schedule;
    League league;
};

constexpr int StoppedGame = 5;

} // namespace

// Auto Season of sample.vud stopped with game 5's journal standing; the backup copy opened after
// the stop finishes its part (the two statistics files), and a game added through it stays.
TEST_F(StoppedChangesTest, AGameAddedThroughACopyOpenedAfterTheStopIsKept) {
    Program first(1);
    ASSERT_TRUE(first.Open("sample.vud"));
    {
        const StopAtChange stop(StoppedGame, FileSetStep::JournalWritten);
        EXPECT_THROW(first.AutoSeason(), Stopped);
    }
    const AutoSeasonGame& game = schedule.Games[StoppedGame - 1];
    Program copy(2);
    ASSERT_TRUE(copy.Open("sample-copy.vud"));
    EXPECT_EQ(copy.told, "A change that a program stopped part-way was finished: \"" +
                             StatFile(game.VisitorTeam) + "\" and \"" + StatFile(game.HomeTeam) +
                             "\" were given their new versions.\r\nA change that a program stopped "
                             "part-way also changes \"sample.vud.progress\", which this league "
                             "does not name: that part waits for the league \"sample.vud\" to be "
                             "opened.");
    const int other = Another(game.VisitorTeam, game.HomeTeam);
    const SeasonUpdateResult added = copy.PlayAndAdd(game.VisitorTeam, other);
    ASSERT_TRUE(added.ok) << added.error;
    EXPECT_EQ(added.message, UpdateCompletedText);

    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    EXPECT_EQ(again.told, "A change that a program stopped part-way was finished: "
                          "\"sample.vud.progress\" was given its new version.");
    EXPECT_EQ(GamesRecorded(), StoppedGame);
    ExpectEachGameOnce(StoppedGame, {{game.VisitorTeam, other}});

    // The game added through the copy changed a statistics file the record names since the run
    // wrote it: the record is no longer believed, and a No plays nothing.
    std::vector<std::string> asked;
    const auto before = FolderSnapshot(dir.dir);
    const AutoSeasonResult rest = again.AutoSeason(&asked, false);
    EXPECT_FALSE(rest.ok);
    EXPECT_EQ(rest.gamesPlayed, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "The record of how far Auto Season got on this season, "
                        "\"sample.vud.progress\", says that games 1 to 5 of this schedule are "
                        "already in the season statistics, but \"" +
                            StatFile(game.VisitorTeam) +
                            "\" was changed since that run wrote it, by something else (Zero "
                            "Stats Files through another league file, a game added outside the "
                            "run, an edit), and 1 other statistics file it names does not hold "
                            "what the run left either: the statistics may not hold those games. "
                            "Play every game from game 1? (No plays none.)");
    EXPECT_EQ(rest.message, "Auto Season played no game.");
    EXPECT_EQ(FolderSnapshot(dir.dir), before);
    ExpectEachGameOnce(StoppedGame, {{game.VisitorTeam, other}});
}

// The copy opened before the stop: its Update Statistics finishes the stopped change's part in
// the file it writes before reading it, tells it, and the rest waits for sample.vud.
TEST_F(StoppedChangesTest, AGameAddedThroughACopyOpenedBeforeTheStopIsKept) {
    Program copy(2);
    ASSERT_TRUE(copy.Open("sample-copy.vud"));
    EXPECT_EQ(copy.told, "");
    Program first(1);
    ASSERT_TRUE(first.Open("sample.vud"));
    {
        const StopAtChange stop(StoppedGame, FileSetStep::JournalWritten);
        EXPECT_THROW(first.AutoSeason(), Stopped);
    }
    const AutoSeasonGame& game = schedule.Games[StoppedGame - 1];
    const int other = Another(game.VisitorTeam, game.HomeTeam);
    const SeasonUpdateResult added = copy.PlayAndAdd(game.VisitorTeam, other);
    ASSERT_TRUE(added.ok) << added.error;
    EXPECT_EQ(added.message, "A change that a program stopped part-way was finished: \"" +
                                 StatFile(game.VisitorTeam) +
                                 "\" was given its new version.\r\nA change that a program "
                                 "stopped part-way also changes \"" +
                                 StatFile(game.HomeTeam) +
                                 "\" and \"sample.vud.progress\", which are not written here: "
                                 "that part waits for the league \"sample.vud\" to be opened.\r\n" +
                                 UpdateCompletedText);

    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    EXPECT_EQ(again.told, "A change that a program stopped part-way was finished: \"" +
                              StatFile(game.HomeTeam) +
                              "\" and \"sample.vud.progress\" were given their new versions.");
    EXPECT_EQ(GamesRecorded(), StoppedGame);
    ExpectEachGameOnce(StoppedGame, {{game.VisitorTeam, other}});
}

// Two programs with sample.vud open; the second's Auto Season is stopped at game 10 after its
// first rename. The first's Auto Season finishes that change before it reads the record, so it
// offers to go on with game 11, and the season ends with every game once.
TEST_F(StoppedChangesTest, AnAutoSeasonGoesOnAfterAnotherProgramsStop) {
    Program one(1), two(2);
    ASSERT_TRUE(one.Open("sample.vud"));
    ASSERT_TRUE(two.Open("sample.vud"));
    {
        const StopAtChange stop(10, FileSetStep::FirstFileRenamed);
        EXPECT_THROW(two.AutoSeason(), Stopped);
    }
    std::vector<std::string> asked;
    const AutoSeasonResult run = one.AutoSeason(&asked);
    ASSERT_TRUE(run.ok) << run.message;
    ASSERT_EQ(asked.size(), 1u);
    // What the run finished is told in front of the question it concerns, and not again.
    const AutoSeasonGame& game = schedule.Games[9];
    EXPECT_EQ(asked[0], "A change that a program stopped part-way was finished: \"" +
                            StatFile(game.HomeTeam) +
                            "\" and \"sample.vud.progress\" were given their new versions.\r\n"
                            "The last run of this schedule on this season stopped after game 10 "
                            "of 81: games 1 to 10 are already in the season statistics. Go on "
                            "with game 11? (No plays none. To play every game from game 1, set "
                            "the season statistics to 0 first: Zero Stats Files in the league "
                            "manager.)");
    EXPECT_EQ(run.message, "Auto Season is over: 71 games played and added to the season "
                           "statistics, from game 11 on.");
    EXPECT_EQ(GamesRecorded(), 81);
    ExpectEachGameOnce(81, {});
}

// A change that cannot be finished now (a read-only folder, as a test running as root stands in
// for it): Update Statistics adds nothing and says why, the game stays to be added, and once the
// folder can be written the update finishes the change first and adds the game once.
TEST_F(StoppedChangesTest, AnUpdateThatCannotFinishTheStoppedChangeAddsNothingAndKeepsTheGame) {
    Program first(1), later(2);
    ASSERT_TRUE(first.Open("sample.vud"));
    ASSERT_TRUE(later.Open("sample.vud"));
    {
        const StopAtChange stop(StoppedGame, FileSetStep::JournalWritten);
        EXPECT_THROW(first.AutoSeason(), Stopped);
    }
    const AutoSeasonGame& game = schedule.Games[StoppedGame - 1];
    const fs::path folder = fs::canonical(dir.dir);
    SetWriteFailureForTests([&folder](const std::string& path) {
        return fs::path(path).parent_path() == folder ? EROFS : 0;
    });
    const SeasonUpdateResult refused = later.PlayAndAdd(game.HomeTeam, game.VisitorTeam);
    SetWriteFailureForTests(nullptr);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "The files \"" + StatFile(game.VisitorTeam) + "\" and \"" +
                                 StatFile(game.HomeTeam) +
                                 "\" cannot be replaced: Read-only file system. A change that a "
                                 "program stopped part-way is not finished in them, so nothing "
                                 "was written. Try again once they can be replaced. The game was "
                                 "not added.");
    EXPECT_TRUE(later.g->statisticsToAdd);

    const SeasonUpdateResult added = UpdateSeasonStatistics(*later.g);
    ASSERT_TRUE(added.ok) << added.error;
    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    EXPECT_EQ(again.told, "A change that a program stopped part-way was finished: "
                          "\"sample.vud.progress\" was given its new version.");
    ExpectEachGameOnce(StoppedGame, {{game.HomeTeam, game.VisitorTeam}});
}

// A record of how far Auto Season got that cannot be read (longer than any file the programs
// read, or damaged) is never taken for none, which would add its games a second time: the run
// asks first, and without a Yes plays nothing and changes no file.
TEST_F(StoppedChangesTest, AProgressRecordThatCannotBeReadIsAskedAboutFirst) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"longer than 4 MB", [] { fs::resize_file("sample.vud.progress", 5 << 20); },
         "is 5242880 bytes long"},
        {"damaged",
         [this] { dir.file("sample.vud.progress", "VUD Auto Season progress\r\nx\r\n"); },
         "where a schedule's number is expected"},
        {"its statistics files cut short",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n2\r\nquillmoor.sts\r\n");
         },
         "ends before its last item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.file("sample.vud.progress", "");
        c.spoil();
        const auto before = FolderSnapshot(dir.dir);
        Program program(1);
        ASSERT_TRUE(program.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult run = RunAutoSeason(*program.g, "sample.as", "Game.dat",
                                                   [&asked](const std::string& question) {
                                                       asked.push_back(question);
                                                       return false;
                                                   });
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.gamesPlayed, 0);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].find("The record of how far Auto Season got on this season, "
                                "\"sample.vud.progress\", "),
                  0u)
            << asked[0];
        EXPECT_NE(asked[0].find(c.why), std::string::npos) << asked[0];
        EXPECT_NE(asked[0].find("Play every game from game 1? (No plays none.)"),
                  std::string::npos);
        EXPECT_EQ(FolderSnapshot(dir.dir), before);
    }
}
