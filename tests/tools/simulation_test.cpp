// Whole seeded games through the simulator's own code, under the sanitizers: every game ends,
// the ball and the down stay in range before every snap, the scores match the scoring log.

#include "tools/vud-sim/simulation.h"

#include "common/numbers.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "game/engine/setup.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A team of 30: rows 1..12 in every offensive place (row s in slot s), 13..24 in every
// defensive place, 25 the kicker and punter, 26..30 spares; returners among the backs.
GameTeam FixtureTeam(const std::string& name, float strength) {
    GameTeam t;
    t.Name = name;
    t.NumPlayers = 30;
    t.Loaded = true;
    for (int row = 1; row <= 30; ++row) {
        PlayerRecord& p = t.Players[row];
        p.text(PT::FirstName) = "F" + std::to_string(row);
        p.text(PT::LastName) = name + std::to_string(row);
        p.text(PT::PlayerId) = std::to_string(row);
        p.num(PF::Rating1) = strength;
        p.num(PF::RushInColumn) = 20;
        p.num(PF::RushOutColumn) = 19;
        p.num(PF::RushLong) = 60;
        for (int c = PF::HookColumn; c <= PF::StreakColumn; ++c) p.num(c) = 22;
        p.num(PF::ReceptionLong) = 70;
        p.num(PF::FumbleRate) = 0.01f;
        p.num(PF::FumbleReturnColumn) = 18;
        p.num(PF::FumbleReturnLong) = 30;
        p.num(PF::KickoffReturnColumn) = 30;
        p.num(PF::KickoffReturnLong) = 90;
        p.num(PF::PuntReturnColumn) = 22;
        p.num(PF::PuntReturnLong) = 70;
        p.num(PF::InterceptionRating) = 3;
        p.num(PF::InterceptionReturnColumn) = 20;
        p.num(PF::InterceptionReturnLong) = 60;
        p.num(PF::SackRating) = 4;
        p.num(PF::InjuryLevel) = 2;
        p.num(PF::QBMobility) = 3;
        p.num(PF::BlockRating) = 1;
        p.num(PF::ReceivingFreq) = row <= 7 ? 3.0f : 0.0f;
        p.num(PF::RushFreq) = row <= 4 ? 8.0f : 0.0f;
        p.num(PF::KickoffReturns) = 2;
        p.num(PF::PuntReturns) = 2;
        p.num(PF::SpecialTeamsTackles) = 2;
        p.num(PF::PassCompletions) = 300;
        p.num(PF::PassingYards) = 4200;
        p.text(PT::Position1) = row == 1 ? "QB" : "RB";
    }
    PlayerRecord& qb = t.Players[1];
    qb.num(PF::CompletionRate) = 0.66f;
    qb.num(PF::InterceptionCutoff) = 0.685f;
    qb.num(PF::SackLossColumn) = 28;
    PlayerRecord& k = t.Players[25];
    k.num(PF::ConvertRate) = 0.97f;
    const float rates[] = {0.99f, 0.95f, 0.88f, 0.75f, 0.55f};
    for (int i = 0; i < 5; ++i) k.num(PF::FieldGoalRateUnder20 + i) = rates[i];
    k.num(PF::PuntColumn) = 62;
    k.num(PF::KickoffColumn) = 72;
    for (int f = 1; f <= 4; ++f) {
        for (int s = 1; s <= 12; ++s) {
            t.Lineup.at(s, f, Unit::Offense) = s;
            t.Lineup.at(s, f, Unit::Defense) = 12 + s;
            t.Lineup.at(s, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) = 12 + s;
            t.Lineup.at(s, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 12 + s;
        }
    }
    const int specialists[] = {25, 25, 25, 2, 3, 4, 5, 0};
    for (int s = 1; s <= 8; ++s)
        t.Lineup.at(s, SpecialFormation::Specialists, Unit::SpecialTeams) = specialists[s - 1];
    t.OffFormation = t.DefaultOffFormation = 2;
    t.DefFormation = t.DefaultDefFormation = 1;
    t.PenaltyAverage = 7;
    t.RunFreq = 0.4f;
    return t;
}

// Column c gives about c - 15 yards, spread over the rolls; the defender charts share plays
// out evenly.
void FixtureTables(GameTables& t) {
    for (int c = 1; c <= ChartColumns; ++c)
        for (int r = 1; r <= 10; ++r) t.YardageChart[c][r] = c - 15 + (r - 5) * 2;
    for (int s = 1; s <= 12; ++s) {
        for (int f = 1; f <= 4; ++f) {
            for (int p = 1; p <= 8; ++p) t.RunDefenderChart[p][s][f] = 100.0f * s / 12;
            for (int p = 1; p <= 13; ++p) t.PassDefenderChart[p][s][f] = 100.0f * s / 12;
        }
    }
    for (int s = 1; s <= 12; ++s)
        for (int f = 1; f <= 4; ++f) {
            t.PositionLabel[s][f][Unit::Offense] = s == 1 ? "QB" : "RB";
            t.PositionLabel[s][f][Unit::Defense] = "RB";
        }
    const int yards[] = {5, 10, 15, 15, 5, 15, 10, 15, 15, 15, 15};
    for (int k = 1; k <= 11; ++k)
        t.PenaltyTable[k] = {"Penalty " + std::to_string(k), yards[k - 1]};
    t.Loaded = true;
}

struct FixtureLeague {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<sim::Simulator> simulator;

    FixtureLeague() {
        InitGame(*game);
        FixtureTables(game->tables);
        const char* names[] = {"Riverton", "Lakeside", "Hillcrest", "Bayport", "Pinewood"};
        std::vector<GameTeam> teams;
        game->league.NumTeams = 5;
        for (int i = 0; i < 5; ++i) {
            game->league.Teams[i + 1].City = names[i];
            teams.push_back(FixtureTeam(names[i], 3.0f + i));
        }
        simulator = std::make_unique<sim::Simulator>(*game);
        simulator->UseTeams(std::move(teams));
    }
};

// Riverton and Lakeside of equal ordinary figures, each changed by `change` (the side index 0
// or 1 and the team) before the simulator takes them.
struct TwoTeamLeague {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<sim::Simulator> simulator;

    explicit TwoTeamLeague(const std::function<void(int, GameTeam&)>& change = {}) {
        InitGame(*game);
        FixtureTables(game->tables);
        game->league.NumTeams = 2;
        std::vector<GameTeam> teams;
        for (const char* name : {"Riverton", "Lakeside"}) {
            game->league.Teams[static_cast<int>(teams.size()) + 1].City = name;
            teams.push_back(FixtureTeam(name, 4.0f));
            if (change) change(static_cast<int>(teams.size()) - 1, teams.back());
        }
        simulator = std::make_unique<sim::Simulator>(*game);
        simulator->UseTeams(std::move(teams));
    }
};

} // namespace

TEST(RoundRobin, PairsEveryTeamWithEveryOtherAndAlternatesHome) {
    for (int n : {2, 5, 9}) {
        const int perCycle = n * (n - 1) / 2;
        std::vector<std::vector<int>> met(n + 1, std::vector<int>(n + 1, 0));
        for (int k = 1; k <= 2 * perCycle; ++k) {
            const auto [v, h] = sim::RoundRobinGame(n, k);
            ASSERT_NE(v, h);
            ASSERT_GE(v, 1);
            ASSERT_LE(h, n);
            ++met[v][h];
            if (k > perCycle) {
                const auto [v1, h1] = sim::RoundRobinGame(n, k - perCycle);
                EXPECT_EQ(v, h1); // the second round robin swaps visitors and home
                EXPECT_EQ(h, v1);
            }
        }
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) EXPECT_EQ(met[a][b], a == b ? 0 : 1) << n;
    }
}

// The league of this file loses yards often, also near the goal lines, so that safeties,
// penalties on the own few yards and completions for a loss are played often.
TEST(Simulation, SeededGamesKeepEveryInvariant) {
    FixtureLeague league;
    for (int k = 1; k <= 300; ++k) {
        const sim::GameOutcome game = league.simulator->Play(k, 20261216);
        ASSERT_EQ(game.problem, "") << "game " << k;
    }
    const sim::Totals& t = league.simulator->totals;
    EXPECT_EQ(t.games, 300);
    EXPECT_GT(t.points, 0);
    EXPECT_GT(t.passAttempts, 0);
    EXPECT_GT(t.rushes, 0);
    EXPECT_GT(t.punts + t.fieldGoalAttempts, 0);
}

TEST(Simulation, TheSameSeedPlaysTheSameGames) {
    FixtureLeague a, b;
    for (int k = 1; k <= 5; ++k) {
        const sim::GameOutcome x = a.simulator->Play(k, 7);
        const sim::GameOutcome y = b.simulator->Play(k, 7);
        EXPECT_EQ(x.visitorsScore, y.visitorsScore);
        EXPECT_EQ(x.homeScore, y.homeScore);
    }
    std::ostringstream ta, tb;
    a.simulator->totals.Print(ta, 0);
    b.simulator->totals.Print(tb, 0);
    EXPECT_EQ(ta.str(), tb.str());
}

// The sample season, once it is in data/: the same checks over a round robin and more.
TEST(Simulation, SampleSeasonKeepsEveryInvariant) {
    if (!std::filesystem::exists(std::string(VUD_DATA) + "/Game.dat"))
        GTEST_SKIP() << "no sample season in data/";
    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    std::string error;
    ASSERT_TRUE(simulator.Load(VUD_DATA, "", &error)) << error;
    for (int k = 1; k <= 200; ++k) {
        const sim::GameOutcome game = simulator.Play(k, 1);
        ASSERT_EQ(game.problem, "") << "game " << k;
    }
}

// The sample season read into a fresh game, as the simulator starts, or a copy of one that has
// played nothing yet: a fresh program in the same state.
struct SampleLeague {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<sim::Simulator> simulator;

    SampleLeague() {
        InitGame(*game);
        simulator = std::make_unique<sim::Simulator>(*game);
        std::string error;
        EXPECT_TRUE(simulator->Load(VUD_DATA, "", &error)) << error;
    }
    explicit SampleLeague(const SampleLeague& fresh)
        : game(std::make_unique<Game>(*fresh.game)),
          simulator(std::make_unique<sim::Simulator>(*game)) {
        simulator->UseTeams(fresh.simulator->Teams());
    }
    // Plays game k of the round robin, its play-by-play written to file, and gives that text.
    std::string PlayByPlay(int k, std::uint64_t seed, const std::string& file) {
        simulator->SavePlayByPlay(file);
        EXPECT_EQ(simulator->Play(k, seed).problem, "") << "game " << k;
        return Slurp(file);
    }
};

// Every game of a run plays as it would alone: the same teams with the same seed, played first
// in a fresh game, tell the same play-by-play, whatever the games before left behind. (Game 42
// of this seed follows a game that ended with one yard to go.)
TEST(Simulation, EveryGameOfARunPlaysAsItWouldAlone) {
    if (!std::filesystem::exists(std::string(VUD_DATA) + "/Game.dat"))
        GTEST_SKIP() << "no sample season in data/";
    constexpr int Games = 100;
    constexpr std::uint64_t Seed = 7;
    TempDir tmp("vud_games_alone");
    const SampleLeague fresh;
    SampleLeague run(fresh);
    std::vector<std::string> told;
    for (int k = 1; k <= Games; ++k)
        told.push_back(run.PlayByPlay(k, Seed, tmp.path("run-" + std::to_string(k) + ".sav")));
    SampleLeague alone(fresh);
    for (int k = 1; k <= Games; ++k) {
        *alone.game = *fresh.game; // the program as it was before any game
        const std::string text =
            alone.PlayByPlay(k, Seed, tmp.path("alone-" + std::to_string(k) + ".sav"));
        ASSERT_GT(text.size(), 1000u) << "game " << k;
        EXPECT_EQ(text, told[k - 1]) << "game " << k;
    }
}

// Every pass is counted for the passer and the receiver alike, every interception for the
// passer and the interceptor: the two sides of the statistics sheet must agree after each game.
void CheckPassingAndReceivingAgree(sim::Simulator& simulator, int numGames) {
    int games = 0;
    simulator.afterGame = [&games](const Game& game) {
        ++games;
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            const auto column = [&game](int s, int c) {
                int sum = 0;
                for (int row = 1; row <= MaxPlayers; ++row) sum += game.side[s].GameStats[row][c];
                return sum;
            };
            SCOPED_TRACE("game " + std::to_string(games) + " side " + std::to_string(side));
            EXPECT_EQ(column(side, SC::PassCompletions), column(side, SC::Catches));
            EXPECT_EQ(column(side, SC::PassingYards), column(side, SC::ReceivingYards));
            EXPECT_EQ(column(side, SC::PassTouchdowns), column(side, SC::ReceivingTouchdowns));
            EXPECT_EQ(column(side, SC::InterceptionsThrown),
                      column(OtherSide(side), SC::Interceptions));
            EXPECT_LE(column(side, SC::PassCompletions), column(side, SC::PassAttempts));
        }
    };
    for (int k = 1; k <= numGames; ++k) ASSERT_EQ(simulator.Play(k, 5).problem, "") << "game " << k;
    EXPECT_EQ(games, numGames);
}

TEST(Simulation, PassingAndReceivingColumnsAgreeAfterEveryGame) {
    if (!std::filesystem::exists(std::string(VUD_DATA) + "/Game.dat"))
        GTEST_SKIP() << "no sample season in data/";
    auto g = std::make_unique<Game>();
    InitGame(*g);
    sim::Simulator simulator(*g);
    std::string error;
    ASSERT_TRUE(simulator.Load(VUD_DATA, "", &error)) << error;
    CheckPassingAndReceivingAgree(simulator, 200);
}

// Teams that leave receiving places empty: the computer never throws to nobody.
TEST(Simulation, PassingAndReceivingAgreeWithEmptyPlaces) {
    // Half the receiving places empty in every set, the deep places of three receivers too.
    TwoTeamLeague league([](int, GameTeam& t) {
        for (int f = 1; f <= 4; ++f)
            for (int slot : {3, 5, 6, 7}) t.Lineup.at(slot, f, Unit::Offense) = 0;
    });
    sim::Simulator& simulator = *league.simulator;
    // vud-sim refuses to start such a game; the engine must still survive one.
    const std::string problem = simulator.Play(1, 5).problem;
    EXPECT_EQ(problem.substr(0, problem.find("\n\n")),
              "Lakeside cannot play: 16 places the game needs hold no player of the team:\n"
              "  Offence with 3 receivers: places 3 and 5 to 7\n"
              "  Offence with 4 receivers: places 3 and 5 to 7\n"
              "  Offence with 5 receivers: places 3 and 5 to 7\n"
              "  Offence with 6 receivers: places 3 and 5 to 7\n"
              "Fill them in the league manager.");
    simulator.startWithEmptyPlaces = true;
    CheckPassingAndReceivingAgree(simulator, 60);
}

// The sides change teams between games: a side that held a longer roster keeps nothing of it
// behind a shorter one.
TEST(Simulation, NoRowOfTheTeamPlayedBeforeStaysBehindAShorterRoster) {
    TwoTeamLeague league([](int side, GameTeam& t) {
        if (side == 1) t.NumPlayers = 25; // rows 26..30 are spares no place names
    });
    sim::Simulator& simulator = *league.simulator;
    int games = 0;
    simulator.afterGame = [&games](const Game& g) {
        ++games;
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            const GameTeam& t = g.team[side];
            for (int row = t.NumPlayers + 1; row <= MaxPlayers; ++row)
                EXPECT_EQ(t.Players[row].text(PT::LastName), "")
                    << "game " << games << " side " << side << " row " << row;
        }
    };
    for (int k = 1; k <= 2; ++k) ASSERT_EQ(simulator.Play(k, 5).problem, "") << "game " << k;
    EXPECT_EQ(games, 2);
}

// A two-team league in which the first team is changed plays game k of its round robin (the
// first team visits in game 1, is at home in game 2). The game must end and keep every
// invariant, without an overflow (the sanitizers watch).
void PlayWithFirstTeam(const std::function<void(GameTeam&)>& change, int k) {
    TwoTeamLeague league([&change](int side, GameTeam& t) {
        if (side == 0) change(t); // the other side keeps its ordinary figures
    });
    ASSERT_EQ(league.simulator->Play(k, 20261216).problem, "") << "game " << k;
}

// The same with every player of the first team holding one value in one field.
void PlayWithOneFieldAt(int field, float value, int k) {
    SCOPED_TRACE("field " + std::to_string(field) + " = " + PrintNumber(value));
    PlayWithFirstTeam(
        [field, value](GameTeam& team) {
            for (int row = 1; row <= team.NumPlayers; ++row) team.Players[row].num(field) = value;
        },
        k);
}

// Each player number at either end of what a team file may hold, as the reader gives it back.
TEST(Simulation, GamesWithEveryExtremeAcceptedNumber) {
    // One team file holds them all: player 1 each field's lowest value, player 2 its highest.
    TempDir tmp("vud_extreme_numbers");
    GameTeam written = FixtureTeam("Riverton", 4.0f);
    for (int field = 1; field <= PF::Count; ++field) {
        written.Players[1].num(field) = PlayerNumberRange(field).lowest;
        written.Players[2].num(field) = PlayerNumberRange(field).highest;
    }
    auto read = std::make_unique<Team>();
    std::string error;
    ASSERT_TRUE(ReadTeamFile(tmp.file("extreme.tm", FormatTeamFile(written)), *read, &error))
        << error;
    for (int field = 1; field <= PF::Count; ++field) {
        for (int row : {1, 2}) {
            const float value = read->Players[row].num(field);
            // The file keeps seven digits: a single's extreme comes back within them.
            ASSERT_NEAR(value, written.Players[row].num(field), std::fabs(value) * 1e-6);
            PlayWithOneFieldAt(field, value, row);
        }
    }
    // The two team values of the last line may be any single.
    for (const float value :
         {std::numeric_limits<float>::lowest(), -1e9f, 1e9f, std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(PrintNumber(value));
        PlayWithFirstTeam([value](GameTeam& team) { team.PenaltyAverage = value; }, 1);
        PlayWithFirstTeam([value](GameTeam& team) { team.RunFreq = value; }, 2);
    }
}

// A figure that reached the game some other way (an edited player) may be any single: the
// game's whole numbers of it are held at the ends of its 16 bits.
TEST(Simulation, GamesWithAnySingleInEveryField) {
    for (int field = 1; field <= PF::Count; ++field) {
        PlayWithOneFieldAt(field, std::numeric_limits<float>::lowest(), 1);
        PlayWithOneFieldAt(field, -1e9f, 2);
        PlayWithOneFieldAt(field, std::numeric_limits<float>::max(), 2);
    }
}

// What a finished game leaves behind, draws included: a game without messages must make every
// draw of a game with them and end in the same state.
struct Trace {
    std::vector<std::uint64_t> draws;
    std::vector<std::string> games;

    void Record(const Game& g) {
        draws.push_back(g.rng.Draws());
        std::ostringstream out;
        out << g.state.Score[TeamSide::Visitors] << '-' << g.state.Score[TeamSide::Home] << ' '
            << g.state.BallPosition << ' ' << g.state.Possession << ' ' << g.state.ScoringPlays;
        for (int row = 1; row <= std::min(g.state.ScoringPlays, ScoringLogRows); ++row)
            for (int c = 1; c <= 7; ++c) out << ',' << g.state.ScoringLog[row][c];
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            const TeamTally& t = g.tally[side];
            out << ' ' << t.Penalties << ' ' << t.PenaltyYards << ' ' << t.PossessionSeconds;
            for (int row = 1; row <= MaxPlayers; ++row)
                for (int c = 1; c <= SC::Count; ++c)
                    if (g.side[side].GameStats[row][c] != 0)
                        out << ' ' << row << ':' << c << '=' << g.side[side].GameStats[row][c];
        }
        games.push_back(out.str());
    }
};

TEST(Simulation, GamesWithoutMessagesMakeTheDrawsOfGamesWithThem) {
    const bool sample = std::filesystem::exists(std::string(VUD_DATA) + "/Game.dat");
    const auto play = [sample](bool headless, const std::string& pbp) {
        FixtureLeague league; // the sample season replaces its teams when it is in data/
        std::string error;
        if (sample) {
            EXPECT_TRUE(league.simulator->Load(VUD_DATA, "", &error)) << error;
        }
        if (!pbp.empty()) league.simulator->SavePlayByPlay(pbp);
        league.game->headless = headless;
        Trace trace;
        league.simulator->afterGame = [&trace](const Game& g) { trace.Record(g); };
        for (int k = 1; k <= 60; ++k) EXPECT_EQ(league.simulator->Play(k, 11).problem, "");
        return trace;
    };
    TempDir tmp("vud_draws_pbp"); // a folder of its own: runs side by side never share the log
    const std::string file = tmp.path("draws-pbp.txt");
    const Trace silent = play(true, ""), told = play(false, ""), logged = play(true, file);
    EXPECT_EQ(silent.draws, told.draws);
    EXPECT_EQ(silent.games, told.games);
    EXPECT_EQ(silent.draws, logged.draws);
    EXPECT_EQ(silent.games, logged.games);
    EXPECT_GT(std::filesystem::file_size(file), 60u * 1000u); // the log was written
}

// The play-by-play of a game computer against computer tells the end of the half once: the
// step after the half's last play does not tell it a second time before the second-half
// kickoff.
TEST(Simulation, HalfTimeIsToldOnceAGame) {
    FixtureLeague league;
    TempDir tmp("vud_half_time");
    const std::string file = tmp.path("play.sav");
    league.simulator->SavePlayByPlay(file);
    constexpr int Games = 12;
    for (int k = 1; k <= Games; ++k) ASSERT_EQ(league.simulator->Play(k, 3).problem, "");
    std::ifstream in(file, std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int told = 0;
    for (auto at = log.find("Half Over"); at != std::string::npos;
         at = log.find("Half Over", at + 1))
        ++told;
    EXPECT_EQ(told, Games);
}

TEST(ReadSchedule, SampleFileAndBadFiles) {
    std::vector<std::pair<int, int>> games;
    GameOptions options;
    std::string error;
    ASSERT_TRUE(sim::ReadSchedule(std::string(VUD_DATA) + "/sample.as", games, options, &error))
        << error;
    ASSERT_FALSE(games.empty());
    for (const auto& [v, h] : games) EXPECT_NE(v, h);
    EXPECT_EQ(options.KickoffYardLine, 35);

    TempDir tmp("vud_read_schedule");
    const std::string folder = tmp.dir.string();
    const struct {
        const char* name;
        const char* text;
    } bad[] = {{"short.as", "1\r\n2\r\n1\r\n0\r\n0\r\n35\r\n0\r\n3\r\n"},
               {"many.as", "217\r\n"},
               {"word.as", "x\r\n"}};
    for (const auto& b : bad) {
        const std::string path = folder + "/" + b.name;
        ASSERT_TRUE(WriteFileSafely(path, b.text, nullptr));
        std::vector<std::pair<int, int>> kept = {{1, 2}};
        GameOptions before;
        EXPECT_FALSE(sim::ReadSchedule(path, kept, before, &error)) << b.name;
        EXPECT_EQ(kept.size(), 1u) << b.name;
        EXPECT_EQ(before.KickoffYardLine, 0) << b.name;
        EXPECT_NE(error.find(b.name), std::string::npos) << error;
    }
    EXPECT_FALSE(sim::ReadSchedule(folder + "/none.as", games, options, &error));
    // A caller that wants no message gets none.
    EXPECT_FALSE(sim::ReadSchedule(folder + "/none.as", games, options, nullptr));
    EXPECT_FALSE(sim::ReadSchedule(folder + "/word.as", games, options, nullptr));
}
