#pragma once
// The sample season in a folder of a test's own, which is the programs' working folder, with a
// backup copy of the league beside it, and programs of the game that open it: what the tests of
// runs stopped, changes left half made and schedules run again share.

#include "common/auto_season_progress.h"
#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/stats/season_update.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/auto_season_file.h"
#include "game/window/core/season_reading.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace season_programs {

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
    // with yes (the way it offers) or with playing none.
    AutoSeasonResult AutoSeason(std::vector<std::string>* asked = nullptr, bool yes = true) {
        return AutoSeason("sample.as", [asked, yes](const AutoSeasonQuestion& question) {
            if (asked) asked->push_back(question.text);
            return yes ? YesTo(question) : AutoSeasonAnswer::PlayNone;
        });
    }
    AutoSeasonResult AutoSeason(const std::string& schedule, const AutoSeasonAsk& ask) {
        return RunAutoSeason(*g, schedule, "Game.dat", ask);
    }
};

// The sample season in a folder of the test's own, which is the programs' working folder (the
// league names its files relative to it), with a backup copy of the league beside it.
class SampleSeasonFolder : public ::testing::Test {
  protected:
    SampleSeasonFolder() {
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
        const ProgressReading r = ReadAutoSeasonProgress(AutoSeasonRecordName);
        return r.record && !r.record->runs.empty() ? r.record->runs.back().gamesAdded : 0;
    }
    std::string StatFile(int row) const { return league.Teams[row].StatFile; }
    int GamesOfTeam(int row) const {
        bool paired = false;
        return GamesOfEachTeam(paired)[row];
    }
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

// Game | Auto Season of schedule through the league file, in a program of its own killed as the
// new versions of game stopAfter + 1 are whole, before its journal: nothing of that game is in
// the files, games 1 to stopAfter are. The league file opened again sweeps what the killed
// program left. ask answers the questions the run puts first (none expected when empty).
inline void RunStoppedAfterGame(const std::string& leagueFile, const std::string& schedule,
                                int stopAfter, const AutoSeasonAsk& ask = {}) {
    Program through(2);
    ASSERT_TRUE(through.Open(leagueFile));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetFileSetStepForTests([n = stopAfter + 1, count = 0](FileSetStep step) mutable {
            if (step == FileSetStep::TemporaryFilesWritten && ++count == n) _exit(0);
        });
        through.AutoSeason(
            schedule, ask ? ask : [](const AutoSeasonQuestion&) {
                _exit(2); // asked where no question was expected
                return AutoSeasonAnswer::PlayNone;
            });
        _exit(1);
    }
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    Program reopened(4);
    ASSERT_TRUE(reopened.Open(leagueFile));
}

} // namespace season_programs
