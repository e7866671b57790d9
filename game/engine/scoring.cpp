/*
 * Scores the safety that different kinds of play share, through CheckSafety.
 */
#include "game/engine/scoring.h"
#include "game/engine/pass_rush.h"

bool ScoreSafetyBehindOwnGoal(Game& g) {
    return CheckSafety(g);
}
