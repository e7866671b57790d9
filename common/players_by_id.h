#pragma once
// Two versions of a team compared by their players' IDs, which join a player to his season
// statistics: who is on one side only (the player a transfer moved, one signed since).

#include "common/team.h"

#include <string>
#include <vector>

// The players of from, in roster order, whose ID other does not hold.
std::vector<const PlayerRecord*> PlayersNotIn(const Team& from, const Team& other);
