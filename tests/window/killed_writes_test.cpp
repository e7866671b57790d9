// The season update killed at random moments: a child process adds game after game to the
// sample season (with Auto Season's record of how far it got) and is killed with SIGKILL; then
// another program, with the season open since before, adds games of its own before the season is
// read again. The repair the game makes when it next reads the season leaves every pair of files
// agreeing, and every game counted once.

#include "common/file_set_recovery.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "common/season_stats_file.h"
#include "game/engine/game.h"
#include "game/stats/season_update.h"
#include "game/window/core/auto_season_resume.h"

#include "kill_at_random.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace T = SeasonTotal;

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// A finished game of two teams drawn at random, with a score and some figures, ready to add.
void DrawAGame(Game& g, std::mt19937& draw) {
    const int teams = g.league.NumTeams;
    const int visitors = 1 + static_cast<int>(draw() % teams);
    const int home = 1 + (visitors + static_cast<int>(draw() % (teams - 1))) % teams;
    for (int side : {V, H}) {
        g.team[side].TeamIndex = side == V ? visitors : home;
        g.state.Score[side] = static_cast<int>(draw() % 40);
        g.tally[side].PossessionSeconds = 1800;
        for (int row = 1; row <= 3; ++row)
            g.side[side].GameStats[row][SC::RushingYards] = static_cast<int>(draw() % 90);
    }
    g.state.GameOverState = GameOverState::GameOver;
}

// Adds games for ever, each with the progress record of the games added so far.
// Each game added is told on `told`, so that the kills fall on games under way.
[[noreturn]] void AddGamesUntilKilled(Game& g, const std::string& progressPath, unsigned seed,
                                      const StepTeller& told) {
    const auto before = ReadAutoSeasonProgress(progressPath).record;
    AutoSeasonProgress progress{7, before && !before->runs.empty() ? before->runs[0].gamesAdded : 0,
                                216};
    std::mt19937 draw(seed);
    for (;;) {
        DrawAGame(g, draw);
        if (progress.gamesAdded == progress.gamesInSchedule) pause(); // the parent starts again
        ++progress.gamesAdded;
        const SeasonUpdateResult r =
            UpdateSeasonStatistics(g, {{progressPath, AutoSeasonProgressText(progress)}});
        if (!r.ok) _exit(2);
        told();
    }
}

// Lines 1..6 of a season statistics file (the count, wins, losses, ties, points for and
// against), as the standings read them.
std::vector<long long> Totals(const std::string& path) {
    std::vector<long long> values;
    std::istringstream in(Slurp(path));
    for (std::string line; values.size() < 6 && std::getline(in, line);)
        values.push_back(std::stoll(line));
    return values;
}

} // namespace

TEST(KilledWrites, ASeasonUpdateKilledAnywhereLeavesEveryPairAgreeingAndEveryGameOnce) {
    const TempDir dir("vud_killed_updates");
    fs::copy_file(fs::path(VUD_DATA) / "sample.vud", dir.path("sample.vud"));
    auto g = std::make_unique<Game>();
    InitGame(*g);
    const std::string season = dir.path("sample.vud");
    std::string error;
    ASSERT_TRUE(ReadLeagueFile(season, g->league, &error)) << error;
    const int teams = g->league.NumTeams;
    // The sample season's files cut to their first four players, kept aside in start/ for each
    // new season: the writing, not the reading, is what the kills are to fall on.
    fs::create_directories(dir.path("start"));
    std::vector<std::unique_ptr<SeasonStats>> files;
    for (int row = 1; row <= teams; ++row) {
        std::string& path = g->league.Teams[row].StatFile;
        files.push_back(std::make_unique<SeasonStats>());
        ASSERT_TRUE(ReadSeasonStatsFile(std::string(VUD_DATA) + "/" + path, *files.back(), &error));
        files.back()->NumPlayers = 4;
        dir.file("start/" + path, SeasonStatsText(*files.back(), ReservedLines::Empty));
        path = dir.path(path);
    }
    const auto newSeason = [&] {
        for (const auto& entry : fs::directory_iterator(dir.path("start")))
            fs::copy_file(entry.path(), dir.path(entry.path().filename()),
                          fs::copy_options::overwrite_existing);
    };
    newSeason();
    g->league.MaxDressed = 46;
    const std::string progressPath = AutoSeasonProgressPath(season);

    std::mt19937 draw(2026);
    int repaired = 0;
    int othersGames = 0; // games the other program added
    constexpr int Kills = 200;
    for (int kill = 0; kill < Kills; ++kill) {
        // The rosters of the two teams the child plays are set in the child; give every side
        // every team's players so that any pairing finds them.
        for (int side : {V, H}) {
            GameTeam& t = g->team[side];
            t.NumPlayers = 0;
            for (const auto& f : files)
                for (int p = 1; p <= f->NumPlayers; ++p)
                    t.Players[++t.NumPlayers].text(PT::PlayerId) = f->Names[p][3];
        }
        // Killed at any moment of a game under way, once two were added.
        const unsigned seed = draw();
        ASSERT_TRUE(KillAtRandomMoment(
            draw,
            [&](const StepTeller& told) { AddGamesUntilKilled(*g, progressPath, seed, told); }))
            << "kill " << kill;

        // The other program adds its games first, finishing what the kill left over its files.
        for (int added = 0, games = 1 + static_cast<int>(draw() % 2); added < games; ++added) {
            DrawAGame(*g, draw);
            const SeasonUpdateResult other = UpdateSeasonStatistics(*g);
            ASSERT_TRUE(other.ok) << "kill " << kill << ": " << other.error;
            ++othersGames;
        }
        const FileSetRecovery r = RecoverFileSets(LeagueFiles(season, g->league, LeagueRows::List));
        EXPECT_TRUE(r.ready);
        EXPECT_TRUE(r.problems.empty()) << FileSetRecoveryText(r);
        repaired += r.completed + r.undone + r.removed;
        long long wins = 0, losses = 0, ties = 0, pointsFor = 0, pointsAgainst = 0;
        for (int row = 1; row <= teams; ++row) {
            const std::vector<long long> totals = Totals(g->league.Teams[row].StatFile);
            ASSERT_EQ(totals.size(), 6u) << g->league.Teams[row].StatFile;
            wins += totals[T::Wins];
            losses += totals[T::Losses];
            ties += totals[T::Ties];
            pointsFor += totals[T::PointsFor];
            pointsAgainst += totals[T::PointsAgainst];
        }
        ASSERT_EQ(wins, losses) << "kill " << kill;
        ASSERT_EQ(pointsFor, pointsAgainst) << "kill " << kill;
        // The record of how far the run got names exactly the run's games the season holds, and
        // the other program's are there besides, each once.
        const auto record = ReadAutoSeasonProgress(progressPath).record;
        const long long games = (wins + losses + ties) / 2;
        ASSERT_EQ((record && !record->runs.empty() ? record->runs[0].gamesAdded : 0) + othersGames,
                  games)
            << "kill " << kill;
        for (const auto& name : fs::directory_iterator(dir.dir)) {
            const std::string file = name.path().filename().string();
            ASSERT_FALSE(file.ends_with(".vudtmp") || file.ends_with(".journal")) << file;
        }
        if (games > 150) { // a new season before the schedule's 216 games are reached
            newSeason();
            fs::remove(progressPath);
            othersGames = 0;
        }
    }
    // The kills found changes half made, and repaired them.
    EXPECT_GT(repaired, 0);
}
