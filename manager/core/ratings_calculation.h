#pragma once
// Derives one player's game values (rates, chart columns, frequencies, fumble rate, injury level,
// rating at his first position) from his raw season figures, through the player form's boxes.

#include <string>

struct PlayerForm;
struct ManagerTables;

// Runs the nineteen steps on form.CurrentPlayer. Refuses, changing nothing, when the tables of
// Manager.dat are not loaded, the team's games are 0 (every per-game figure would divide by 0) or
// a raw figure lies outside the whole numbers -32768..32767; error then says why.
bool CalculatePlayerRatings(PlayerForm& form, const ManagerTables& tables, std::string* error);
