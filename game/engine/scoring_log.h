#pragma once
// Writing the per-game statistics: the rules every play follows for the 70 columns, and the
// scoring log.

#include <string>

struct Game;
struct SideInGame;

// Adds an event to a player's column: a count or yards column is raised by value (signed
// yards lower it), a longest column takes value when it is larger than what it holds. Row 0
// (an empty lineup place) is never written, so that it keeps reading empty.
void AddStat(SideInGame& side, int row, int column, int value);

// Logs a score: ScoringPlays + 1 and that row written whole with the columns its type fills
// (team name of the side, quarter, seconds gone, yards, scorer and passer last names); the
// others are left empty. The log holds 35 rows: a later score is not logged (false), but the
// caller still adds its points.
bool AddScoringLogRow(Game& g, int type, int side, int yards = 0, const std::string& scorer = "",
                      const std::string& passer = "");

// The points a score of a scoring-log type is worth (1..13; a convert and the singles 1).
int ScoringTypePoints(int type);
