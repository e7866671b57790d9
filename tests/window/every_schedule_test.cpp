// Every schedule's run is remembered, through whichever league file plays it: a schedule played
// to its end, or stopped part-way, is asked about (or gone on with) when it runs again, whatever
// schedule ran since, and when it runs through a backup copy of the league after a game was added
// there by hand. No game is ever added twice unasked.
#include "season_programs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace season_programs;

// How the first run of the sample schedule ended.
enum class FirstRun { ToItsEnd, StoppedAtGame };

struct ScheduleCase {
    const char* name;
    FirstRun first;
    int stoppedAfter; // when stopped: the last game it added
};

class EveryScheduleTest : public SampleSeasonFolder,
                          public ::testing::WithParamInterface<ScheduleCase> {
  protected:
    static constexpr int ShortGames = 3;
    // The first games of the sample schedule as a schedule of their own (another schedule: it has
    // fewer games).
    EveryScheduleTest() {
        std::string text;
        const std::string sample = Slurp("sample.as");
        std::size_t at = 0;
        for (int line = 0; line < 7 + 36 * ShortGames; ++line) {
            const std::size_t end = sample.find('\n', at);
            text += line == 0 ? " " + std::to_string(ShortGames) + "\r\n"
                              : sample.substr(at, end - at + 1);
            at = end + 1;
        }
        dir.file("short.as", text);
    }
    // The sample schedule's first run through sample.vud, as the case says.
    void RunFirst() {
        const ScheduleCase& c = GetParam();
        if (!Ended()) {
            RunStoppedAfterGame("sample.vud", "sample.as", c.stoppedAfter);
            ASSERT_EQ(GamesRecorded(), c.stoppedAfter);
            return;
        }
        Program first(1);
        ASSERT_TRUE(first.Open("sample.vud"));
        std::vector<std::string> asked;
        ASSERT_TRUE(first.AutoSeason(&asked).ok);
        EXPECT_TRUE(asked.empty());
    }
    bool Ended() const { return GetParam().first == FirstRun::ToItsEnd; }
    // The sample schedule again through the league file: every question kept, and answered with
    // No after a run to its end, Go On after one stopped.
    AutoSeasonResult RunAgain(const std::string& leagueFile,
                              std::vector<AutoSeasonQuestion>& asked) const {
        Program again(3);
        EXPECT_TRUE(again.Open(leagueFile));
        return again.AutoSeason("sample.as", [&](const auto& question) {
            asked.push_back(question);
            return Ended() ? AutoSeasonAnswer::PlayNone : AutoSeasonAnswer::GoOn;
        });
    }
    int Games() const { return static_cast<int>(schedule.Games.size()); }
    // The games of the short schedule, as pairs of teams.
    std::vector<std::pair<int, int>> ShortSchedule() const {
        std::vector<std::pair<int, int>> games;
        for (int n = 0; n < ShortGames; ++n)
            games.emplace_back(schedule.Games[n].VisitorTeam, schedule.Games[n].HomeTeam);
        return games;
    }
};

class RunAgainTest : public EveryScheduleTest {};
class BackupCopyTest : public EveryScheduleTest {};

std::string CaseName(const ::testing::TestParamInfo<ScheduleCase>& info) {
    return info.param.name;
}

void PrintTo(const ScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

// The sample schedule's run, then a short schedule of its own, then the sample schedule again:
// the run is remembered. After a run to its end the question says every game is in the season,
// and No plays none; after a run stopped at game 10 it offers to go on with game 11, and every
// game ends in the season once.
TEST_P(RunAgainTest, ARunIsRememberedWhateverScheduleRanSince) {
    RunFirst();
    {
        Program other(2);
        ASSERT_TRUE(other.Open("sample.vud"));
        std::vector<std::string> asked;
        const AutoSeasonResult run = other.AutoSeason("short.as", [&](const auto& question) {
            asked.push_back(question.text);
            return AutoSeasonAnswer::PlayNone;
        });
        ASSERT_TRUE(run.ok) << run.message;
        EXPECT_TRUE(asked.empty()) << asked.front();
    }
    const ScheduleCase& c = GetParam();
    const bool ended = Ended();
    const auto before = FolderState(dir.dir);
    std::vector<AutoSeasonQuestion> asked;
    const AutoSeasonResult run = RunAgain("sample.vud", asked);
    ASSERT_EQ(asked.size(), 1u);
    const std::string& text = asked[0].text;
    if (ended) {
        EXPECT_EQ(asked[0].offer, AutoSeasonOffer::FromGameOne);
        EXPECT_EQ(text.rfind("The last run of this schedule on this season played all its " +
                                 std::to_string(Games()) + " games. ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("Play every game again from game 1?"), std::string::npos) << text;
        EXPECT_EQ(run.gamesPlayed, 0);
        EXPECT_EQ(FolderState(dir.dir), before);
        ExpectEachGameOnce(Games(), ShortSchedule());
        return;
    }
    EXPECT_EQ(asked[0].offer, AutoSeasonOffer::GoOn);
    const int stopped = c.stoppedAfter;
    EXPECT_NE(text.find("stopped after game " + std::to_string(stopped) + " of " +
                        std::to_string(Games())),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Go on with game " + std::to_string(stopped + 1) + "?"), std::string::npos)
        << text;
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_EQ(run.firstGame, stopped + 1);
    ExpectEachGameOnce(Games(), ShortSchedule());
}

// The sample schedule's run through the league, then a game added by hand through the backup
// copy, which names the same statistics files, then the schedule through the copy: the league's
// run of it, in the record of the files they share, is asked about, naming the file the game
// changed. After a run to its end No plays none; after a run stopped at game 5 Go On plays from
// game 6, every game ends in the season once, and the league then asks about the run the copy
// finished.
TEST_P(BackupCopyTest, ABackupCopyRemembersTheLeaguesRun) {
    RunFirst();
    const int visitors = schedule.Games[0].VisitorTeam, home = schedule.Games[0].HomeTeam;
    {
        Program hand(2);
        ASSERT_TRUE(hand.Open("sample-copy.vud"));
        const SeasonUpdateResult r = hand.PlayAndAdd(visitors, home);
        ASSERT_TRUE(r.ok) << r.error;
    }
    const ScheduleCase& c = GetParam();
    const bool ended = Ended();
    const std::string added = std::to_string(ended ? Games() : c.stoppedAfter);
    const auto before = FolderState(dir.dir);
    std::vector<AutoSeasonQuestion> asked;
    const AutoSeasonResult run = RunAgain("sample-copy.vud", asked);
    ASSERT_EQ(asked.size(), 1u);
    const std::string& text = asked[0].text;
    const std::string through = "The last run of this schedule on this season";
    EXPECT_EQ(text.rfind(through, 0), 0u) << text;
    EXPECT_NE(text.find("2 statistics files it wrote have changed since, and each still holds at "
                        "least what the run left in it, so games 1 to " +
                        added + " are taken to be in the season statistics"),
              std::string::npos)
        << text;
    if (ended) {
        EXPECT_EQ(asked[0].offer, AutoSeasonOffer::FromGameOne);
        EXPECT_EQ(run.gamesPlayed, 0);
        EXPECT_EQ(FolderState(dir.dir), before);
        ExpectEachGameOnce(Games(), {{visitors, home}});
        return;
    }
    EXPECT_EQ(asked[0].offer, AutoSeasonOffer::GoOn);
    EXPECT_NE(text.find("Go on with game " + std::to_string(c.stoppedAfter + 1) + "?"),
              std::string::npos)
        << text;
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_EQ(run.firstGame, c.stoppedAfter + 1);
    ExpectEachGameOnce(Games(), {{visitors, home}});

    // The record of the files says the schedule was played to its end, through whichever
    // league file.
    Program league(4);
    ASSERT_TRUE(league.Open("sample.vud"));
    std::vector<std::string> questions;
    EXPECT_EQ(league.AutoSeason(&questions, false).gamesPlayed, 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind("The last run of this schedule on this season played all its " +
                                     std::to_string(Games()) + " games: ",
                                 0),
              0u)
        << questions[0];
}

INSTANTIATE_TEST_SUITE_P(FirstRuns, RunAgainTest,
                         ::testing::Values(ScheduleCase{"PlayedToItsEnd", FirstRun::ToItsEnd, 0},
                                           ScheduleCase{"StoppedAtGame10", FirstRun::StoppedAtGame,
                                                        10}),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(FirstRuns, BackupCopyTest,
                         ::testing::Values(ScheduleCase{"PlayedToItsEnd", FirstRun::ToItsEnd, 0},
                                           ScheduleCase{"StoppedAtGame5", FirstRun::StoppedAtGame,
                                                        5}),
                         CaseName);

} // namespace
