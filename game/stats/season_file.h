#pragma once
// The season statistics file of one team in the game: the team numbered ScreenState.StatsTeam,
// read into and written from Game.season.

#include "game/engine/game.h"

#include <string>

// Reads the file named by the StatFile of team ScreenState.StatsTeam into g.season. On any
// fault (no such team, a file that cannot be opened or is damaged) g.season stays as it was,
// error names the file and the fault, and the result is false.
bool LoadTeamStatFile(Game& g, std::string* error = nullptr);

// Writes g.season to the file named by the StatFile of team ScreenState.StatsTeam, through a
// temporary file, so that a failed write keeps the previous file. Sets g.season.FileName.
bool SaveTeamStatFile(Game& g, std::string* error = nullptr);
