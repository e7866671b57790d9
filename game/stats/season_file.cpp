/*
 * Resolves the statistics file of the team numbered StatsTeam, then reads Game.season from it or
 * writes Game.season to it. Both operations stop with a message, before touching any file, when
 * the team number is out of range.
 */
#include "game/stats/season_file.h"

#include "common/file_set_write.h"
#include "common/text_file.h"

namespace {

// The path of the statistics file of team StatsTeam, or false with a message when the league
// has no such team.
bool StatFilePath(const Game& g, std::string& path, std::string* error) {
    const int team = g.screen.StatsTeam;
    const int rows = static_cast<int>(g.league.Teams.size()) - 1;
    // The number must fit both NumTeams and the Teams vector; rows is the vector's size less one
    // because index 0 is never accepted as a team.
    if (team < 1 || team > g.league.NumTeams || team > rows) {
        if (error)
            *error = "There is no team " + std::to_string(team) +
                     " in the season, so it has no season statistics file.";
        return false;
    }
    path = g.league.Teams[team].StatFile;
    return true;
}

} // namespace

bool LoadTeamStatFile(Game& g, std::string* error) {
    std::string path;
    if (!StatFilePath(g, path, error)) return false;
    return ReadSeasonStatsFile(path, g.season, error);
}

bool SaveTeamStatFile(Game& g, std::string* error) {
    std::string path;
    if (!StatFilePath(g, path, error)) return false;
    // A count outside 0..MaxPlayers is refused before FileName is set, so a refused save leaves
    // g.season unchanged.
    if (g.season.NumPlayers < 0 || g.season.NumPlayers > MaxPlayers) {
        if (error)
            *error = "The season statistics file \"" + path +
                     "\" cannot be written: it would hold " + std::to_string(g.season.NumPlayers) +
                     " players.";
        return false;
    }
    g.season.FileName = path;
    return WriteSharedFile(path, SeasonStatsText(g.season, ReservedLines::Empty), error);
}
