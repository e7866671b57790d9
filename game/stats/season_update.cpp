#include "game/stats/season_update.h"

#include "common/text_file.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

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

// One team's file as read: its record and its bytes, to put back should a later write fail.
struct TeamFile {
    std::string path;
    std::string bytes;
    std::unique_ptr<SeasonStats> stats = std::make_unique<SeasonStats>();
};

bool ReadTeamFile(const Game& g, int side, TeamFile& file, std::string* error) {
    const int index = g.team[side].TeamIndex;
    const char* who = side == V ? "visitors" : "home team";
    if (index < 1 || index > g.league.NumTeams) {
        *error = "The " + std::string(who) + " name team " + std::to_string(index) +
                 ", which the season does not hold.";
        return false;
    }
    file.path = g.league.Teams[index].StatFile;
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        *error = "The season statistics file \"" + file.path + "\" cannot be opened.";
        return false;
    }
    file.bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        *error = "The season statistics file \"" + file.path + "\" cannot be read.";
        return false;
    }
    return ParseSeasonStats(file.bytes, *file.stats, error, file.path);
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
bool TotalsFit(const TeamFile& file, std::string* error) {
    for (int t = 1; t <= LastSixteenBitTotal; ++t) {
        const int value = file.stats->Totals[t];
        if (value < -32768 || value > 32767) {
            *error = "The season statistics file \"" + file.path +
                     "\" cannot take the game: team "
                     "total " +
                     std::to_string(t) + " would be " + std::to_string(value) + ", beyond 32767.";
            return false;
        }
    }
    return true;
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

    // Both files are read and merged before either is written. A team that plays itself has
    // one file, merged as the visitors and then as the home team.
    TeamFile visitors, home;
    g.screen.StatsTeam = g.team[V].TeamIndex;
    if (!ReadTeamFile(g, V, visitors, &error)) return result;
    MergeGame(g, V, sums, *visitors.stats);
    g.screen.StatsTeam = g.team[H].TeamIndex;
    const bool oneFile = g.team[H].TeamIndex == g.team[V].TeamIndex ||
                         (g.team[H].TeamIndex >= 1 && g.team[H].TeamIndex <= g.league.NumTeams &&
                          g.league.Teams[g.team[H].TeamIndex].StatFile == visitors.path);
    TeamFile& homeFile = oneFile ? visitors : home;
    if (!oneFile && !ReadTeamFile(g, H, home, &error)) return result;
    MergeGame(g, H, sums, *homeFile.stats);
    if (!TotalsFit(visitors, &error) || !TotalsFit(homeFile, &error)) return result;

    if (!WriteFileSafely(visitors.path, SeasonStatsText(*visitors.stats, ReservedLines::Empty),
                         &error))
        return result;
    if (!oneFile &&
        !WriteFileSafely(home.path, SeasonStatsText(*home.stats, ReservedLines::Empty), &error)) {
        // Never half a game in the season: the visitors' file goes back to what it held.
        std::string undo;
        if (WriteFileSafely(visitors.path, visitors.bytes, &undo))
            error += " The visitors' file \"" + visitors.path + "\" was put back as it was.";
        else
            error += " The visitors' file \"" + visitors.path +
                     "\" already holds the game and could not be put back: " + undo;
        return result;
    }

    result.ok = true;
    result.season = std::move(*homeFile.stats);
    if (g.screen.AutoSeason != 1) result.message = UpdateCompletedText;
    g.window->EnableMenuItem("mnuUpdateStats", false);
    return result;
}
