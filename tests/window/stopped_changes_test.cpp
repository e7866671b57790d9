// Games added to a season while a stopped program's change of it waits: through a backup copy of
// the league opened before or after the stop, and by a second program going on with an Auto
// Season the first left cut short. Once every league has been opened, every game is in both its
// teams' files exactly once, nothing remains of the change, and every text told was true. A run
// stopped part-way (a team that cannot play, a kill) and run again after the season's files
// changed outside it goes on, or starts again, as what the files hold says, and adds every game
// once.
#include "season_programs.h"

#include "common/auto_season_progress.h"
#include "common/file_set_write.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/stats/season_update.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/season_reading.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/manager_tables.h"
#include "manager/core/stat_files.h"

#include "hostile_folders.h"
#include "kill_at_random.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace season_programs;

class StoppedChangesTest : public SampleSeasonFolder {};

constexpr int StoppedGame = 5;

} // namespace

// Auto Season of sample.vud stopped with game 5's journal standing; the backup copy opened after
// the stop finishes the whole change (the two statistics files and the record of the files, which
// the copy names as the league does), and a game added through it stays. The run going on is
// offered to go on, naming the files the copy's game changed.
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
                             StatFile(game.VisitorTeam) + "\", \"" + StatFile(game.HomeTeam) +
                             "\" and \"" + AutoSeasonRecordName +
                             "\" were given their new versions.");
    const int other = Another(game.VisitorTeam, game.HomeTeam);
    const SeasonUpdateResult added = copy.PlayAndAdd(game.VisitorTeam, other);
    ASSERT_TRUE(added.ok) << added.error;
    EXPECT_EQ(added.message, UpdateCompletedText);

    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    EXPECT_EQ(again.told, "");
    EXPECT_EQ(GamesRecorded(), StoppedGame);
    ExpectEachGameOnce(StoppedGame, {{game.VisitorTeam, other}});

    // The game added through the copy changed a statistics file the record names since the run
    // wrote it, which still holds every game the run left in it and one more: going on is
    // offered, naming it, and a No plays nothing.
    std::vector<std::string> asked;
    const auto before = FolderSnapshot(dir.dir);
    const AutoSeasonResult rest = again.AutoSeason(&asked, false);
    EXPECT_FALSE(rest.ok);
    EXPECT_EQ(rest.gamesPlayed, 0);
    ASSERT_EQ(asked.size(), 1u);
    // Game 1's teams: the record names their files first.
    ASSERT_EQ(game.VisitorTeam, schedule.Games[0].VisitorTeam);
    ASSERT_EQ(other, schedule.Games[0].HomeTeam);
    const auto holds = [&](int row) {
        const int now = GamesOfTeam(row);
        return "  \"" + StatFile(row) + "\" holds " + std::to_string(now) +
               " games; the run left " + std::to_string(now - 1) + ".";
    };
    EXPECT_EQ(asked[0], "The last run of this schedule on this season stopped after game 5 of 81. "
                        "2 statistics files it wrote have changed since, and each still holds at "
                        "least what the run left in it, so games 1 to 5 "
                        "are taken to be in the season statistics:\r\n" +
                            holds(game.VisitorTeam) + "\r\n" + holds(other) +
                            "\r\nGo on with game 6? (No plays none. To play every game from "
                            "game 1, set the season statistics to 0 first: Zero Stats Files in "
                            "the league manager.)");
    EXPECT_EQ(rest.message, "Auto Season played no game.");
    EXPECT_EQ(FolderSnapshot(dir.dir), before);
    ExpectEachGameOnce(StoppedGame, {{game.VisitorTeam, other}});
}

// The copy opened before the stop: its Update Statistics finishes the stopped change's part in
// the file it writes before reading it, tells it, and the rest waits for either league file to be
// opened.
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
                                 StatFile(game.HomeTeam) + "\" and \"" + AutoSeasonRecordName +
                                 "\", which are not written here: that part is finished when the "
                                 "league \"sample-copy.vud\" is opened again.\r\n" +
                                 UpdateCompletedText);

    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    EXPECT_EQ(again.told, "A change that a program stopped part-way was finished: \"" +
                              StatFile(game.HomeTeam) + "\" and \"" + AutoSeasonRecordName +
                              "\" were given their new versions.");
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
                            StatFile(game.HomeTeam) + "\" and \"" + AutoSeasonRecordName +
                            "\" were given their new versions.\r\n"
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
    EXPECT_EQ(again.told, "A change that a program stopped part-way was finished: \"" +
                              std::string(AutoSeasonRecordName) + "\" was given its new version.");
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
         "ends at line 6, before its last item"},
        {"its games cut short",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n"
                      "20\r\nGames of each statistics file\r\n");
         },
         "ends at line 9, before its last item"},
        {"negative games",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n"
                      "20\r\nGames of each statistics file\r\n-5\r\n");
         },
         "holds \"-5\" where the games of \"quillmoor.sts\" are expected"},
        {"totals that are not its games",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n"
                      "20\r\nGames of each statistics file\r\n2\r\nTotals of each statistics "
                      "file\r\n1,0,0,7,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
         },
         "gives \"quillmoor.sts\" other games than its totals do"},
        {"a word for a total",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n"
                      "20\r\nGames of each statistics file\r\n1\r\nTotals of each statistics "
                      "file\r\n1,0,0,x,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
         },
         "holds \"x\" where total 4 of \"quillmoor.sts\" is expected"},
        {"files holding fewer games than its games added need",
         [this] {
             dir.file(
                 "sample.vud.progress",
                 "VUD Auto Season progress\r\n1\r\n2\r\n2\r\n2\r\nquillmoor.sts\r\n10\r\n"
                 "20\r\ntarrowvale.sts\r\n11\r\n21\r\nGames of each statistics file\r\n2\r\n1\r\n");
         },
         "names 2 games added, but the statistics files it names held 3 games as the run left "
         "them, fewer than the 4 those games need"},
        {"a record of every schedule whose files hold fewer games than its games added need",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress of every schedule\r\n1\r\nRun of a "
                      "schedule\r\n1\r\n2\r\n2\r\n0\r\n1\r\nquillmoor.sts\r\n10\r\n20\r\nGames "
                      "of each statistics file\r\n3\r\n");
         },
         "names 2 games added, but the statistics files it names held 3 games"},
        {"a word for its games",
         [this] {
             dir.file("sample.vud.progress",
                      "VUD Auto Season progress\r\n1\r\n1\r\n2\r\n1\r\nquillmoor.sts\r\n10\r\n"
                      "20\r\nGames of each statistics file\r\nmany\r\n");
         },
         "holds \"many\" where the games of \"quillmoor.sts\" are expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.file("sample.vud.progress", "");
        c.spoil();
        const auto before = FolderSnapshot(dir.dir);
        Program program(1);
        ASSERT_TRUE(program.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult run = program.AutoSeason(&asked, false);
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

namespace {

constexpr int ShortSchedule = 12;

// The first twelve games of the sample schedule, and a team that cannot play in it: a transfer
// left its punter's place empty.
class StoppedRunTest : public StoppedChangesTest {
  protected:
    StoppedRunTest() {
        std::vector<std::string> lines;
        const std::string text = Slurp("sample.as");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(text.substr(start, end - start + 1));
        lines.resize(7 + 36 * ShortSchedule);
        lines[0] = " " + std::to_string(ShortSchedule) + "\r\n";
        std::string twelve;
        for (const std::string& line : lines) twelve += line;
        dir.file("twelve.as", twelve);
        // The team whose first game comes last: the run stops there, after the games before it.
        for (int n = ShortSchedule; n >= 1; --n)
            for (int team : {schedule.Games[n - 1].VisitorTeam, schedule.Games[n - 1].HomeTeam})
                if (FirstGameOf(team) == n && n > stopsAt) {
                    stopsAt = n;
                    cannotPlay = team;
                }
        teamFile = Slurp(league.Teams[cannotPlay].TeamFile);
        fresh = FolderState(dir.dir);
    }
    int FirstGameOf(int team) const {
        for (int n = 1; n <= ShortSchedule; ++n)
            if (schedule.Games[n - 1].VisitorTeam == team || schedule.Games[n - 1].HomeTeam == team)
                return n;
        return 0;
    }
    // The season as it was before any run: files of the folder put back, others removed.
    void Fresh() const {
        for (const auto& entry : fs::directory_iterator(dir.dir))
            if (!fresh.contains(entry.path().filename().string())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : fresh) dir.file(name, bytes);
    }
    void SetPunter(bool there) const {
        if (there) {
            dir.file(league.Teams[cannotPlay].TeamFile, teamFile);
            return;
        }
        Team team;
        std::string error;
        ASSERT_TRUE(ReadTeamFile(league.Teams[cannotPlay].TeamFile, team, &error)) << error;
        team.Lineup.at(Specialist::Punter, SpecialFormation::Specialists, Unit::SpecialTeams) = 0;
        ASSERT_TRUE(WriteTeamFile(league.Teams[cannotPlay].TeamFile, team, &error)) << error;
    }
    // The run stopped where the team cannot play: the games before it are added.
    void StopWhereATeamCannotPlay() const {
        SetPunter(false);
        Program first(1);
        ASSERT_TRUE(first.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult cut = first.AutoSeason("twelve.as", [&](const auto& question) {
            asked.push_back(question.text);
            return YesTo(question);
        });
        EXPECT_EQ(cut.gamesPlayed, stopsAt - 1) << cut.message;
        EXPECT_NE(cut.message.find("cannot play"), std::string::npos) << cut.message;
        EXPECT_TRUE(asked.empty());
        SetPunter(true); // mended
    }
    // The run killed at a random moment of its third game, in a program of its own.
    void StopByAKill(std::mt19937& draw) const {
        ASSERT_TRUE(KillAtRandomMoment(draw, [](const StepTeller& told) {
            Program child(1);
            if (!child.Open("sample.vud")) _exit(3);
            SetFileSetStepForTests([&told](FileSetStep step) {
                if (step == FileSetStep::FirstFileRenamed) told();
            });
            child.AutoSeason("twelve.as", [](const auto&) { return AutoSeasonAnswer::PlayNone; });
            for (;;) pause(); // the parent kills it
        }));
    }

    int stopsAt = 0;
    int cannotPlay = 0;
    std::string teamFile; // its team file as it is when it can play
    std::map<std::string, std::string> fresh;
};

// The games of the twelve from first to last, counted per team.
std::map<int, int> GamesPlayed(const AutoSeasonFile& schedule, int first, int last) {
    std::map<int, int> games;
    for (int n = first; n <= last; ++n) {
        ++games[schedule.Games[n - 1].VisitorTeam];
        ++games[schedule.Games[n - 1].HomeTeam];
    }
    return games;
}

// Zero Stats Files of the manager, through the league file named.
void ZeroStatsThrough(const std::string& leagueFile) {
    const auto m = std::make_unique<Manager>();
    LeagueScreen screen;
    std::string error;
    ASSERT_TRUE(LoadManagerTables(m->Tables, &error, "Manager.dat")) << error;
    ASSERT_TRUE(ClickLoadNew(*m, screen, leagueFile, &error)) << error;
    const auto zeroed = ClickZeroStats(*m, [](const std::string&) { return true; });
    ASSERT_TRUE(zeroed);
    EXPECT_EQ(zeroed->Written, 9) << zeroed->Message();
}

} // namespace

// A run stopped part-way (where a team cannot play, or by a kill), then the season's files
// changed outside it, then the run again: going on is offered while every statistics file holds
// at least the games the run left in it (a game added by hand or through a backup copy, a name
// edited by hand); after Zero Stats Files through a backup copy, which clears the run from the
// record of the files they share, every game from game 1 unasked. Either way, every game of the
// schedule ends in the season once, with the game added outside the run.
TEST_F(StoppedRunTest, ARunStoppedPartWayEndsWithEveryGameOnce) {
    ASSERT_GE(stopsAt, 2);
    enum class Stop { TeamCannotPlay, Kill };
    enum class Meanwhile { GameByHand, GameThroughACopy, NameEdited, ZeroStatsThroughACopy };
    struct Case {
        const char* name;
        Stop stop;
        Meanwhile meanwhile;
        AutoSeasonOffer offer;
        const char* said; // of the changed files; none: no question
    };
    const Case cases[] = {
        {"a team cannot play, a game added by hand", Stop::TeamCannotPlay, Meanwhile::GameByHand,
         AutoSeasonOffer::GoOn, " games; the run left "},
        {"a kill, a game added by hand", Stop::Kill, Meanwhile::GameByHand, AutoSeasonOffer::GoOn,
         " games; the run left "},
        {"a team cannot play, a game added through a backup copy", Stop::TeamCannotPlay,
         Meanwhile::GameThroughACopy, AutoSeasonOffer::GoOn, " games; the run left "},
        {"a team cannot play, a player's name edited by hand", Stop::TeamCannotPlay,
         Meanwhile::NameEdited, AutoSeasonOffer::GoOn, ", as many as the run left."},
        {"a team cannot play, Zero Stats Files through a backup copy", Stop::TeamCannotPlay,
         Meanwhile::ZeroStatsThroughACopy, AutoSeasonOffer::FromGameOne, nullptr},
    };
    std::mt19937 draw(2027);
    const int changed = schedule.Games[0].VisitorTeam; // in the record however the run stopped
    const int other = Another(changed, cannotPlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.stop == Stop::TeamCannotPlay)
            StopWhereATeamCannotPlay();
        else
            StopByAKill(draw);
        Program hand(2);
        const bool throughTheCopy = c.meanwhile == Meanwhile::GameThroughACopy;
        ASSERT_TRUE(hand.Open(throughTheCopy ? "sample-copy.vud" : "sample.vud"));
        const int added = GamesRecorded();
        ASSERT_GE(added, 2);
        std::vector<std::pair<int, int>> besides;
        switch (c.meanwhile) {
        case Meanwhile::GameByHand:
        case Meanwhile::GameThroughACopy: {
            const SeasonUpdateResult r = hand.PlayAndAdd(changed, other);
            ASSERT_TRUE(r.ok) << r.error;
            besides.push_back({changed, other});
            break;
        }
        case Meanwhile::NameEdited: {
            SeasonStats stats;
            std::string error;
            ASSERT_TRUE(ReadSeasonStatsFile(StatFile(changed), stats, &error)) << error;
            stats.Names[1][1] += "-Edited";
            dir.file(StatFile(changed), SeasonStatsText(stats, ReservedLines::Empty));
            break;
        }
        case Meanwhile::ZeroStatsThroughACopy:
            ZeroStatsThrough("sample-copy.vud");
            break;
        }

        Program again(3);
        ASSERT_TRUE(again.Open("sample.vud"));
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult run = again.AutoSeason("twelve.as", [&](const auto& question) {
            asked.push_back(question);
            return YesTo(question);
        });
        ASSERT_TRUE(run.ok) << run.message;
        if (!c.said) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(run.firstGame, 1);
            ExpectEachGameOnce(ShortSchedule, besides);
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].offer, c.offer) << asked[0].text;

        EXPECT_NE(asked[0].text.find(c.said), std::string::npos) << asked[0].text;
        if (c.offer == AutoSeasonOffer::GoOn) {
            // The question names the file changed, with its games against the run's.
            EXPECT_NE(asked[0].text.find("\"" + StatFile(changed) + "\" holds "), std::string::npos)
                << asked[0].text;
            EXPECT_EQ(run.firstGame, added + 1);
        } else {
            EXPECT_EQ(run.firstGame, 1);
        }
        ExpectEachGameOnce(ShortSchedule, besides);
    }
}

// Files that hold some of a stopped run's games and not others (one set to 0, as Create Stat
// File does, another with a game more): the question says what each holds against what the run
// left and offers both ways. Go On plays the games after the run's, From Game 1 every game, and
// No none, changing no file.
TEST_F(StoppedRunTest, FilesHoldingSomeOfARunsGamesOfferBothWays) {
    StopWhereATeamCannotPlay();
    const int zeroed = schedule.Games[0].VisitorTeam, more = schedule.Games[0].HomeTeam;
    const int added = GamesRecorded();
    ASSERT_GE(added, 2);
    const int zeroedLeft = GamesOfTeam(zeroed), moreLeft = GamesOfTeam(more);
    Team team;
    std::string error;
    ASSERT_TRUE(ReadTeamFile(league.Teams[zeroed].TeamFile, team, &error)) << error;
    ASSERT_TRUE(WriteZeroSeasonStatsFile(StatFile(zeroed), team, &error)) << error;
    // The mended team's file is none the record names: its game changes no other file of it.
    Program hand(2);
    ASSERT_TRUE(hand.Open("sample.vud"));
    const SeasonUpdateResult r = hand.PlayAndAdd(more, cannotPlay);
    ASSERT_TRUE(r.ok) << r.error;
    const auto changedState = FolderState(dir.dir);
    const std::string lines = "\r\n  \"" + StatFile(zeroed) + "\" holds 0 games; the run left " +
                              std::to_string(zeroedLeft) + ".\r\n  \"" + StatFile(more) +
                              "\" holds " + std::to_string(moreLeft + 1) + " games; the run left " +
                              std::to_string(moreLeft) + ".\r\n";

    struct Case {
        const char* name;
        AutoSeasonAnswer answer;
        int first; // the games played, first to the last of the schedule; 0: none
    };
    const Case cases[] = {
        {"Go On", AutoSeasonAnswer::GoOn, added + 1},
        {"From Game 1", AutoSeasonAnswer::FromGameOne, 1},
        {"No", AutoSeasonAnswer::PlayNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, bytes] : changedState) dir.file(name, bytes);
        bool paired = false;
        const std::map<int, int> before = GamesOfEachTeam(paired);
        Program again(3);
        ASSERT_TRUE(again.Open("sample.vud"));
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult run = again.AutoSeason("twelve.as", [&](const auto& question) {
            asked.push_back(question);
            return c.answer;
        });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].offer, AutoSeasonOffer::Both);

        EXPECT_NE(asked[0].text.find("do not all hold what it left in them:" + lines),
                  std::string::npos)
            << asked[0].text;
        EXPECT_NE(asked[0].text.find("Go On plays games " + std::to_string(added + 1) + " to " +
                                     std::to_string(ShortSchedule)),
                  std::string::npos)
            << asked[0].text;
        std::map<int, int> expected = before;
        if (c.first == 0) {
            EXPECT_EQ(run.gamesPlayed, 0);
            EXPECT_EQ(FolderState(dir.dir), changedState);
        } else {
            ASSERT_TRUE(run.ok) << run.message;
            EXPECT_EQ(run.firstGame, c.first);
            for (const auto& [row, games] : GamesPlayed(schedule, c.first, ShortSchedule))
                expected[row] += games;
        }
        // The zeroed file's wins and losses pair with no one's: the games per team say it all.
        EXPECT_EQ(GamesOfEachTeam(paired), expected);
    }
}

// A run stopped part-way, then, through a backup copy of the league naming the same files, Zero
// Stats Files (which clears that run from the record of the files) and a run of the same
// schedule, unasked: the copy writes the same record as the league, and the run through the
// league goes by it: after the copy played games 1 to 9 it goes on with game 10; after the copy
// played the whole schedule it asks as for a schedule played to its end, and No plays nothing.
// Either way every game is in the season once.
TEST_F(StoppedRunTest, ARecordOfACopyThatHoldsTheFilesSaysWhereARunGoesOn) {
    constexpr int CopyPlays = 9;
    struct Case {
        const char* name;
        bool stoppedFirst; // a run through the league stopped before the copy's
        int copyPlays;     // games the run through the copy adds before it stops
        std::string question;
        AutoSeasonOffer offer;
        AutoSeasonAnswer answer;
        int first; // the first game played through the league; 0: none
    };
    const std::string copy = "The last run of this schedule on this season";
    const Case cases[] = {
        {"the copy played games 1 to 9", true, CopyPlays,
         copy + " stopped after game 9 of 12: games 1 to 9 are already in the season statistics. "
                "Go on with game 10? (No plays none. To play every game from game 1, set the "
                "season statistics to 0 first: Zero Stats Files in the league manager.)",
         AutoSeasonOffer::GoOn, AutoSeasonAnswer::GoOn, CopyPlays + 1},
        {"the copy played the whole schedule", true, ShortSchedule,
         copy + " played all its 12 games: games 1 to 12 are already in the season statistics."
                "\r\nPlay every game again from game 1? Each is then added to the season "
                "statistics a second time. (No plays none.)",
         AutoSeasonOffer::FromGameOne, AutoSeasonAnswer::PlayNone, 0},
        {"no run through the league, the copy played games 1 to 9", false, CopyPlays,
         copy + " stopped after game 9 of 12: games 1 to 9 are already in the season statistics. "
                "Go on with game 10? (No plays none. To play every game from game 1, set the "
                "season statistics to 0 first: Zero Stats Files in the league manager.)",
         AutoSeasonOffer::GoOn, AutoSeasonAnswer::GoOn, CopyPlays + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.stoppedFirst) {
            StopWhereATeamCannotPlay();
            ASSERT_LT(GamesRecorded(), CopyPlays);
        }
        ZeroStatsThrough("sample-copy.vud");
        {
            Program through(2);
            ASSERT_TRUE(through.Open("sample-copy.vud"));
            // The run stopped first through the league is gone with the season it added to.
            const auto noQuestion = [](const AutoSeasonQuestion& question) {
                ADD_FAILURE() << question.text;
                return AutoSeasonAnswer::PlayNone;
            };
            if (c.copyPlays == ShortSchedule) {
                const AutoSeasonResult run = through.AutoSeason("twelve.as", noQuestion);
                ASSERT_TRUE(run.ok) << run.message;
            } else {
                RunStoppedAfterGame("sample-copy.vud", "twelve.as", c.copyPlays, noQuestion);
            }
        }
        Program again(3);
        ASSERT_TRUE(again.Open("sample.vud"));
        const auto before = FolderState(dir.dir);
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult run = again.AutoSeason("twelve.as", [&](const auto& question) {
            asked.push_back(question);
            return c.answer;
        });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, c.question);
        EXPECT_EQ(asked[0].offer, c.offer);
        if (c.first == 0) {
            EXPECT_EQ(run.gamesPlayed, 0);
            EXPECT_EQ(FolderState(dir.dir), before);
        } else {
            ASSERT_TRUE(run.ok) << run.message;
            EXPECT_EQ(run.firstGame, c.first);
        }
        ExpectEachGameOnce(ShortSchedule, {});
    }
}

// A run stopped part-way, then one team's file set to 0 (Create Stat File) and as many games of
// that team added by hand as the run left in it: the file holds as many games as the run left,
// but not the run's. The run through the league says what the file holds against what the run
// left, and offers both ways.
TEST_F(StoppedRunTest, AFileSetToZeroAndRefilledByHandIsAskedAboutBothWays) {
    StopWhereATeamCannotPlay();
    const int zeroed = schedule.Games[0].VisitorTeam;
    const int left = GamesOfTeam(zeroed);
    ASSERT_GE(left, 1);
    SeasonStats run;
    std::string error;
    ASSERT_TRUE(ReadSeasonStatsFile(StatFile(zeroed), run, &error)) << error;
    Team team;
    ASSERT_TRUE(ReadTeamFile(league.Teams[zeroed].TeamFile, team, &error)) << error;
    ASSERT_TRUE(WriteZeroSeasonStatsFile(StatFile(zeroed), team, &error)) << error;
    Program hand(2);
    ASSERT_TRUE(hand.Open("sample.vud"));
    for (int n = 0; n < left; ++n) {
        const SeasonUpdateResult r = hand.PlayAndAdd(zeroed, Another(zeroed, cannotPlay));
        ASSERT_TRUE(r.ok) << r.error;
    }
    ASSERT_EQ(GamesOfTeam(zeroed), left);

    Program again(3);
    ASSERT_TRUE(again.Open("sample.vud"));
    const auto before = FolderState(dir.dir);
    std::vector<AutoSeasonQuestion> asked;
    again.AutoSeason("twelve.as", [&](const auto& question) {
        asked.push_back(question);
        return AutoSeasonAnswer::PlayNone;
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].offer, AutoSeasonOffer::Both) << asked[0].text;
    // The line of the file says why it is not taken to hold the run's games.
    const std::string line = "\r\n  \"" + StatFile(zeroed) + "\" holds " + GamesText(left);
    const std::size_t at = asked[0].text.find(line);
    ASSERT_NE(at, std::string::npos) << asked[0].text;
    const std::string said =
        asked[0].text.substr(at + line.size(), asked[0].text.find('\r', at + 2) - at - line.size());
    EXPECT_TRUE(said.find("won, ") != std::string::npos ||
                said.find(" where the run left ") != std::string::npos)
        << said;
    EXPECT_EQ(FolderState(dir.dir), before);
}

// A schedule played to its end is not played again unasked: the run asks first, saying every game
// is in the season statistics and that a Yes adds each a second time; No plays nothing and
// changes no file, Yes plays every game again. After Zero Stats Files no question is asked.
TEST_F(StoppedChangesTest, ASchedulePlayedToItsEndIsNotPlayedAgainUnasked) {
    const int games = static_cast<int>(schedule.Games.size());
    {
        Program first(1);
        ASSERT_TRUE(first.Open("sample.vud"));
        std::vector<std::string> asked;
        ASSERT_TRUE(first.AutoSeason(&asked).ok);
        EXPECT_TRUE(asked.empty());
    }
    ExpectEachGameOnce(games, {});
    const std::string question =
        "The last run of this schedule on this season played all its " + std::to_string(games) +
        " games: games 1 to " + std::to_string(games) +
        " are already in the season statistics.\r\nPlay every game again from game 1? Each is "
        "then added to the season statistics a second time. (No plays none.)";
    const auto played = FolderState(dir.dir);
    {
        Program no(2);
        ASSERT_TRUE(no.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult run = no.AutoSeason(&asked, false);
        EXPECT_EQ(run.gamesPlayed, 0);
        EXPECT_EQ(run.message, "Auto Season played no game.");
        EXPECT_EQ(asked, std::vector<std::string>{question});
        EXPECT_EQ(FolderState(dir.dir), played);
    }
    {
        Program yes(3);
        ASSERT_TRUE(yes.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult run = yes.AutoSeason(&asked, true);
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_EQ(run.firstGame, 1);
        EXPECT_EQ(run.gamesPlayed, games);
        EXPECT_EQ(asked, std::vector<std::string>{question});
        bool paired = false;
        for (const auto& [row, held] : GamesOfEachTeam(paired)) {
            int once = 0;
            for (const AutoSeasonGame& game : schedule.Games)
                once += (game.VisitorTeam == row) + (game.HomeTeam == row);
            EXPECT_EQ(held, 2 * once) << row;
        }
        EXPECT_TRUE(paired);
    }
    ZeroStatsThrough("sample.vud");
    Program after(4);
    ASSERT_TRUE(after.Open("sample.vud"));
    std::vector<std::string> asked;
    ASSERT_TRUE(after.AutoSeason(&asked).ok);
    EXPECT_TRUE(asked.empty()) << asked.front();
    ExpectEachGameOnce(games, {});
}

namespace {

// Create Stat File of the manager for the team of the game's row `team`, through the league file
// named: the league loaded, the team's row opened on the roster screen, Yes to its question.
void CreateStatFileThrough(const std::string& leagueFile, const std::string& statFile) {
    const auto m = std::make_unique<Manager>();
    LeagueScreen screen;
    std::string error;
    ASSERT_TRUE(LoadManagerTables(m->Tables, &error, "Manager.dat")) << error;
    ASSERT_TRUE(ClickLoadNew(*m, screen, leagueFile, &error)) << error;
    for (int d = 1; d <= m->League.NumDivisions; ++d)
        for (int r = 1; r <= m->League.TeamsInDivision[d]; ++r)
            if (LeagueRow(*m, d, r)->StatFile == statFile) {
                ClickDivision(*m, screen, d);
                ASSERT_TRUE(ClickLoadNewTeam(*m, screen, r, &error)) << error;
                const StatFileResult made =
                    ClickCreateStatFile(*m, [](const std::string&) { return true; });
                ASSERT_EQ(made.Outcome, StatFileOutcome::Written) << made.Message;
                return;
            }
    FAIL() << statFile << " is no row's statistics file";
}

} // namespace

// A new season starts clean. The sample schedule played to its end through the backup copy last
// season, then Zero Stats Files through the league: (a) the schedule through the league asks
// nothing and adds its 81 games once; (b) so does it after a 3-game schedule, whose games are
// there besides; (c) stopped after game 10 and one team's file set to 0 by Create Stat File, the
// run offers to go on with game 11, naming that file, or to play from game 1.
TEST_F(StoppedChangesTest, ANewSeasonStartsCleanWhicheverLeagueFileEndedTheLast) {
    const int games = static_cast<int>(schedule.Games.size());
    {
        Program copy(1);
        ASSERT_TRUE(copy.Open("sample-copy.vud"));
        std::vector<std::string> asked;
        ASSERT_TRUE(copy.AutoSeason(&asked).ok);
        EXPECT_TRUE(asked.empty());
    }
    ZeroStatsThrough("sample.vud");
    const auto newSeason = FolderState(dir.dir);
    const auto again = [&] {
        for (const auto& entry : fs::directory_iterator(dir.dir))
            if (!newSeason.contains(entry.path().filename().string())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : newSeason) dir.file(name, bytes);
    };
    const auto noQuestion = [](const AutoSeasonQuestion& question) {
        ADD_FAILURE() << question.text;
        return AutoSeasonAnswer::PlayNone;
    };

    {
        SCOPED_TRACE("(a) the schedule through the league");
        Program league(2);
        ASSERT_TRUE(league.Open("sample.vud"));
        const AutoSeasonResult run = league.AutoSeason("sample.as", noQuestion);
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_EQ(run.firstGame, 1);
        EXPECT_EQ(run.gamesPlayed, games);
        ExpectEachGameOnce(games, {});
    }
    {
        SCOPED_TRACE("(b) a 3-game schedule first");
        again();
        std::vector<std::string> lines;
        const std::string text = Slurp("sample.as");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(text.substr(start, end - start + 1));
        // Games 79 to 81 of the sample, as a schedule of their own.
        std::string three = " 3\r\n";
        for (std::size_t k = 1; k < 7; ++k) three += lines[k];
        for (std::size_t k = 7 + 36 * (games - 3); k < lines.size(); ++k) three += lines[k];
        dir.file("three.as", three);
        Program league(3);
        ASSERT_TRUE(league.Open("sample.vud"));
        ASSERT_TRUE(league.AutoSeason("three.as", noQuestion).ok);
        const AutoSeasonResult run = league.AutoSeason("sample.as", noQuestion);
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_EQ(run.firstGame, 1);
        EXPECT_EQ(run.gamesPlayed, games);
        std::vector<std::pair<int, int>> besides;
        for (int n = games - 3; n < games; ++n)
            besides.push_back({schedule.Games[n].VisitorTeam, schedule.Games[n].HomeTeam});
        ExpectEachGameOnce(games, besides);
    }
    {
        SCOPED_TRACE("(c) stopped at game 10, one team's file set to 0");
        again();
        RunStoppedAfterGame("sample.vud", "sample.as", 10);
        ASSERT_EQ(GamesRecorded(), 10);
        const int zeroed = schedule.Games[0].VisitorTeam;
        CreateStatFileThrough("sample.vud", StatFile(zeroed));
        ASSERT_EQ(GamesOfTeam(zeroed), 0);
        Program league(4);
        ASSERT_TRUE(league.Open("sample.vud"));
        const auto before = FolderState(dir.dir);
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult run =
            league.AutoSeason("sample.as", [&asked](const AutoSeasonQuestion& question) {
                asked.push_back(question);
                return AutoSeasonAnswer::PlayNone;
            });
        EXPECT_EQ(run.gamesPlayed, 0);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].offer, AutoSeasonOffer::Both);
        const std::string& text = asked[0].text;
        EXPECT_NE(text.find("\r\n  \"" + StatFile(zeroed) +
                            "\" was set to 0 since (Zero Stats Files or Create Stat File in the "
                            "league manager): it holds none of the run's games.\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Go On plays games 11 to 81"), std::string::npos) << text;
        EXPECT_EQ(FolderState(dir.dir), before);
    }
}

// The league's run killed as game k is written (before its journal stands, with it standing,
// after its first rename), then the backup copy opened first, which finishes the game's change
// whole, the record of the files with the statistics files: the copy's run of the schedule goes on
// after the last game the files hold (asked, as the run stopped part-way), and every game is in
// the season once.
TEST_F(StoppedRunTest, ARunKilledAtAGamesWriteThenTheCopyFirstAddsNoGameTwice) {
    struct Case {
        const char* name;
        int game;
        FileSetStep step;
        int held; // games the files hold after the kill
    };
    const Case cases[] = {
        {"game 1, before its journal", 1, FileSetStep::TemporaryFilesWritten, 0},
        {"game 1, its journal standing", 1, FileSetStep::JournalWritten, 1},
        {"game 6, its journal standing", 6, FileSetStep::JournalWritten, 6},
        {"game 6, after its first rename", 6, FileSetStep::FirstFileRenamed, 6},
        {"game 12, its journal standing", 12, FileSetStep::JournalWritten, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        {
            Program through(2);
            ASSERT_TRUE(through.Open("sample.vud"));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SetFileSetStepForTests([&c, count = 0](FileSetStep step) mutable {
                    if (step == FileSetStep::TemporaryFilesWritten) ++count;
                    if (count == c.game && step == c.step) _exit(0);
                });
                through.AutoSeason("twelve.as", [](const AutoSeasonQuestion&) {
                    _exit(2);
                    return AutoSeasonAnswer::PlayNone;
                });
                _exit(1);
            }
            int status = 1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        Program copy(3);
        ASSERT_TRUE(copy.Open("sample-copy.vud"));
        EXPECT_EQ(GamesRecorded(), c.held);
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult run =
            copy.AutoSeason("twelve.as", [&asked](const AutoSeasonQuestion& question) {
                asked.push_back(question);
                return question.offer == AutoSeasonOffer::GoOn ? AutoSeasonAnswer::GoOn
                                                               : AutoSeasonAnswer::PlayNone;
            });
        if (c.held == 0) {
            EXPECT_TRUE(asked.empty());
            ASSERT_TRUE(run.ok) << run.message;
            EXPECT_EQ(run.firstGame, 1);
        } else if (c.held < ShortSchedule) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].offer, AutoSeasonOffer::GoOn) << asked[0].text;
            EXPECT_NE(asked[0].text.find("stopped after game " + std::to_string(c.held) + " of 12"),
                      std::string::npos)
                << asked[0].text;
            ASSERT_TRUE(run.ok) << run.message;
            EXPECT_EQ(run.firstGame, c.held + 1);
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].offer, AutoSeasonOffer::FromGameOne) << asked[0].text;
            EXPECT_EQ(run.gamesPlayed, 0);
        }
        ExpectEachGameOnce(ShortSchedule, {});
    }
}

// Another program writes the record while a run is at work (a run of another schedule in another
// window, here between a game's new versions and its journal): the run's next write finds the
// record changed, reads it again and keeps that program's run beside its own.
TEST_F(StoppedRunTest, EachGameKeepsTheRunsAnotherProgramWroteMeanwhile) {
    AutoSeasonProgress theirs{4242, 1, 3, 0, std::vector<StatisticsVersion>{}, 99};
    SeasonTotals one{};
    one[T::Wins] = 1;
    theirs.files->push_back({"elsewhere.sts", {10, 20}, 1, one});
    theirs.files->push_back({"other.sts", {30, 40}, 1, one});
    Program league(2);
    ASSERT_TRUE(league.Open("sample.vud"));
    int written = 0;
    SetFileSetStepForTests([&](FileSetStep step) {
        if (step != FileSetStep::TemporaryFilesWritten || ++written != 4) return;
        const ProgressReading now = ReadAutoSeasonProgress(AutoSeasonRecordName);
        ASSERT_TRUE(now.record);
        dir.file(AutoSeasonRecordName, AutoSeasonRecordText(RecordAfterGame(*now.record, theirs)));
    });
    std::vector<std::string> asked;
    const AutoSeasonResult run = league.AutoSeason("twelve.as", [&asked](const auto& question) {
        asked.push_back(question.text);
        return AutoSeasonAnswer::PlayNone;
    });
    SetFileSetStepForTests(nullptr);
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_TRUE(asked.empty());
    const ProgressReading record = ReadAutoSeasonProgress(AutoSeasonRecordName);
    ASSERT_TRUE(record.record) << record.fault;
    ASSERT_EQ(record.record->runs.size(), 2u);
    EXPECT_EQ(record.record->runs[0].schedule, 4242u);
    EXPECT_EQ(record.record->runs[1].gamesAdded, ShortSchedule);
    ExpectEachGameOnce(ShortSchedule, {});
}
