#pragma once
// What the start-up of the game program and the choice of a season decide, apart from the
// widgets: the start-up values, the hints, which menu items a season enables, and when choosing
// another season would end a game.

#include "game/window/core/saved_game.h"

#include <cstdint>
#include <string>
#include <vector>

struct Game;

// The caption of the main window and of the game's message boxes.
inline constexpr const char* ProgramCaption = "VIZ Evuzezav uro Durizad";

// The open-file dialog of the season.
inline constexpr const char* SeasonFilter = "VUD Seasons|*.vud";

// The five hints after the start-up's season, and the four after Select Season, each joined by
// CR LF with none before the first or after the last.
std::string StartUpHints();
std::string SelectSeasonHints();

// The menu items the start-up disables, and those a season read enables.
const std::vector<std::string>& MenusOffAtStartUp();
const std::vector<std::string>& MenusOnWithSeason();

// The clock seed: the seconds gone since midnight, local time.
std::uint64_t SecondsSinceMidnight();

// What ending the game in memory would lose: a game under way (OneGame::UnderWay) that the
// saved-game file at savedGame does not hold as it stands (SavedGameHolds), or the statistics of
// a game that has ended and that Update Statistics has not added to the season (saving keeps no
// way to add them).
enum class GameAtStake { Nothing, GameUnderWay, StatisticsNotAdded };
GameAtStake WhatEndingLoses(const Game& g, const std::string& savedGame = SaveGameFileName);

// The question asked before an action that ends or replaces the game in memory (New Game, Open
// Game, choosing another season, Auto Season) while something is at stake, naming it:
// "<action> loses the game under way.  Do you want to continue?"; "" when nothing is.
std::string EndGameQuestion(const std::string& action, GameAtStake stake);
// The question of Game | Exit: ExitQuestion, after what leaving would lose.
std::string ExitQuestionText(GameAtStake stake);

// Whether a team of the season is chosen for a side: a game is then in memory (under way, over or
// not begun) whose TeamIndex values point into the season's rows.
bool TeamsChosen(const Game& g);

// Ends the game in memory without writing anything: the game is cleared and its teams are no
// longer loaded and point at no row, so that neither Save Team nor the statistics update writes
// the files another season's rows name.
void EndGameWithoutSaving(Game& g);
