// The engine side of the scoreboard refresh. The short-yardage flag is drawn here, not in the
// window, so that a game draws the same numbers with the window, without it and in Auto Season.

#include "game/engine/game.h"
#include "game/engine/window_ops.h"

void RefreshScoreboard(Game& g) {
    GameState& s = g.state;
    s.LongOneYard = 0;
    // Redrawn at every refresh while one yard is to go.
    if (s.YardsToGo == 1 && g.rng.R() > 0.5f) s.LongOneYard = 1;
    g.window->RefreshScoreboard();
    DrawField(g);
}
