#include "game/stats/season_update.h"

#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/season_stats_file.h"
#include "common/word_lists.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"
#include "game/stats/season_file.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
constexpr int FirstSpareColumn = 65; // 65..70 only carry what the file holds

// What the opponents' totals take from a side: its dressed places only.
struct SideSums {
    int rushingYards = 0, passingYards = 0, sacks = 0;
};

SideSums DressedSums(const Game& g, int side) {
    SideSums sums;
    const int dressed = std::clamp(g.league.MaxDressed, 0, MaxPlayers);
    const auto& stats = g.side[side].GameStats;
    for (int row = 1; row <= dressed; ++row) {
        sums.rushingYards += stats[row][SC::RushingYards];
        sums.passingYards += stats[row][SC::ReceivingYards];
        sums.sacks += stats[row][SC::Sacks];
    }
    return sums;
}

// The names of the team totals, for a message about one.
constexpr const char* TotalNames[SeasonTotalsCount + 1] = {
    "",
    "wins",
    "losses",
    "ties",
    "points for",
    "points against",
    "first downs rushing",
    "opponents' first downs rushing",
    "first downs passing",
    "opponents' first downs passing",
    "first downs by penalty",
    "opponents' first downs by penalty",
    "penalties",
    "penalty yards",
    "opponents' penalties",
    "opponents' penalty yards",
    "opponents' rushing yards",
    "opponents' passing yards",
    "sacks allowed",
    "seconds of possession",
    "opponents' seconds of possession",
};

// Adds figures in 64 bits and keeps a field only while it stays within what the season file
// may hold (the reader's range); the first field that would leave it is told.
class SeasonSums {
  public:
    SeasonSums(const Game& g, int teamIndex, const std::string& path)
        : team_(TeamName(g, teamIndex)), path_(path) {}

    void addTotal(SeasonStats& season, int t, long long amount) {
        add(season.Totals[t], amount, SeasonTotalRange(t),
            [&] { return "total " + std::to_string(t) + " (" + TotalNames[t] + ")"; });
    }
    void addColumn(SeasonStats& season, int p, int c, long long amount) {
        add(season.Stats[p][c], amount, SeasonColumnRange(), [&] {
            return "column " + std::to_string(c) + " of player " + season.Names[p][1] + " " +
                   season.Names[p][2] + " (ID " + season.Names[p][3] + ")";
        });
    }
    // Empty while every field fits.
    const std::string& error() const { return error_; }

  private:
    static std::string TeamName(const Game& g, int teamIndex) {
        const std::string& city = g.league.Teams[teamIndex].City;
        return city.empty() ? "team " + std::to_string(teamIndex) : city;
    }
    // The field's name is built only when the sum does not fit.
    template <class Name>
    void add(int& field, long long amount, SeasonValueRange range, const Name& name) {
        const long long sum = static_cast<long long>(field) + amount;
        if (sum >= range.lowest && sum <= range.highest) {
            field = static_cast<int>(sum);
            return;
        }
        if (!error_.empty()) return;
        error_ = "The season statistics file \"" + path_ + "\" cannot take the game: " + team_ +
                 "'s " + name() + " would be " + std::to_string(sum) + ", beyond " +
                 std::to_string(sum > range.highest ? range.highest : range.lowest) + ".";
    }

    std::string team_, path_, error_;
};

// Adds the game to one team's season, the team being side `own`.
void MergeGame(const Game& g, int own, const PerSide<SideSums>& sums, SeasonStats& season,
               SeasonSums& add) {
    const int opp = OtherSide(own);
    const int ownScore = g.state.Score[own], oppScore = g.state.Score[opp];
    namespace T = SeasonTotal;
    add.addTotal(season,
                 ownScore > oppScore   ? T::Wins
                 : ownScore < oppScore ? T::Losses
                                       : T::Ties,
                 1);
    add.addTotal(season, T::PointsFor, ownScore);
    add.addTotal(season, T::PointsAgainst, oppScore);
    const TeamTally& mine = g.tally[own];
    const TeamTally& theirs = g.tally[opp];
    const std::pair<int, long long> team[] = {
        {T::FirstDownsRushing, mine.FirstDownsRushing},
        {T::OppFirstDownsRushing, theirs.FirstDownsRushing},
        {T::FirstDownsPassing, mine.FirstDownsPassing},
        {T::OppFirstDownsPassing, theirs.FirstDownsPassing},
        {T::FirstDownsPenalty, mine.FirstDownsPenalty},
        {T::OppFirstDownsPenalty, theirs.FirstDownsPenalty},
        {T::Penalties, mine.Penalties},
        {T::PenaltyYards, mine.PenaltyYards},
        {T::OppPenalties, theirs.Penalties},
        {T::OppPenaltyYards, theirs.PenaltyYards},
        {T::OppRushingYards, sums[opp].rushingYards},
        {T::OppPassingYards, sums[opp].passingYards},
        {T::OppSacks, sums[opp].sacks},
        {T::PossessionSeconds, mine.PossessionSeconds},
        {T::OppPossessionSeconds, theirs.PossessionSeconds},
    };
    for (const auto& [total, amount] : team) add.addTotal(season, total, amount);

    // Entries are joined to roster places by player ID alone; an entry whose player has left
    // the roster gets nothing, and a roster player without an entry adds nothing.
    const GameTeam& roster = g.team[own];
    const int players = std::clamp(roster.NumPlayers, 0, MaxPlayers);
    for (int p = 1; p <= season.NumPlayers; ++p) {
        const std::string& id = season.Names[p][3];
        int row = 0;
        for (int r = 1; r <= players && row == 0; ++r)
            if (roster.Players[r].text(PT::PlayerId) == id) row = r;
        if (row == 0) continue;
        auto& columns = season.Stats[p];
        for (int c = 1; c < FirstSpareColumn; ++c) {
            const int game = g.side[own].GameStats[row][c];
            if (!SC::IsLongestColumn(c))
                add.addColumn(season, p, c, game);
            else if (game > columns[c])
                columns[c] = game;
        }
    }
}

} // namespace

SeasonUpdateResult UpdateSeasonStatistics(Game& g, const std::vector<FileChange>& alongside,
                                          const FileFromStatistics& made) {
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

    // What a stopped program left half made over the files is finished before they are read,
    // or nothing is added (the game stays in memory, to be added or saved later).
    const auto rowOk = [&g](int row) { return row >= 1 && row <= g.league.NumTeams; };
    if (rowOk(visitorsTeam) && rowOk(homeTeam)) {
        std::vector<std::string> paths{g.league.Teams[visitorsTeam].StatFile,
                                       g.league.Teams[homeTeam].StatFile};
        for (const FileChange& f : alongside) paths.push_back(f.path);
        if (!made.path.empty()) paths.push_back(made.path);
        if (!FinishBeforeWriting(g.seasonFile, paths, {}, &result.repairs, &error)) {
            error += " The game was not added.";
            return result;
        }
    }

    // Both files are read and merged before either is written. A team that plays itself has
    // one file, merged as the visitors and then as the home team.
    g.screen.StatsTeam = visitorsTeam;
    if (!LoadTeamStatFile(g, &error)) return fail();
    const std::string visitorsPath = g.league.Teams[visitorsTeam].StatFile;
    const auto visitors = std::make_unique<SeasonStats>(g.season);
    SeasonSums visitorsSums(g, visitorsTeam, visitorsPath);
    MergeGame(g, V, sums, *visitors, visitorsSums);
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
    SeasonSums homeSums(g, homeTeam, homePath);
    MergeGame(g, H, sums, homeSeason, homeSums);
    for (const SeasonSums* check : {&visitorsSums, &homeSums})
        if (!check->error().empty()) {
            error = check->error();
            return fail();
        }

    // Both files (and whatever goes with them) change as one step: a season never holds half
    // a game, even when the program is killed part-way.
    std::vector<FileChange> files{{visitorsPath, SeasonStatsText(*visitors, ReservedLines::Empty)}};
    if (!oneFile) files.push_back({homePath, SeasonStatsText(homeSeason, ReservedLines::Empty)});
    files.insert(files.end(), alongside.begin(), alongside.end());
    std::vector<StatisticsWrite> statistics{{files[0], visitors->Totals}};
    if (!oneFile) statistics.push_back({files[1], homeSeason.Totals});
    const std::size_t madeAt = files.size();
    const auto madeVersion = [&made]() -> std::optional<FileVersion> {
        return made.version ? made.version() : std::nullopt;
    };
    if (!made.path.empty())
        files.push_back({made.path, made.text(statistics), made.expected, madeVersion()});
    // The file made from the statistics keeps what another program wrote to it meanwhile: it is
    // read again and made anew (a few times at most).
    for (int round = 1;; ++round) {
        const WriteResult written = WriteFiles(files);
        if (written.outcome == WriteOutcome::Written) break;
        if (written.outcome == WriteOutcome::Failed) {
            error = written.error;
            return fail();
        }
        std::optional<FoundVersion> now;
        if (round < 5 && made.changed) now = made.changed();
        if (!now) {
            error = "The file \"" + made.path +
                    "\" was changed by another program while this one wrote, and cannot be "
                    "written now; try again in a moment.";
            return fail();
        }
        files[madeAt].content = made.text(statistics);
        files[madeAt].expected = now;
        files[madeAt].version = madeVersion();
    }

    g.season = std::move(homeSeason);
    g.season.FileName = homePath;
    result.ok = true;
    if (g.screen.AutoSeason != 1)
        result.message = ToldInTurn({result.repairs, UpdateCompletedText});
    g.statisticsToAdd = false;
    g.window->EnableCommand(GameCommand::UpdateStats, false);
    return result;
}
