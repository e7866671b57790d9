#include "common/players_by_id.h"

#include <set>

std::vector<std::string> PlayersNotIn(const Team& from, const Team& other) {
    std::set<std::string> ids;
    for (int p = 1; p <= other.NumPlayers && p <= MaxPlayers; ++p)
        ids.insert(other.Players[p].text(PT::PlayerId));
    std::vector<std::string> names;
    for (int p = 1; p <= from.NumPlayers && p <= MaxPlayers; ++p)
        if (!ids.contains(from.Players[p].text(PT::PlayerId)))
            names.push_back(FullName(from.Players[p]));
    return names;
}
