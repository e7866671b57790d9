#pragma once
// Whole games computer against computer without a window, as Auto Season plays them, with the
// checks of every game and the league averages. Used by vud-sim, its test and the benchmarks.

#include "game/engine/game.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// The visiting and the home team (league rows) of game k = 1, 2, ... of a round robin that
// pairs every team with every other in turn, visitors and home alternating from one round
// robin to the next.
std::pair<int, int> RoundRobinGame(int numTeams, int k);

// The seed of game k of a run seeded with seed: each game can be replayed alone.
std::uint64_t GameSeed(std::uint64_t seed, int k);

// Per team and game sums over the games played.
struct Totals {
    long teamGames = 0, games = 0, ties = 0;
    long points = 0, passingYards = 0, rushingYards = 0, rushes = 0, passAttempts = 0,
         completions = 0, sacks = 0, interceptions = 0, fumblesLost = 0, penalties = 0,
         penaltyYards = 0, firstDowns = 0, punts = 0, puntYards = 0, fieldGoalAttempts = 0,
         fieldGoalsGood = 0, singles = 0, kickoffReturns = 0, kickoffReturnYards = 0;

    // Adds both sides of the finished game in g.
    void Add(const Game& g);
    // One "name value" line per figure, averages per team and game.
    void Print(std::ostream& out, double seconds) const;
};

// The games of an auto-season file (league rows of visitors and home) and its six options,
// stored into options as Auto Season stores them, the file read and checked as Auto Season
// reads it. Its roster exchanges and specialists are not applied: the sample schedule has none.
bool ReadSchedule(const std::string& path, std::vector<std::pair<int, int>>& games,
                  GameOptions& options, std::string* error);

// Where a game stands, for a problem's text: "quarter 2 at 431 s".
std::string WhereInGame(const Game& g);

// The invariants of a game between snaps and at its end; the first problem found is kept. Before
// every snap the ball is with a side and the down 1..3; before a snap that is no kickoff, the
// ball lies on 1..109, the distance is positive and the yards to the goal are those from the
// ball to the goal line attacked. At the end the game is over and each score equals the points
// of its scoring-log rows (while the log has room).
struct GameChecker {
    std::string problem;
    void Fail(const std::string& what);
    void BeforeSnap(const Game& g);
    void AtEnd(const Game& g);

  private:
    [[gnu::cold, gnu::noinline]] void TellWhyIllegal(const Game& g);
};

struct GameOutcome {
    int visitors = 0, home = 0; // league rows
    int visitorsScore = 0, homeScore = 0;
    bool played = false; // false when the game was not started
    // Empty when the game kept every invariant; also why a game was not started (a side with
    // nobody in a place it needs).
    std::string problem;
};

class Simulator {
  public:
    // The game to play in; its window is the null one. Options are those of New Game in an
    // automatic season: the computer plays both teams, no sound, the defaults of the options.
    explicit Simulator(Game& g);

    // Reads Game.dat and the season (the only *.vud of the folder when season is empty) from
    // dir, then every team of the season once through the game's own loaders. The season's
    // relative names are taken from dir: a season outside it that names a file so gets
    // LeagueFolderNotice in folders (no failure), for the error output.
    bool Load(const std::string& dir, const std::string& season, std::string* error,
              std::string* folders = nullptr);
    // For tests: the league and game tables already in the game, the teams given in league
    // order (row 1 first); the rows above each roster are emptied, as a loader leaves them.
    void UseTeams(std::vector<GameTeam> teams);

    // Saves every message of the games to this play-by-play file.
    void SavePlayByPlay(const std::string& file);

    int NumTeams() const { return static_cast<int>(teams_.size()); }
    // The teams read, in league order: what UseTeams takes for a simulator over another game.
    std::vector<GameTeam> Teams() const;

    // Plays game k of the round robin with the generator seeded for it, checking the game as it
    // goes. Every game starts from a game not begun (ClearGame), as in New Game and Auto Season,
    // and plays as it would first in a fresh program; the finished game stays in memory.
    GameOutcome Play(int k, std::uint64_t seed, bool check = true);
    // The same for two given teams (league rows), the generator seeded with gameSeed.
    GameOutcome PlayTeams(int visitors, int home, std::uint64_t gameSeed, bool check = true);

    Totals totals;
    // A game is refused while a side has an empty place the game needs (EmptyPlaceProblem);
    // tests of the engine's own guards against empty places set this to play it anyway.
    bool startWithEmptyPlaces = false;
    // Called with each finished game, while its statistics still stand.
    std::function<void(const Game&)> afterGame;

  private:
    void SetUpOptions();
    Game& g_;
    std::vector<std::unique_ptr<GameTeam>> teams_; // league row r at r - 1
};

} // namespace sim
