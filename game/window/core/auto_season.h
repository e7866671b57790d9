#pragma once
// Auto Season: the games of an auto-season file ("*.as") played computer against computer, one
// after the other without showing them, each added to both teams' season statistics files.

#include "game/window/core/auto_season_file.h"
#include "game/window/core/auto_season_questions.h"

#include <string>

struct Game;

// Sets up game `number` of a run from a game not begun (ClearGame): both teams read fresh from
// their team files, then the roster exchanges (each on the result of the ones before) and the
// specialists of the file. Refused when a side then has an empty place the game needs
// (EmptyPlaceProblem). told adds what was finished of a stopped change in the team files first.
bool PrepareAutoSeasonGame(Game& g, const AutoSeasonGame& game, std::string* error,
                           std::string* told = nullptr);

// Plays the prepared game from the coin toss to its end with the computer on both sides. False,
// with why, when the engine stopped or the game did not end.
bool PlayComputerGame(Game& g, std::string* error);

struct AutoSeasonResult {
    bool ok = false;        // every game of the file was played and added
    bool cancelled = false; // no file was chosen
    int firstGame = 1;      // the game the run began with (after a Yes to going on, not 1)
    int gamesPlayed = 0;    // games played and added to the season statistics files
    int gamesInFile = 0;
    std::string message; // the box the window shows at the end ("" after a cancel)
};

// The whole run of Game | Auto Season over the chosen file (empty when the file dialog was
// cancelled): the computer plays both teams without sound, the game tables are read (from
// tablesPath), the file is read and checked, its options are taken, and every game is prepared,
// played and added with UpdateSeasonStatistics. With the season's league file known
// (Game.seasonFile), what a stopped program left half made in the season's files (LeagueFiles,
// Auto Season's record of the statistics files among them) is finished first, or no game is
// played (FinishStoppedChanges), and each game's update also writes, in the same step, the
// record of the league's statistics files (common/auto_season_progress.h: ReadLeagueRecord),
// with the version and the totals it leaves in each statistics file, keeping the runs of other
// schedules and other files it holds (read again only when another program wrote it meanwhile).
// When the record says games of this schedule over these files were added (RunToGoBy), ask is
// put the question that QuestionBeforeRun picks from what the files hold now, one table for every
// case: going on, every game from game 1, or both. Going on, the record takes the files as they
// stand. A record that cannot be read is never taken for none: its question's Yes plays from
// game 1. Playing none (or no ask) plays no game, and so does a folder where the record should
// be (the closing message names it). What was finished first is told in front of the question,
// or else in the closing message.
// The first failure ends the run: the games before it stay added, the failing game adds nothing,
// and the message names the game and the reason. After each game added the game data are reset
// (ResetGameData). ScreenState.AutoSeason is 1 while the run lasts and 0 again however it ends. A
// run over a game under way ends it: the window asks EndGameQuestion first, and a No plays
// nothing.
AutoSeasonResult RunAutoSeason(Game& g, const std::string& path,
                               const std::string& tablesPath = "Game.dat",
                               const AutoSeasonAsk& ask = {});
