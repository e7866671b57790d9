#pragma once
// What the return of a fumble and of an interception share.

#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/passing_support.h"

#include <algorithm>

namespace turnovers {

// A return never runs backwards: a loss on the chart is a return of no yards.
inline int ReturnYardsFromChart(Game& g) {
    return std::max(0, passing::ChartYards(g));
}

// The longest return of the player caps it.
inline int CapByLongest(int yards, float longest) {
    if (static_cast<float>(yards) > longest) yards = passing::Whole(longest);
    return std::max(0, yards);
}

} // namespace turnovers
