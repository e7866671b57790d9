#pragma once
// Scores that several kinds of play make alike.

struct Game;

// A ball carried behind the offence's own goal line is a safety touch, scored by CheckSafety as
// after a sack. True when it was; the restart choice then decides down and possession.
bool ScoreSafetyBehindOwnGoal(Game& g);
