#pragma once
// Two versions of a team compared by their players' IDs, which join a player to his season
// statistics: who is on one side only (the player a transfer moved, one signed since).

#include "common/team.h"

#include <cstddef>
#include <string>
#include <vector>

// The players of from, in roster order, whose ID other does not hold.
std::vector<const PlayerRecord*> PlayersNotIn(const Team& from, const Team& other);

// Players named in a message: at most this many by name, the rest counted.
inline constexpr std::size_t PlayersNamed = 5;

// Such players named in a message (PlayersNamed of them by name), followed by ", who is" or
// ", who are": "Dirk Dalinger, who is".
std::string PlayersWhoAre(const std::vector<const PlayerRecord*>& players);
