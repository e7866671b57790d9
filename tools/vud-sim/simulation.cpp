#include "tools/vud-sim/simulation.h"
#include "game/engine/field.h"

#include "common/league_file.h"
#include "common/league_folders.h"
#include "common/text_file.h"
#include "game/engine/ball.h"
#include "game/engine/coin_toss.h"
#include "game/engine/empty_places.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/period_clock.h"
#include "game/engine/scoring_log.h"
#include "game/engine/setup.h"
#include "game/engine/snap_driver.h"
#include "game/window/core/auto_season_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <stdexcept>

namespace sim {

namespace {

// Every column of a side's game statistics summed over the roster rows, in one pass over the
// table. A cell holds one game's figure, so the sums stay far inside an int.
using ColumnSums = std::array<int, SC::Count + 1>;

ColumnSums SumColumns(const SideInGame& side) {
    ColumnSums sums{};
    for (int row = 1; row <= MaxPlayers; ++row) {
        const auto& cells = side.GameStats[row];
        for (int column = 0; column <= SC::Count; ++column) sums[column] += cells[column];
    }
    return sums;
}

// Fumble recoveries by the side's defence: the other side's lost fumbles. Recoveries by the
// offence of its own fumbles count in the same column, on offensive players.
long DefensiveRecoveries(const GameTeam& t, const SideInGame& inGame) {
    std::array<bool, MaxPlayers + 1> offense{}, defense{};
    for (int slot = 1; slot <= 12; ++slot) {
        for (int f = 1; f <= 4; ++f) {
            offense.at(t.Lineup.at(slot, f, Unit::Offense)) = true;
            defense.at(t.Lineup.at(slot, f, Unit::Defense)) = true;
        }
    }
    long sum = 0;
    for (int row = 1; row <= MaxPlayers; ++row)
        if (defense[row] && !offense[row]) sum += inGame.GameStats[row][SC::FumbleReturns];
    return sum;
}

// The rows a team's roster uses, row 0 included.
int RowsInUse(const Team& team) {
    return std::clamp(team.NumPlayers, 0, MaxPlayers) + 1;
}

// Empties the rows above a team's roster, once, when the simulator takes the team: a loader
// leaves them so, a team made by hand may not.
void EmptyRowsAboveRoster(GameTeam& team) {
    std::fill(team.Players.begin() + RowsInUse(team), team.Players.end(), PlayerRecord{});
}

// Puts a team loaded earlier on a side as its loader would: the roster rows it holds, its
// lineups and team values, and empty records above its roster. Above its own roster a side
// holds empty rows (every team installed brings them), so only the rows of the longer of the
// two rosters are copied: no row of the team played before stays behind the new roster.
void InstallTeam(GameTeam& side, const GameTeam& team) {
    const int rows = std::max(RowsInUse(team), RowsInUse(side));
    std::copy_n(team.Players.begin(), rows, side.Players.begin());
    side.NumPlayers = team.NumPlayers;
    side.Lineup = team.Lineup;
    side.OffFormation = team.OffFormation;
    side.DefFormation = team.DefFormation;
    side.PenaltyAverage = team.PenaltyAverage;
    side.RunFreq = team.RunFreq;
    side.DefaultOffFormation = team.DefaultOffFormation;
    side.DefaultDefFormation = team.DefaultDefFormation;
    side.Name = team.Name;
    side.LogoFile = team.LogoFile;
    side.Color1 = team.Color1;
    side.Color2 = team.Color2;
    side.Loaded = team.Loaded;
}

} // namespace

std::string WhereInGame(const Game& g) {
    return "quarter " + std::to_string(g.state.Quarter) + " at " +
           std::to_string(g.state.QuarterSeconds) + " s";
}

void GameChecker::Fail(const std::string& what) {
    if (problem.empty()) problem = what;
}

void GameChecker::BeforeSnap(const Game& g) {
    // Every snap of every game comes here: the common case, a legal game, is one test, and
    // only a game that fails it is looked at again for what to tell.
    const GameState& s = g.state;
    const bool kickoffNext = KickoffComesNext(s.KickoffPending, s.Quarter, s.QuarterSeconds);
    const bool legal =
        static_cast<unsigned>(s.Down - 1) < 3u && IsTeamSide(s.Possession) &&
        (kickoffNext ||
         (static_cast<unsigned>(s.BallPosition - Field::FirstSpot) <
              static_cast<unsigned>(Field::LastSpot - Field::FirstSpot + 1) &&
          s.YardsToGo >= 1 && s.YardsToGoal == YardsToGoalFrom(s.Possession, s.BallPosition)));
    if (!legal) TellWhyIllegal(g);
}

void GameChecker::TellWhyIllegal(const Game& g) {
    const GameState& s = g.state;
    // A kickoff places the ball itself: a safety that ended the half leaves it behind the goal
    // line for the half-time kickoff, which is all that can come next.
    const bool kickoffNext = KickoffComesNext(s.KickoffPending, s.Quarter, s.QuarterSeconds);
    if (!kickoffNext && (s.BallPosition < Field::FirstSpot || s.BallPosition > Field::LastSpot))
        Fail("ball on " + std::to_string(s.BallPosition) + " before a snap, " + WhereInGame(g));
    if (s.Down < 1 || s.Down > 3)
        Fail("down " + std::to_string(s.Down) + " before a snap, " + WhereInGame(g));
    if (!IsTeamSide(s.Possession)) {
        Fail("the ball with side " + std::to_string(s.Possession) + " before a snap, " +
             WhereInGame(g));
        return;
    }
    if (kickoffNext) return;
    // Before a scrimmage snap the distance is positive and the yards to the goal are those from
    // the ball to the goal line the side with the ball attacks.
    if (s.YardsToGo < 1)
        Fail(std::to_string(s.YardsToGo) + " yards to go before a snap, " + WhereInGame(g));
    const int toGoal = YardsToGoalFrom(s.Possession, s.BallPosition);
    if (s.YardsToGoal != toGoal)
        Fail(std::to_string(s.YardsToGoal) + " yards to the goal with the ball on " +
             std::to_string(s.BallPosition) + " before a snap, " + WhereInGame(g));
}

void GameChecker::AtEnd(const Game& g) {
    const GameState& s = g.state;
    if (s.GameOverState != GameOverState::GameOver) {
        Fail("the game did not end after " + std::to_string(MaxSnapsPerGame) + " snaps, " +
             WhereInGame(g));
        return;
    }
    // A full log may have had no room for the last scores.
    if (s.ScoringPlays >= ScoringLogRows) return;
    std::array<int, 3> logged{};
    const std::string& visitors = g.team[TeamSide::Visitors].Name;
    const std::string& home = g.team[TeamSide::Home].Name;
    int total = 0;
    for (int row = 1; row <= s.ScoringPlays; ++row) {
        const auto& cells = s.ScoringLog[row];
        const int points = ScoringTypePoints(std::atoi(cells[1].c_str()));
        total += points;
        if (cells[2] == visitors)
            logged[TeamSide::Visitors] += points;
        else if (cells[2] == home)
            logged[TeamSide::Home] += points;
        else
            Fail("scoring-log row " + std::to_string(row) + " names no team of the game");
    }
    const int vs = s.Score[TeamSide::Visitors], hs = s.Score[TeamSide::Home];
    if (visitors == home ? total != vs + hs
                         : logged[TeamSide::Visitors] != vs || logged[TeamSide::Home] != hs)
        Fail("score " + std::to_string(vs) + "-" + std::to_string(hs) +
             " differs from the scoring log's " + std::to_string(logged[TeamSide::Visitors]) + "-" +
             std::to_string(logged[TeamSide::Home]));
}

std::pair<int, int> RoundRobinGame(int numTeams, int k) {
    if (numTeams < 2) return {1, 1};
    // The circle method over an even number of places; a place beyond the teams is a bye.
    const int places = numTeams + numTeams % 2;
    const int perRound = places / 2;
    std::vector<std::pair<int, int>> cycle;
    for (int round = 0; round < places - 1; ++round) {
        for (int i = 0; i < perRound; ++i) {
            const int a = i == 0 ? places - 1 : (round + i) % (places - 1);
            const int b = (round + places - 1 - i) % (places - 1);
            if (a >= numTeams || b >= numTeams) continue;
            if ((round + i) % 2 == 0)
                cycle.emplace_back(a + 1, b + 1);
            else
                cycle.emplace_back(b + 1, a + 1);
        }
    }
    const int n = static_cast<int>(cycle.size());
    const auto [v, h] = cycle[(k - 1) % n];
    return ((k - 1) / n) % 2 == 0 ? std::pair{v, h} : std::pair{h, v};
}

std::uint64_t GameSeed(std::uint64_t seed, int k) {
    return seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(k);
}

void Totals::Add(const Game& g) {
    ++games;
    if (g.state.Score[TeamSide::Visitors] == g.state.Score[TeamSide::Home]) ++ties;
    PerSide<ColumnSums> sums;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) sums[side] = SumColumns(g.side[side]);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        const ColumnSums& own = sums[side];
        const int other = OtherSide(side);
        const TeamTally& tally = g.tally[side];
        ++teamGames;
        points += g.state.Score[side];
        passingYards += own[SC::PassingYards];
        rushingYards += own[SC::RushingYards];
        rushes += own[SC::Carries];
        passAttempts += own[SC::PassAttempts];
        completions += own[SC::PassCompletions];
        sacks += sums[OtherSide(side)][SC::Sacks]; // times the side's passer went down
        interceptions += own[SC::InterceptionsThrown];
        fumblesLost += DefensiveRecoveries(g.team[other], g.side[other]);
        penalties += tally.Penalties;
        penaltyYards += tally.PenaltyYards;
        firstDowns += tally.FirstDownsRushing + tally.FirstDownsPassing + tally.FirstDownsPenalty;
        punts += own[SC::Punts];
        puntYards += own[SC::PuntYards];
        for (int c : {SC::FieldGoalAttemptsUnder20, SC::FieldGoalAttempts20To29,
                      SC::FieldGoalAttempts30To39, SC::FieldGoalAttempts40To49,
                      SC::FieldGoalAttempts50Plus}) {
            fieldGoalAttempts += own[c];
            fieldGoalsGood += own[c + 1];
        }
        singles += own[SC::KickoffSingles] + own[SC::PuntSingles] + own[SC::FieldGoalSingles];
        kickoffReturns += own[SC::KickoffReturns];
        kickoffReturnYards += own[SC::KickoffReturnYards];
    }
}

void Totals::Print(std::ostream& out, double seconds) const {
    const double n = teamGames > 0 ? static_cast<double>(teamGames) : 1.0;
    const auto ratio = [](long a, long b) { return b > 0 ? static_cast<double>(a) / b : 0.0; };
    const auto line = [&](const char* name, double value) {
        out << name << ' ' << std::fixed << std::setprecision(2) << value << '\n';
    };
    line("games", static_cast<double>(games));
    line("points", points / n);
    line("total_yards", (passingYards + rushingYards) / n);
    line("passing_yards", passingYards / n);
    line("rushing_yards", rushingYards / n);
    line("rushes", rushes / n);
    line("pass_attempts", passAttempts / n);
    line("completion_pct", 100.0 * ratio(completions, passAttempts));
    line("sacks", sacks / n);
    line("interceptions", interceptions / n);
    line("fumbles_lost", fumblesLost / n);
    line("penalties", penalties / n);
    line("penalty_yards", penaltyYards / n);
    line("first_downs", firstDowns / n);
    line("punts", punts / n);
    line("punt_average", ratio(puntYards, punts));
    line("field_goal_attempts", fieldGoalAttempts / n);
    line("field_goal_pct", 100.0 * ratio(fieldGoalsGood, fieldGoalAttempts));
    line("singles", singles / n);
    line("kickoff_return_average", ratio(kickoffReturnYards, kickoffReturns));
    line("plays", (rushes + passAttempts + sacks) / n);
    line("ties_pct", 100.0 * ratio(ties, games));
    line("games_per_second", seconds > 0 ? games / seconds : 0.0);
}

bool ReadSchedule(const std::string& path, std::vector<std::pair<int, int>>& games,
                  GameOptions& options, std::string* error) {
    AutoSeasonFile file;
    if (!ReadAutoSeasonFile(path, file, error)) return false;
    options.InjuryMode = file.InjuryMode;
    options.OvertimeRule = file.OvertimeRule;
    options.QuotaEnforced[TeamSide::Visitors] = file.QuotaEnforcedVisitors;
    options.QuotaEnforced[TeamSide::Home] = file.QuotaEnforcedHome;
    options.KickoffYardLine = file.KickoffYardLine;
    options.SavePlayByPlay = file.SavePlayByPlay;
    games.clear();
    for (const AutoSeasonGame& game : file.Games)
        games.emplace_back(game.VisitorTeam, game.HomeTeam);
    return true;
}

Simulator::Simulator(Game& g) : g_(g) {
    SetUpOptions();
}

void Simulator::SetUpOptions() {
    GameOptions& o = g_.options;
    // New Game's defaults, then what Auto Season sets.
    o.ComputerRole = ComputerRole::ComputerBoth;
    o.InjuryMode = InjuryMode::InjuriesEnforced;
    o.KickoffYardLine = 35;
    o.OvertimeRule = OvertimeRule::PlayOvertime;
    o.QuotaEnforced[TeamSide::Visitors] = 1;
    o.QuotaEnforced[TeamSide::Home] = 1;
    o.SoundOn = 0;
    g_.headless = true; // no window: messages only for a play-by-play file
    g_.screen.AutoSeason = 1;
}

bool Simulator::Load(const std::string& dir, const std::string& season, std::string* error,
                     std::string* folders) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    fs::path league = season.empty() ? fs::path() : folder / season;
    if (season.empty()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".vud") continue;
            if (!league.empty()) {
                *error = "More than one season (*.vud) in " + folder.string() +
                         ": name one with --season.";
                return false;
            }
            league = entry.path();
        }
        if (ec || league.empty()) {
            *error = "No season (*.vud) in " + folder.string() + ".";
            return false;
        }
    }
    std::string detail;
    if (!ReadLeagueFile(league.string(), g_.league, error, &detail)) {
        if (!detail.empty()) *error = detail;
        return false;
    }
    if (!LoadGameTables(g_, error, (folder / "Game.dat").string())) return false;
    if (folders)
        *folders =
            LeagueFolderNotice(league.string(), g_.league, LeagueRows::List, folder.string());
    // The season names its files relative to its working folder.
    for (int row = 1; row <= g_.league.NumTeams; ++row) {
        std::string& file = g_.league.Teams[row].TeamFile;
        if (fs::path(file).is_relative()) file = (folder / file).string();
    }
    teams_.clear();
    for (int row = 1; row <= g_.league.NumTeams; ++row) {
        g_.team[TeamSide::Visitors].TeamIndex = row;
        if (!LoadVisitorTeam(g_, error)) return false;
        teams_.push_back(std::make_unique<GameTeam>(g_.team[TeamSide::Visitors]));
        EmptyRowsAboveRoster(*teams_.back());
    }
    if (NumTeams() < 2) {
        *error = "The season needs at least two teams.";
        return false;
    }
    return true;
}

void Simulator::UseTeams(std::vector<GameTeam> teams) {
    teams_.clear();
    for (auto& t : teams) {
        teams_.push_back(std::make_unique<GameTeam>(std::move(t)));
        EmptyRowsAboveRoster(*teams_.back());
    }
}

std::vector<GameTeam> Simulator::Teams() const {
    std::vector<GameTeam> teams;
    for (const auto& t : teams_) teams.push_back(*t);
    return teams;
}

void Simulator::SavePlayByPlay(const std::string& file) {
    g_.options.SavePlayByPlay = 1;
    g_.options.PlayByPlayFile = file;
}

GameOutcome Simulator::Play(int k, std::uint64_t seed, bool check) {
    const auto [visitors, home] = RoundRobinGame(NumTeams(), k);
    return PlayTeams(visitors, home, GameSeed(seed, k), check);
}

GameOutcome Simulator::PlayTeams(int visitors, int home, std::uint64_t gameSeed, bool check) {
    GameOutcome out;
    out.visitors = visitors;
    out.home = home;
    for (int row : {visitors, home}) {
        if (row < 1 || row > NumTeams()) {
            out.problem = "the season has no team " + std::to_string(row);
            return out;
        }
    }
    // Every game starts as New Game and Auto Season start one: nothing of the game before.
    ClearGame(g_);
    // Both teams as their files hold them: the cached copy of the first load.
    InstallTeam(g_.team[TeamSide::Visitors], *teams_[visitors - 1]);
    InstallTeam(g_.team[TeamSide::Home], *teams_[home - 1]);
    ForgetLineupStrength(g_); // other lineups than the last game's

    g_.team[TeamSide::Visitors].TeamIndex = visitors;
    g_.team[TeamSide::Home].TeamIndex = home;
    g_.rng.Seed(gameSeed);
    // As New Game and Auto Season: no game with a side that has nobody in a place it needs.
    if (std::string why = startWithEmptyPlaces ? "" : EmptyPlaceProblem(g_); !why.empty()) {
        out.problem = std::move(why);
        return out;
    }

    GameChecker checker;
    if (check)
        g_.beforeSnap = [&checker](Game& game) { checker.BeforeSnap(game); };
    else
        g_.beforeSnap = nullptr;
    out.played = true;
    try {
        CoinToss(g_);
        if (check) checker.AtEnd(g_);
    } catch (const std::exception& e) {
        checker.Fail(std::string("the engine stopped: ") + e.what() + ", " + WhereInGame(g_));
    }
    g_.beforeSnap = nullptr;
    out.problem = checker.problem;
    out.visitorsScore = g_.state.Score[TeamSide::Visitors];
    out.homeScore = g_.state.Score[TeamSide::Home];
    totals.Add(g_);
    if (afterGame) afterGame(g_);
    return out;
}

} // namespace sim
