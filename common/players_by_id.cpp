/*
 * Puts the IDs of other into a set, then keeps each player of from whose ID that set lacks. A
 * shared duplicate or empty ID therefore counts as held, and both loops stop at MaxPlayers
 * whatever NumPlayers claims.
 */
#include "common/players_by_id.h"

#include "common/word_lists.h"

#include <set>

std::vector<const PlayerRecord*> PlayersNotIn(const Team& from, const Team& other) {
    std::set<std::string> ids;
    for (int p = 1; p <= other.NumPlayers && p <= MaxPlayers; ++p)
        ids.insert(other.Players[p].text(PT::PlayerId));
    std::vector<const PlayerRecord*> players;
    for (int p = 1; p <= from.NumPlayers && p <= MaxPlayers; ++p)
        if (!ids.contains(from.Players[p].text(PT::PlayerId))) players.push_back(&from.Players[p]);
    return players;
}

std::string PlayersWhoAre(const std::vector<const PlayerRecord*>& players) {
    std::vector<std::string> names;
    for (const PlayerRecord* p : players) names.push_back(FullName(*p));
    return ListInWordsAtMost(names, PlayersNamed) + (names.size() == 1 ? ", who is" : ", who are");
}
