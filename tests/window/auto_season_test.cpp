#include "game/window/core/auto_season.h"
#include "game/window/core/start_up.h"

#include "common/auto_season_progress.h"
#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "window_game_fixture.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace T = SeasonTotal;

// A seed whose run of the sample schedule has a game ending with one yard to go and the next
// game's toss won by a side that kicks off: the distance left would be read before any play.
constexpr std::uint64_t SeedOfAGameAfterOneYardToGo = 22;

// The sample season copied to a folder of the test's own, its files named by whole paths.
class AutoSeasonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir.path(entry.path().filename()));
        InitGame(*g);
        g->window = &window;
        window.game = g.get();
        g->rng.Seed(17);
        std::string error;
        ASSERT_TRUE(ReadLeagueFile(dir.path("sample.vud"), g->league, &error)) << error;
        for (int row = 1; row <= g->league.NumTeams; ++row) {
            LeagueTeam& t = g->league.Teams[row];
            t.TeamFile = dir.path(t.TeamFile);
            t.StatFile = dir.path(t.StatFile);
        }
        schedule = ScheduleLines();
    }
    std::vector<std::string> ScheduleLines() {
        std::vector<std::string> lines;
        const std::string text = Slurp(dir.path("sample.as"));
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    std::string Schedule(const std::vector<std::string>& lines, const std::string& name) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        return dir.file(name, text);
    }
    // Won, lost and tied games summed over the season's files.
    struct League {
        int wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
        std::vector<int> gamesPerTeam;
    };
    League Standings() {
        League l;
        for (int row = 1; row <= g->league.NumTeams; ++row) {
            SeasonStats s;
            std::string error;
            EXPECT_TRUE(ReadSeasonStatsFile(g->league.Teams[row].StatFile, s, &error)) << error;
            l.wins += s.Totals[T::Wins];
            l.losses += s.Totals[T::Losses];
            l.ties += s.Totals[T::Ties];
            l.pointsFor += s.Totals[T::PointsFor];
            l.pointsAgainst += s.Totals[T::PointsAgainst];
            l.gamesPerTeam.push_back(s.Totals[T::Wins] + s.Totals[T::Losses] + s.Totals[T::Ties]);
        }
        return l;
    }

    TempDir dir{std::string("vud_auto_season_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // A game of the computer on both sides in memory before a run: played to its end, or
    // stopped part-way as the engine stopping leaves it. Row 5 of each side is injured.
    void OldGame(bool ended) {
        std::string error;
        ASSERT_TRUE(LoadGameTables(*g, &error, dir.path("Game.dat"))) << error;
        StartNewGame(*g);
        ASSERT_TRUE(ChooseTeam(*g, TeamSide::Visitors, 6, &error)) << error;
        ASSERT_TRUE(ChooseTeam(*g, TeamSide::Home, 7, &error)) << error;
        ChooseComputerRole(*g, 4);
        ASSERT_EQ(PressDone(*g).outcome, DoneOutcome::ReadyForCoinToss);
        int snaps = 0;
        if (!ended)
            g->beforeSnap = [&snaps](Game&) {
                if (++snaps == 80) throw std::runtime_error("stopped");
            };
        try {
            CoinToss(*g);
        } catch (const std::runtime_error&) {
        }
        g->beforeSnap = nullptr;
        ASSERT_EQ(g->state.GameOverState, ended ? GameOverState::GameOver : GameOverState::Playing);
        for (int side : {TeamSide::Visitors, TeamSide::Home}) g->side[side].GamesInjured[5] = 2;
        ASSERT_GT(window_fixture::FiguresOf(*g).stats, 0);
    }
    // The first game of the sample schedule alone.
    std::string OneGame() {
        std::vector<std::string> lines = schedule;
        lines.resize(7 + 36);
        lines[0] = " 1\r";
        return Schedule(lines, "one.as");
    }

    std::unique_ptr<Game> g = std::make_unique<Game>();
    window_fixture::KickoffWatch window;
    std::vector<std::string> schedule; // the lines of the sample schedule
};

// The play-by-play of a run cut into its games: each begins with the toss's line alone.
std::vector<std::string> GamesTold(const std::string& log) {
    std::vector<std::size_t> starts;
    for (std::size_t at = log.find(" won the toss.  \r\n"); at != std::string::npos;
         at = log.find(" won the toss.  \r\n", at + 1)) {
        const std::size_t line = log.rfind('\n', at);
        starts.push_back(line == std::string::npos ? 0 : line + 1);
    }
    std::vector<std::string> games;
    for (std::size_t i = 0; i < starts.size(); ++i)
        games.push_back(log.substr(starts[i], i + 1 < starts.size() ? starts[i + 1] - starts[i]
                                                                    : std::string::npos));
    return games;
}

// Every game of a run plays as it would alone: each game of a short schedule, played by Auto
// Season as the first game of a fresh program whose generator stands where the run's stood at
// that game's toss, tells the same play-by-play, whatever the game before it left behind.
TEST_F(AutoSeasonTest, EveryGameOfARunPlaysAsItWouldAlone) {
    constexpr int Games = 10;
    const std::vector<std::string> header = {" 1\r",      schedule[1], schedule[2], schedule[3],
                                             schedule[4], schedule[5], " 1\r"};
    std::vector<std::string> lines = header;
    lines[0] = " " + std::to_string(Games) + "\r";
    lines.insert(lines.end(), schedule.begin() + 7, schedule.begin() + 7 + 36 * Games);
    g->rng.Seed(SeedOfAGameAfterOneYardToGo);
    g->options.PlayByPlayFile = dir.path("run.sav");
    const AutoSeasonResult run = RunAutoSeason(*g, Schedule(lines, "run.as"), dir.path("Game.dat"));
    ASSERT_TRUE(run.ok) << run.message;
    const std::vector<std::string> told = GamesTold(Slurp(dir.path("run.sav")));
    ASSERT_EQ(told.size(), static_cast<std::size_t>(Games));
    ASSERT_EQ(window.generatorAtToss.size(), static_cast<std::size_t>(Games));

    for (int n = 1; n <= Games; ++n) {
        SCOPED_TRACE("game " + std::to_string(n));
        auto alone = std::make_unique<Game>();
        InitGame(*alone);
        alone->league = g->league;
        alone->rng = window.generatorAtToss[n - 1];
        const std::string log = dir.path("alone-" + std::to_string(n) + ".sav");
        alone->options.PlayByPlayFile = log;
        std::vector<std::string> one = header;
        one.insert(one.end(), schedule.begin() + 7 + 36 * (n - 1), schedule.begin() + 7 + 36 * n);
        const AutoSeasonResult r =
            RunAutoSeason(*alone, Schedule(one, "one.as"), dir.path("Game.dat"));
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(Slurp(log), told[n - 1]);
    }
}

TEST_F(AutoSeasonTest, TheSampleSeasonIsPlayedAndAddedWhole) {
    const AutoSeasonResult r = RunAutoSeason(*g, dir.path("sample.as"), dir.path("Game.dat"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.gamesPlayed, 81);
    EXPECT_NE(r.message.find("81 games played"), std::string::npos) << r.message;
    EXPECT_EQ(g->screen.AutoSeason, 0);
    EXPECT_EQ(g->screen.AutoSeasonCurrentGame, 81);
    EXPECT_EQ(g->options.ComputerRole, ComputerRole::ComputerBoth);
    EXPECT_EQ(g->options.InjuryMode, 2);
    EXPECT_EQ(g->options.OvertimeRule, 1);
    // Nothing of a game was shown.
    EXPECT_FALSE(window.Called("ShowOptionsFrame"));
    EXPECT_FALSE(window.Called("DrawField"));

    const League l = Standings();
    for (int games : l.gamesPerTeam) EXPECT_EQ(games, 18);
    EXPECT_EQ(l.wins, l.losses);
    EXPECT_EQ(l.wins + l.ties / 2, 81);
    EXPECT_EQ(l.pointsFor, l.pointsAgainst);
    EXPECT_GT(l.pointsFor, 81 * 20);
}

// Auto Season over the game in memory, ended or stopped part-way: game 1 starts from nothing
// (no score, statistics, counters, injuries or log of the old game) and is played snap by snap;
// the season files get game 1 alone.
TEST_F(AutoSeasonTest, TheFirstGameStartsCleanWhateverWasInMemory) {
    for (bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "after a game that ended" : "over a game under way");
        for (int row = 1; row <= g->league.NumTeams; ++row)
            fs::copy_file(std::string(VUD_DATA) + "/" +
                              fs::path(g->league.Teams[row].StatFile).filename().string(),
                          g->league.Teams[row].StatFile, fs::copy_options::overwrite_existing);
        window.atToss.clear();
        OldGame(ended);
        int snaps = 0;
        g->beforeSnap = [&snaps](Game&) { ++snaps; };
        const AutoSeasonResult r = RunAutoSeason(*g, OneGame(), dir.path("Game.dat"));
        g->beforeSnap = nullptr;
        ASSERT_TRUE(r.ok) << r.message;
        ASSERT_EQ(window.atToss.size(), 2u);
        EXPECT_EQ(window.atToss[1], window_fixture::GameFigures{}) << window.atToss[1];
        EXPECT_GT(snaps, 100);
        const League l = Standings();
        EXPECT_EQ(l.wins + l.losses + l.ties, 2);
        EXPECT_EQ(l.pointsFor, l.pointsAgainst);
        EXPECT_GT(l.pointsFor, 0);
    }
}

TEST_F(AutoSeasonTest, AFailedGameStopsTheRunAndAddsNothingOfIt) {
    // Game 40's visitors are a tenth team whose team file cannot be read.
    g->league.NumTeams = 10;
    g->league.Teams[10] = g->league.Teams[1];
    g->league.Teams[10].City = "Nowhere";
    g->league.Teams[10].TeamFile = dir.path("nowhere.tm");
    const int line = 7 + 36 * 39; // the visitors of game 40, counted from 0
    schedule[line] = " 10";
    const AutoSeasonResult r =
        RunAutoSeason(*g, Schedule(schedule, "forty.as"), dir.path("Game.dat"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.gamesPlayed, 39);
    EXPECT_NE(r.message.find("Game 40 (Nowhere at"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("nowhere.tm"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("39 games of 81 were played"), std::string::npos) << r.message;
    EXPECT_EQ(g->screen.AutoSeason, 0);

    g->league.NumTeams = 9;
    const League l = Standings();
    EXPECT_EQ(l.wins + l.losses + l.ties, 2 * 39);
    EXPECT_EQ(l.wins, l.losses);
    EXPECT_EQ(l.pointsFor, l.pointsAgainst);
}

// An exchange that names a row beyond the team's roster would bring an empty record into it:
// the game is not started, and the message names the exchange and the roster.
TEST_F(AutoSeasonTest, AnExchangeBeyondTheRosterIsNotPlayed) {
    const int line = 7 + 36 * 1 + 2 + 10 + 2; // game 2's home exchange 2, its first place
    schedule[line] = " 3";
    schedule[line + 1] = " 60";
    const AutoSeasonResult r =
        RunAutoSeason(*g, Schedule(schedule, "exchange.as"), dir.path("Game.dat"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.gamesPlayed, 1);
    const GameTeam& home = g->team[TeamSide::Home];
    EXPECT_NE(r.message.find("the home team's exchange 2 names places 3 and 60, and " + home.Name +
                             " has " + std::to_string(home.NumPlayers) + " players"),
              std::string::npos)
        << r.message;
    EXPECT_EQ(Standings().wins + Standings().losses + Standings().ties, 2);
}

TEST_F(AutoSeasonTest, AGameWithNobodyInAPlaceItNeedsIsNotStarted) {
    // Game 2's home punt returner is place 60, beyond the home team's roster.
    const int line = 7 + 36 * 1 + 29 + Specialist::PuntReturner1 - 1;
    schedule[line] = " 60";
    const AutoSeasonResult r =
        RunAutoSeason(*g, Schedule(schedule, "returner.as"), dir.path("Game.dat"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.gamesPlayed, 1);
    const std::string home = g->team[TeamSide::Home].Name;
    EXPECT_NE(r.message.find("Game 2 ("), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(home + " cannot play: 1 place the game needs holds no player of the "
                                    "team:\n  Specialists: place 6 (punt returner 1)\n"),
              std::string::npos)
        << r.message;
    EXPECT_EQ(Standings().wins + Standings().losses + Standings().ties, 2);

    // A team file with an empty place: its games are not started either.
    Team team;
    std::string error;
    ASSERT_TRUE(ReadTeamFile(g->league.Teams[3].TeamFile, team, &error)) << error;
    team.Lineup.at(9, 2, Unit::Defense) = 0;
    ASSERT_TRUE(WriteTeamFile(g->league.Teams[3].TeamFile, team, &error)) << error;
    AutoSeasonGame game;
    game.VisitorTeam = 3;
    game.HomeTeam = 1;
    EXPECT_FALSE(PrepareAutoSeasonGame(*g, game, &error));
    EXPECT_EQ(error, g->league.Teams[3].City +
                         " cannot play: 1 place the game needs holds no player of the team:\n"
                         "  Defence in alignment 426: place 9\nFill it in the league manager.");
}

// A run stopped by game 4 (a team file that cannot be read), then run again on the same season
// with a Yes to going on: games 4 to 6 are played and every game is in the season once. A later
// run of the schedule played to its end asks first: No plays nothing, Yes plays every game again.
TEST_F(AutoSeasonTest, ARunCutShortGoesOnAfterTheLastGameAdded) {
    g->seasonFile = dir.path("sample.vud");
    g->league.NumTeams = 10;
    g->league.Teams[10] = g->league.Teams[1];
    g->league.Teams[10].TeamFile = dir.path("nowhere.tm");
    std::vector<std::string> lines(schedule.begin(), schedule.begin() + 7 + 36 * 6);
    lines[0] = " 6";
    lines[7 + 36 * 3] = " 10"; // the visitors of game 4
    const std::string six = Schedule(lines, "six.as");
    std::vector<std::string> asked;
    const auto answer = [&](bool yes) {
        return [&asked, yes](const AutoSeasonQuestion& question) {
            asked.push_back(question.text);
            return yes ? YesTo(question) : AutoSeasonAnswer::PlayNone;
        };
    };

    AutoSeasonResult r = RunAutoSeason(*g, six, dir.path("Game.dat"), answer(true));
    EXPECT_EQ(r.gamesPlayed, 3);
    EXPECT_TRUE(asked.empty());
    // Team 10 plays from team 1's files now; its games count as team 1's.
    g->league.Teams[10].TeamFile = g->league.Teams[1].TeamFile;
    r = RunAutoSeason(*g, six, dir.path("Game.dat"), answer(true));
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("stopped after game 3 of 6"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("Go on with game 4?"), std::string::npos) << asked[0];
    EXPECT_EQ(r.firstGame, 4);
    EXPECT_EQ(r.gamesPlayed, 3);
    EXPECT_NE(r.message.find("from game 4 on"), std::string::npos) << r.message;

    g->league.NumTeams = 9;
    std::vector<int> expected(9, 0);
    for (int game = 0; game < 6; ++game)
        for (int side = 0; side < 2; ++side) {
            const int team = std::stoi(lines[7 + 36 * game + side]);
            ++expected[(team == 10 ? 1 : team) - 1];
        }
    League l = Standings();
    EXPECT_EQ(l.gamesPerTeam, expected);
    EXPECT_EQ(l.wins + l.losses + l.ties, 2 * 6);
    EXPECT_EQ(l.pointsFor, l.pointsAgainst);

    g->league.NumTeams = 10;
    const auto played = FolderState(dir.dir);
    r = RunAutoSeason(*g, six, dir.path("Game.dat"), answer(false));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.gamesPlayed, 0);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], "The last run of this schedule on this season played all its 6 games: "
                        "games 1 to 6 are already in the season statistics.\r\nPlay every game "
                        "again from game 1? Each is then added to the season statistics a second "
                        "time. (No plays none.)");
    EXPECT_EQ(FolderState(dir.dir), played);
    r = RunAutoSeason(*g, six, dir.path("Game.dat"), answer(true));
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(r.gamesPlayed, 6);
    g->league.NumTeams = 9;
    l = Standings();
    EXPECT_EQ(l.wins + l.losses + l.ties, 2 * 12);
}

// A record of a run cut short is believed outright while every statistics file it names holds
// what that run left in it. Otherwise what each file holds now says what is offered: going on
// while each holds at least what the run left (each of its wins, losses, ties and other growing
// totals: a file edited by hand to one more game won), every game from game 1 when none holds a
// game, and both ways when some file holds fewer games, as many with a won game counted as lost,
// fewer points, is missing or is none of the league's; each question names the files against
// what the run left. A record of the last version (games, no totals) goes by the games alone; one
// of the version before it (sizes and hashes, no games) whose file changed is asked about as
// before, one of the oldest (no files) as before too. Playing none changes no file.
TEST_F(AutoSeasonTest, WhatTheStatisticsFilesHoldSaysHowARunCutShortMayGoOn) {
    g->seasonFile = dir.path("sample.vud");
    g->league.NumTeams = 10;
    g->league.Teams[10] = g->league.Teams[1];
    g->league.Teams[10].TeamFile = dir.path("nowhere.tm");
    std::vector<std::string> lines(schedule.begin(), schedule.begin() + 7 + 36 * 6);
    lines[0] = " 6";
    lines[7 + 36 * 3] = " 10"; // the visitors of game 4
    const std::string six = Schedule(lines, "six.as");
    ASSERT_EQ(RunAutoSeason(*g, six, dir.path("Game.dat")).gamesPlayed, 3);
    g->league.Teams[10].TeamFile = g->league.Teams[1].TeamFile;
    const auto cutShort = FolderState(dir.dir);
    const std::string record = dir.path(AutoSeasonRecordName);
    const std::string beside = dir.path("sample.vud.progress");
    const std::string first = g->league.Teams[std::stoi(lines[7])].StatFile; // game 1's visitors
    const ProgressReading read = ReadAutoSeasonProgress(record);
    ASSERT_TRUE(read.record && read.record->runs.size() == 1u && read.record->runs[0].files);
    const AutoSeasonProgress& cut = read.record->runs[0];
    const std::vector<StatisticsVersion>& files = *cut.files;
    EXPECT_EQ(files.front().file, first);
    // The record holds each file's games as the run left it.
    for (const StatisticsVersion& file : files) {
        SeasonStats stats;
        ASSERT_TRUE(ReadSeasonStatsFile(file.file, stats, nullptr));
        EXPECT_EQ(file.games, SeasonGames(stats)) << file.file;
    }
    const int left = *files.front().games;
    const std::string others = std::to_string(files.size() - 1);
    const auto setGames = [](const std::string& path, int wins) {
        SeasonStats stats;
        ASSERT_TRUE(ReadSeasonStatsFile(path, stats, nullptr));
        stats.Totals[T::Wins] = wins;
        stats.Totals[T::Losses] = stats.Totals[T::Ties] = 0;
        std::ofstream(path, std::ios::binary) << SeasonStatsText(stats, ReservedLines::Empty);
    };
    // A statistics file changed as a hand would: its totals given new values.
    const auto change = [](const std::string& path, std::function<void(SeasonTotals&)> edit) {
        SeasonStats stats;
        ASSERT_TRUE(ReadSeasonStatsFile(path, stats, nullptr));
        edit(stats.Totals);
        std::ofstream(path, std::ios::binary) << SeasonStatsText(stats, ReservedLines::Empty);
    };
    SeasonStats run;
    ASSERT_TRUE(ReadSeasonStatsFile(first, run, nullptr));
    ASSERT_GT(run.Totals[T::PointsFor], 0);
    // The first file's won game counted as lost (or a lost one as won): as many games.
    const int from = run.Totals[T::Wins] > 0 ? T::Wins : T::Losses;
    const int to = from == T::Wins ? T::Losses : T::Wins;
    const auto swapOne = [&, from, to](SeasonTotals& t) {
        --t[from];
        ++t[to];
    };
    SeasonTotals swapped = run.Totals;
    swapOne(swapped);
    const auto wonLostTied = [](const SeasonTotals& t) {
        return std::to_string(t[T::Wins]) + " won, " + std::to_string(t[T::Losses]) + " lost, " +
               std::to_string(t[T::Ties]) + " tied";
    };
    const auto previousLayout = [&] {
        AutoSeasonProgress previous = cut;
        for (StatisticsVersion& file : *previous.files) {
            file.games.reset();
            file.totals.reset();
        }
        dir.file("sample.vud.progress", AutoSeasonProgressText(previous));
        fs::remove(record); // taken over while there is no record of the files
    };
    const auto lastLayout = [&] {
        AutoSeasonProgress last = cut;
        for (StatisticsVersion& file : *last.files) file.totals.reset();
        dir.file("sample.vud.progress", AutoSeasonProgressText(last));
        fs::remove(record);
    };

    const std::string goOn = "The last run of this schedule on this season stopped after game 3 of "
                             "6: games 1 to 3 are already in the season statistics. Go on with "
                             "game 4? (No plays none. To play every game from game 1, set the "
                             "season statistics to 0 first: Zero Stats Files in the league "
                             "manager.)";
    const auto saysOf = [](const std::string& path) {
        return "The record of how far Auto Season got on this season, \"" + path +
               "\", says that games 1 to 3 of this schedule are already in the season "
               "statistics, but ";
    };
    const std::string says = saysOf(record);
    const auto bothWays = [&](const std::string& file) {
        return says +
               "the statistics files that run wrote do not all hold what it left in them:\r\n  "
               "\"" +
               first + "\" " + file + "\r\nThe other " + others +
               " statistics files it names hold what the run left.\r\nGo On plays games 4 to 6 "
               "(what a file lost of games 1 to 3 is not played again). From Game 1 plays every "
               "game (what a file still holds of games 1 to 3 is added to it a second time). No "
               "plays none.";
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string question;
        AutoSeasonOffer offer;
    };
    const Case cases[] = {
        {"as the run left it", [] {}, goOn, AutoSeasonOffer::GoOn},
        {"a statistics file edited by hand to one more game won",
         [&] { change(first, [](SeasonTotals& t) { ++t[T::Wins]; }); },
         "The last run of this schedule on this season stopped after game 3 of 6. A statistics "
         "file it wrote has changed since, and still holds at least what the run left in it, so "
         "games 1 to 3 are taken to be in the season statistics:\r\n  \"" +
             first + "\" holds " + std::to_string(left + 1) + " games; the run left " +
             std::to_string(left) +
             ".\r\nGo on with game 4? (No plays none. To play every game from game 1, set the "
             "season statistics to 0 first: Zero Stats Files in the league manager.)",
         AutoSeasonOffer::GoOn},
        // As many games, but not the run's: a game of it is gone and another is in its place.
        {"a statistics file with a game won counted as lost", [&] { change(first, swapOne); },
         bothWays("holds " + GamesText(left) + " (" + wonLostTied(swapped) + "); the run left " +
                  GamesText(left) + " (" + wonLostTied(run.Totals) + ")."),
         AutoSeasonOffer::Both},
        {"a statistics file with a game more and a point fewer",
         [&] {
             change(first, [](SeasonTotals& t) {
                 ++t[T::Ties];
                 --t[T::PointsFor];
             });
         },
         bothWays("holds " + GamesText(left + 1) + "; the run left " + std::to_string(left) +
                  ", but " + std::to_string(run.Totals[T::PointsFor] - 1) +
                  " points for where the run left " + std::to_string(run.Totals[T::PointsFor]) +
                  "."),
         AutoSeasonOffer::Both},
        {"a record of the last version (games, no totals), a game won counted as lost",
         [&] {
             lastLayout();
             change(first, swapOne);
         },
         "The last run of this schedule on this season stopped after game 3 of 6. A statistics "
         "file it wrote has changed since, and still holds at least what the run left in it, so "
         "games 1 to 3 are taken to be in the season statistics:\r\n  \"" +
             first + "\" holds " + GamesText(left) +
             ", as many as the run left.\r\nGo on with game 4? (No plays none. To play every game "
             "from game 1, set the season statistics to 0 first: Zero Stats Files in the league "
             "manager.)",
         AutoSeasonOffer::GoOn},
        {"every statistics file set to no game",
         [&] {
             for (const StatisticsVersion& file : files) setGames(file.file, 0);
         },
         says + "the " + std::to_string(files.size()) +
             " statistics files that run wrote hold no game now: none of those games is in the "
             "season statistics. Play every game from game 1? (No plays none.)",
         AutoSeasonOffer::FromGameOne},
        {"a statistics file with fewer games", [&] { setGames(first, left - 1); },
         bothWays("holds " + std::to_string(left - 1) + (left - 1 == 1 ? " game" : " games") +
                  "; the run left " + std::to_string(left) + "."),
         AutoSeasonOffer::Both},
        {"a statistics file removed", [&] { fs::remove(first); }, bothWays("is missing."),
         AutoSeasonOffer::Both},
        // Create Stat File marks the file it sets to 0 in the record: none of the run's games is
        // in it, whatever it holds since.
        {"a statistics file set to 0 by Create Stat File, then a game added to it",
         [&] {
             dir.file(AutoSeasonRecordName,
                      AutoSeasonRecordText(RecordAfterZeroing(*read.record, {first})));
             setGames(first, 1);
         },
         bothWays("was set to 0 since (Zero Stats Files or Create Stat File in the league "
                  "manager): it holds none of the run's games."),
         AutoSeasonOffer::Both},
        {"a statistics file the season reader refuses",
         [&] { dir.file(fs::path(first).filename().string(), "x\r\n"); },
         bothWays("cannot be read: line 1 does not hold a whole number from 0 to 72."),
         AutoSeasonOffer::Both},
        {"a file the league does not name",
         [&] {
             std::string text = Slurp(record);
             text.replace(text.find(first), first.size(), dir.path("elsewhere.sts"));
             dir.file(AutoSeasonRecordName, text);
         },
         says +
             "the statistics files that run wrote do not all hold what it left in them:\r\n  \"" +
             dir.path("elsewhere.sts") + "\" is no statistics file of this league.\r\nThe other " +
             others +
             " statistics files it names hold what the run left.\r\nGo On plays games 4 to 6 "
             "(what a file lost of games 1 to 3 is not played again). From Game 1 plays every "
             "game (what a file still holds of games 1 to 3 is added to it a second time). No "
             "plays none.",
         AutoSeasonOffer::Both},
        {"a record of the version before the last, its files as the run left them", previousLayout,
         goOn, AutoSeasonOffer::GoOn},
        {"a record of the version before the last, a statistics file edited by hand",
         [&] {
             previousLayout();
             change(first, [](SeasonTotals& t) { ++t[T::Wins]; });
         },
         saysOf(beside) + "\"" + first +
             "\" has changed since that run wrote it (a game added outside the run, an edit): the "
             "statistics may not hold those games. Play every game from game 1? (No plays "
             "none.)",
         AutoSeasonOffer::FromGameOne},
        {"an older version's record, which names no file",
         [&] {
             AutoSeasonProgress older = cut;
             older.files.reset();
             dir.file("sample.vud.progress", AutoSeasonProgressText(older));
             fs::remove(record);
         },
         goOn, AutoSeasonOffer::GoOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, bytes] : cutShort) dir.file(name, bytes);
        c.change();
        const auto before = FolderState(dir.dir);
        std::vector<AutoSeasonQuestion> asked;
        const AutoSeasonResult r =
            RunAutoSeason(*g, six, dir.path("Game.dat"), [&asked](const AutoSeasonQuestion& q) {
                asked.push_back(q);
                return AutoSeasonAnswer::PlayNone;
            });
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.gamesPlayed, 0);
        EXPECT_EQ(r.message, "Auto Season played no game.");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, c.question);
        EXPECT_EQ(asked[0].offer, c.offer);
        EXPECT_EQ(FolderState(dir.dir), before);
    }
}

TEST_F(AutoSeasonTest, ABadFilePlaysNoGame) {
    struct Case {
        const char* name;
        int line; // 0-based line of the schedule to replace
        std::string value;
        std::string said;
    };
    const int game1 = 7;
    const Case cases[] = {
        {"217 games", 0, "217", "holds 217 games"},
        {"injury mode 3", 1, "3", "as the injury mode"},
        {"overtime rule 0", 2, "0", "as the overtime rule"},
        {"import rule 2", 4, "2", "as the home team's import rule"},
        {"kickoff line 40", 5, "40", "it must be 35 or 45"},
        {"play-by-play 2", 6, "2", "as the play-by-play option"},
        {"team 10 of 9", game1, "10", "in game 1 team 10 is not a team of the season"},
        {"second swap 0", game1 + 3, "0", "exchange 1 names places"},      // pair (1, 0)
        {"swap place 73", game1 + 12, "73", "exchange 1 names places 73"}, // a home pair
        {"specialist 73", game1 + 22, "73", "specialist 1 names place 73"},
        {"a word", 30, "x", "\"x\" where a number is expected"},
        {"truncated", -1, "", "ends at line 500, before its last item in game "},
    };
    const std::string before = Slurp(g->league.Teams[1].StatFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = schedule;
        if (c.line >= 0)
            lines[c.line] = c.value;
        else
            lines.resize(500);
        if (std::string(c.name) == "second swap 0") lines[game1 + 2] = "1";
        if (std::string(c.name) == "swap place 73") lines[game1 + 13] = "4";
        g->options.InjuryMode = 1;
        g->options.ComputerRole = ComputerRole::ComputerHome;
        const AutoSeasonResult r =
            RunAutoSeason(*g, Schedule(lines, "bad.as"), dir.path("Game.dat"));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.gamesPlayed, 0);
        EXPECT_NE(r.message.find("played no game"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.said), std::string::npos) << r.message;
        EXPECT_EQ(g->screen.AutoSeason, 0);
        EXPECT_EQ(g->options.InjuryMode, 1);
        EXPECT_EQ(g->options.ComputerRole, ComputerRole::ComputerHome); // the game goes on
        EXPECT_EQ(Slurp(g->league.Teams[1].StatFile), before);
    }
}

TEST_F(AutoSeasonTest, ACancelledDialogEndsTheRun) {
    g->options.ComputerRole = ComputerRole::ComputerHome;
    g->options.SoundOn = 1;
    const AutoSeasonResult r = RunAutoSeason(*g, "", dir.path("Game.dat"));
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(g->screen.AutoSeason, 0);
    EXPECT_EQ(g->options.ComputerRole, ComputerRole::ComputerHome);
    EXPECT_EQ(g->options.SoundOn, 1);
}

TEST_F(AutoSeasonTest, ExchangesAndSpecialistsOfTheFile) {
    AutoSeasonGame game;
    game.VisitorTeam = 1;
    game.HomeTeam = 2;
    // (3, 7) then (7, 3) undo each other; (5, 40) holds; (0, 9) is skipped.
    const int visitorSwaps[] = {0, 3, 7, 7, 3, 5, 40, 0, 9, 0, 0};
    std::copy(std::begin(visitorSwaps), std::end(visitorSwaps), game.VisitorSwaps.begin());
    game.HomeSwaps[1] = 2;
    game.HomeSwaps[2] = 9;
    game.VisitorSpecialists[Specialist::Punter] = 12;
    game.HomeSpecialists[Specialist::PuntReturner2] = 33;
    std::string error;
    ASSERT_TRUE(PrepareAutoSeasonGame(*g, game, &error)) << error;

    Team visitors, home;
    ASSERT_TRUE(ReadTeamFile(g->league.Teams[1].TeamFile, visitors, &error)) << error;
    ASSERT_TRUE(ReadTeamFile(g->league.Teams[2].TeamFile, home, &error)) << error;
    const auto id = [](const Team& t, int row) { return t.Players[row].text(PT::PlayerId); };
    const GameTeam& v = g->team[TeamSide::Visitors];
    const GameTeam& h = g->team[TeamSide::Home];
    EXPECT_EQ(id(v, 3), id(visitors, 3));
    EXPECT_EQ(id(v, 7), id(visitors, 7));
    EXPECT_EQ(id(v, 5), id(visitors, 40));
    EXPECT_EQ(id(v, 40), id(visitors, 5));
    EXPECT_EQ(id(v, 9), id(visitors, 9));
    EXPECT_EQ(id(h, 2), id(home, 9));
    const auto specialist = [](const Team& t, int place) {
        return t.Lineup.at(place, SpecialFormation::Specialists, Unit::SpecialTeams);
    };
    EXPECT_EQ(specialist(v, Specialist::Punter), 12);
    EXPECT_EQ(specialist(v, Specialist::KickoffKicker),
              specialist(visitors, Specialist::KickoffKicker));
    EXPECT_EQ(specialist(h, Specialist::PuntReturner2), 33);
    EXPECT_EQ(specialist(h, Specialist::ConvertKicker),
              specialist(home, Specialist::ConvertKicker));
}

} // namespace

TEST(EndGameQuestion, AskedOnlyOverAGameInPlayOrAnEndedGameNotAdded) {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    EXPECT_FALSE(g->UnderWay()); // nothing begun
    EXPECT_EQ(WhatEndingLoses(*g), GameAtStake::Nothing);
    g->state.Quarter = 3;
    EXPECT_TRUE(g->UnderWay());
    EXPECT_EQ(WhatEndingLoses(*g), GameAtStake::GameUnderWay);
    g->state.GameOverState = GameOverState::Overtime;
    EXPECT_TRUE(g->UnderWay());
    g->state.GameOverState = GameOverState::GameOver;
    EXPECT_FALSE(g->UnderWay());
    EXPECT_EQ(WhatEndingLoses(*g), GameAtStake::Nothing); // ended and added: nothing is lost
    g->statisticsToAdd = true;
    EXPECT_EQ(WhatEndingLoses(*g), GameAtStake::StatisticsNotAdded);
    EXPECT_EQ(EndGameQuestion("Auto Season", GameAtStake::GameUnderWay),
              "Auto Season loses the game under way.  Do you want to continue?");
    EXPECT_EQ(EndGameQuestion("New Game", GameAtStake::StatisticsNotAdded),
              "New Game loses the statistics of the game just ended, not yet added to the "
              "season.  Do you want to continue?");
    EXPECT_EQ(EndGameQuestion("New Game", GameAtStake::Nothing), "");
    EXPECT_EQ(ExitQuestionText(GameAtStake::Nothing), "Do you really want to exit the program?");
    EXPECT_EQ(ExitQuestionText(GameAtStake::GameUnderWay),
              "Exiting loses the game under way.  Do you really want to exit the program?");
}
