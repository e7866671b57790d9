#pragma once
// Setting a game up: the game tables, the team files and the reset between games. Each reports
// a failure to its caller (false, with a message naming the file) and then changes nothing,
// except that a side whose team file failed is marked not loaded (GameTeam.Loaded), so that no
// game starts with it and Save Team never writes it.

#include <functional>
#include <string>

struct Game;

// Reads Game.dat from the working folder (or the given path) and builds the penalty table.
// GameTables.Loaded stays false until a whole file was read: no game starts without it.
bool LoadGameTables(Game& g, std::string* error = nullptr, const std::string& path = "Game.dat");

// Read the team file of the side's chosen team (GameTeam.TeamIndex) into the side. Rows beyond
// the new roster become empty records and a lineup place naming one of them an empty place, so
// that no row of a team read before can be played. A change a stopped program left half made in
// the file is finished first (told adds what was finished); when it cannot be finished now
// nothing is read and error says why.
bool LoadHomeTeam(Game& g, std::string* error = nullptr, std::string* told = nullptr);
bool LoadVisitorTeam(Game& g, std::string* error = nullptr, std::string* told = nullptr);

// Writes the team of the side shown on the lineup form (ScreenState.LineupTeam) to its file,
// once what a stopped program left half made in it is finished (repairs tells what was; when it
// cannot be now, nothing is written and error says why). The file is replaced only while it
// holds the version the side was read from or last saved as (GameTeam.Read); otherwise ask is put
// the question first, and without a Yes nothing is written: Declined, the lineup kept. The
// question says what wrote the file: another program or a stopped change finished just now
// (ChangedTeamFileQuestion, with where the players it moved are in the season's team files), this
// game's own save of the other side of a team that plays itself, or nothing of this game (a side
// from a saved game).
enum class SaveTeamOutcome { Saved, Declined, Failed };
SaveTeamOutcome SaveTeamFile(Game& g, const std::function<bool(const std::string&)>& ask,
                             std::string* error, std::string* repairs);
// The same without a question: a file changed since it was read is not written (false, and
// error says so).
inline bool SaveTeamFile(Game& g, std::string* error = nullptr, std::string* repairs = nullptr) {
    return SaveTeamFile(g, {}, error, repairs) == SaveTeamOutcome::Saved;
}

// Clears the finished game (ClearGame) and zeroes the numbers of both rosters' players. Both
// sides are then marked not loaded: their players' numbers are gone until the team files are
// read again, and a zeroed roster must neither be played nor saved over its team file.
void ResetGameData(Game& g);
