/*
 * Builds the message that stops a game from starting: one paragraph for each side with an empty
 * needed place, naming the team and listing those places. Paragraphs are separated by a blank
 * line.
 */
#include "game/engine/empty_places.h"

#include "common/lineup_places.h"
#include "game/engine/game.h"

std::string EmptyPlaceProblem(const Game& g) {
    std::string problem;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        const GameTeam& team = g.team[side];
        if (!HasEmptyNeededPlace(team)) continue;
        const std::string name =
            team.Name.empty() ? "The " + std::string(SideName(side)) : team.Name;
        const bool one = EmptyNeededPlaces(team).size() == 1;
        if (!problem.empty()) problem += "\n\n";
        problem += name + " cannot play: " + EmptyNeededPlacesText(team) + "\nFill " +
                   (one ? "it" : "them") + " in the league manager.";
    }
    return problem;
}
