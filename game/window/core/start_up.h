#pragma once
// What the start-up of the game program and the choice of a season decide, apart from the
// widgets: the start-up values, the hints, which menu items a season enables, and when choosing
// another season would end a game.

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

// The start-up values of the options and of the ball (the rest start at 0 or empty).
void SetStartUpValues(Game& g);

// The clock seed: the seconds gone since midnight, local time.
std::uint64_t SecondsSinceMidnight();

// A game is under way from the moment a team of it was read until it is reset or ended: its
// TeamIndex values then point into the season's rows, and Save Team and the statistics update
// write the files those rows name.
bool GameUnderWay(const Game& g);

// The question asked before an action (choosing another season, Auto Season) ends the game under
// way: "A game is under way.  <action> ends it without saving anything.  ..."
std::string EndGameQuestion(const std::string& action);

// Ends the game without writing anything: its teams are no longer loaded and point at no row.
void EndGameWithoutSaving(Game& g);
