#include "game/stats/season_update.h"

#include "common/text_file.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"
#include "game/stats/season_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
constexpr int FirstSpareColumn = 65; // 65..70 only carry what the file holds
constexpr int LastSixteenBitTotal = SeasonTotal::OppSacks;

// What the opponents' totals take from a side: its dressed places only.
struct SideSums {
    int rushingYards = 0, passingYards = 0, sacks = 0;
};

SideSums DressedSums(const Game& g, int side) {
    SideSums sums;
    const int dressed = std::clamp(g.league.MaxDressed, 0, MaxPlayers);
    const auto& stats = g.team[side].GameStats;
    for (int row = 1; row <= dressed; ++row) {
        sums.rushingYards += stats[row][SC::RushingYards];
        sums.passingYards += stats[row][SC::ReceivingYards];
        sums.sacks += stats[row][SC::Sacks];
    }
    return sums;
}

// Adds the game to one team's season, the team being side `own`.
void MergeGame(const Game& g, int own, const PerSide<SideSums>& sums, SeasonStats& season) {
    const int opp = OtherSide(own);
    const int ownScore = g.state.Score[own], oppScore = g.state.Score[opp];
    auto& total = season.Totals;
    namespace T = SeasonTotal;
    total[ownScore > oppScore ? T::Wins : ownScore < oppScore ? T::Losses : T::Ties] += 1;
    total[T::PointsFor] += ownScore;
    total[T::PointsAgainst] += oppScore;
    const TeamTally& mine = g.tally[own];
    const TeamTally& theirs = g.tally[opp];
    total[T::FirstDownsRushing] += mine.FirstDownsRushing;
    total[T::OppFirstDownsRushing] += theirs.FirstDownsRushing;
    total[T::FirstDownsPassing] += mine.FirstDownsPassing;
    total[T::OppFirstDownsPassing] += theirs.FirstDownsPassing;
    total[T::FirstDownsPenalty] += mine.FirstDownsPenalty;
    total[T::OppFirstDownsPenalty] += theirs.FirstDownsPenalty;
    total[T::Penalties] += mine.Penalties;
    total[T::PenaltyYards] += mine.PenaltyYards;
    total[T::OppPenalties] += theirs.Penalties;
    total[T::OppPenaltyYards] += theirs.PenaltyYards;
    total[T::OppRushingYards] += sums[opp].rushingYards;
    total[T::OppPassingYards] += sums[opp].passingYards;
    total[T::OppSacks] += sums[opp].sacks;
    total[T::PossessionSeconds] += mine.PossessionSeconds;
    total[T::OppPossessionSeconds] += theirs.PossessionSeconds;

    // Entries are joined to roster places by player ID alone; an entry whose player has left
    // the roster gets nothing, and a roster player without an entry adds nothing.
    const GameTeam& team = g.team[own];
    const int roster = std::clamp(team.NumPlayers, 0, MaxPlayers);
    for (int p = 1; p <= season.NumPlayers; ++p) {
        const std::string& id = season.Names[p][3];
        int row = 0;
        for (int r = 1; r <= roster && row == 0; ++r)
            if (team.Players[r].text(PT::PlayerId) == id) row = r;
        if (row == 0) continue;
        auto& columns = season.Stats[p];
        for (int c = 1; c < FirstSpareColumn; ++c) {
            const int game = team.GameStats[row][c];
            if (!SC::IsLongestColumn(c))
                columns[c] += game;
            else if (game > columns[c])
                columns[c] = game;
        }
    }
}

// A total of the 16-bit fields beyond that range would make the file unreadable.
bool TotalsFit(const SeasonStats& season, const std::string& path, std::string* error) {
    for (int t = 1; t <= LastSixteenBitTotal; ++t) {
        const int value = season.Totals[t];
        if (value < -32768 || value > 32767) {
            *error = "The season statistics file \"" + path +
                     "\" cannot take the game: team "
                     "total " +
                     std::to_string(t) + " would be " + std::to_string(value) + ", beyond 32767.";
            return false;
        }
    }
    return true;
}

bool ReadBytes(const std::string& path, std::string& bytes, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.bad() && in.is_open()) return true;
    *error = "The season statistics file \"" + path + "\" cannot be read.";
    return false;
}

} // namespace

SeasonUpdateResult UpdateSeasonStatistics(Game& g) {
    SeasonUpdateResult result;
    std::string& error = result.error;
    if (g.state.GameOverState != GameOverState::GameOver) {
        error = "The game has not ended: only a finished game is added to the season.";
        return result;
    }
    PerSide<SideSums> sums;
    sums[V] = DressedSums(g, V);
    sums[H] = DressedSums(g, H);
    const int visitorsTeam = g.team[V].TeamIndex, homeTeam = g.team[H].TeamIndex;

    // A failure leaves the season record as it was before the update.
    const auto kept = std::make_unique<SeasonStats>(g.season);
    const auto fail = [&] {
        g.season = *kept;
        return std::move(result);
    };

    // Both files are read and merged before either is written. A team that plays itself has
    // one file, merged as the visitors and then as the home team.
    g.screen.StatsTeam = visitorsTeam;
    if (!LoadTeamStatFile(g, &error)) return fail();
    const std::string visitorsPath = g.league.Teams[visitorsTeam].StatFile;
    const auto visitors = std::make_unique<SeasonStats>(g.season);
    MergeGame(g, V, sums, *visitors);
    const bool oneFile =
        homeTeam == visitorsTeam || (homeTeam >= 1 && homeTeam <= g.league.NumTeams &&
                                     g.league.Teams[homeTeam].StatFile == visitorsPath);
    std::unique_ptr<SeasonStats> home;
    g.screen.StatsTeam = homeTeam;
    if (!oneFile) {
        if (!LoadTeamStatFile(g, &error)) return fail();
        home = std::make_unique<SeasonStats>(g.season);
    }
    SeasonStats& homeSeason = oneFile ? *visitors : *home;
    const std::string homePath = g.league.Teams[homeTeam].StatFile;
    MergeGame(g, H, sums, homeSeason);
    if (!TotalsFit(*visitors, visitorsPath, &error) || !TotalsFit(homeSeason, homePath, &error))
        return fail();
    // The visitors' file as it stands, to put back should the home file fail.
    std::string visitorsBytes;
    if (!oneFile && !ReadBytes(visitorsPath, visitorsBytes, &error)) return fail();

    g.season = *visitors;
    g.screen.StatsTeam = visitorsTeam;
    if (!SaveTeamStatFile(g, &error)) return fail();
    if (!oneFile) {
        g.season = std::move(*home);
        g.screen.StatsTeam = homeTeam;
        if (!SaveTeamStatFile(g, &error)) {
            // Never half a game in the season: the visitors' file goes back to what it held.
            std::string undo;
            if (WriteFileSafely(visitorsPath, visitorsBytes, &undo))
                error += " The visitors' file \"" + visitorsPath + "\" was put back as it was.";
            else
                error += " The visitors' file \"" + visitorsPath +
                         "\" already holds the game and could not be put back: " + undo;
            return fail();
        }
    }

    result.ok = true;
    if (g.screen.AutoSeason != 1) result.message = UpdateCompletedText;
    g.window->EnableCommand(GameCommand::UpdateStats, false);
    return result;
}
