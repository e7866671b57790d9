#pragma once
// Auto Season: the games of an auto-season file ("*.as") played computer against computer, one
// after the other without showing them, each added to both teams' season statistics files.

#include <array>
#include <functional>
#include <string>
#include <vector>

struct Game;
struct League;

inline constexpr int MaxAutoSeasonGames = 216;

// One game of the file: league rows of the two teams, five pairs of roster places to exchange
// per side (1, 2), (3, 4), ... (a pair whose first number is 0 or less is skipped), and roster
// places for the seven specialist places (0 or less keeps the team file's choice).
struct AutoSeasonGame {
    int VisitorTeam = 0;
    int HomeTeam = 0;
    std::array<int, 11> VisitorSwaps{}; // 1..10
    std::array<int, 11> HomeSwaps{};
    std::array<int, 8> VisitorSpecialists{}; // 1..7
    std::array<int, 8> HomeSpecialists{};
};

struct AutoSeasonFile {
    int InjuryMode = 0;
    int OvertimeRule = 0;
    int QuotaEnforcedVisitors = 0;
    int QuotaEnforcedHome = 0;
    int KickoffYardLine = 0;
    int SavePlayByPlay = 0;
    std::vector<AutoSeasonGame> Games;
};

// Reads an auto-season file whole and checks it before any game is played: the game count
// (0..216), the six options (injury mode 0..2, overtime rule 1..2, kickoff line 35 or 45, the
// three flags 0..1), and in every game the swap and specialist numbers (roster places up to 72;
// a pair taken needs a second place of 1 or more). With a league, the team numbers are checked
// against it too. On failure file is unchanged and error names the file, the game and the fault.
bool ReadAutoSeasonFile(const std::string& path, AutoSeasonFile& file, std::string* error,
                        const League* league = nullptr);

// Sets up game `number` of a run from a clean game (ClearGame): both teams read fresh from their
// team files, then the roster exchanges (each on the result of the ones before) and the
// specialists of the file. Refused when a side then has an empty place the game needs
// (EmptyPlaceProblem).
bool PrepareAutoSeasonGame(Game& g, const AutoSeasonGame& game, std::string* error);

// Plays the prepared game from the coin toss to its end with the computer on both sides. False,
// with why, when the engine stopped or the game did not end.
bool PlayComputerGame(Game& g, std::string* error);

// What follows every game of an automatic season: the game data reset (ResetGameData) and the
// game cleared (ClearGame) for the next one.
void ResetForNextGame(Game& g);

// Whether a run would end a game begun and not over: the window asks GameUnderWayQuestion first,
// and a No plays nothing.
bool AutoSeasonEndsAGame(const Game& g);
std::string GameUnderWayQuestion();

struct AutoSeasonResult {
    bool ok = false;        // every game of the file was played and added
    bool cancelled = false; // no file was chosen
    int firstGame = 1;      // the game the run began with (after a Yes to going on, not 1)
    int gamesPlayed = 0;    // games played and added to the season statistics files
    int gamesInFile = 0;
    std::string message; // the box the window shows at the end ("" after a cancel)
};

// A Yes/No question put to the user; true for Yes.
using AutoSeasonQuestion = std::function<bool(const std::string& question)>;

// The whole run of Game | Auto Season over the chosen file (empty when the file dialog was
// cancelled): the computer plays both teams without sound, the game tables are read (from
// tablesPath), the file is read and checked, its options are taken, and every game is prepared,
// played and added with UpdateSeasonStatistics. With the season's league file known
// (Game.seasonFile), each game's update also records how far the run got (auto_season_progress.h);
// when the last run of the same schedule on this season stopped part-way, ask is put
// GoOnQuestion first, and a Yes starts the run after the last game added. The first failure ends
// the run: the games before it stay added, the failing game adds nothing, and the message names
// the game and the reason. ScreenState.AutoSeason is 1 while the run lasts and 0 again however
// it ends.
AutoSeasonResult RunAutoSeason(Game& g, const std::string& path,
                               const std::string& tablesPath = "Game.dat",
                               const AutoSeasonQuestion& ask = {});
