#pragma once
// Derives one player's game values (rates, chart columns, frequencies, fumble rate, injury level,
// rating at his first position) from his raw season figures. A plain function over the player's
// record: the player form shows what it wrote, the sample-season tool rates its players with it.

#include "manager/core/ratings_options.h"

#include <string>

struct PlayerRecord;
struct ManagerTables;

// The options of a player whose figures are what his record holds.
RatingsOptions OptionsFromRecord(const PlayerRecord& player, int teamGames, float teamRunFreq);

// The refusal of a player who has carries (catches) but no longest run (reception); empty when
// his longest gains may be calculated from.
std::string LongestGainProblem(const PlayerRecord& player);

// Runs the nineteen steps on the player. Refuses, changing nothing, when the tables of
// Manager.dat are not loaded, the team's games are 0 (every per-game figure would divide by 0) or
// a raw figure lies outside the whole numbers -32768..32767; error then says why. Each field it
// shows holds the value as shown.
bool CalculatePlayerRatings(PlayerRecord& player, const RatingsOptions& options,
                            const ManagerTables& tables, RatingsShown* shown, std::string* error);
